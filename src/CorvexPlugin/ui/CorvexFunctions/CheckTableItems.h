#pragma once

#include <QString>
#include <QStringList>

class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace CorvexPlugin {

class BaseConfigButon;

// Cells of the check tables: never editable; the sort value under Qt::UserRole and the device id under
// Qt::UserRole + 100 where a column has them.
namespace CheckTableItems {

enum Role { SortRole = 256, DeviceIdRole = 356, ClientCountRole = 456, StatusTextRole = 466 };

// Replaces the model's columns with one per header, each left and vertically centred.
void setHeaders(QStandardItemModel *model, const QStringList &headers);
// A cell with a text and nothing else.
QStandardItem *plainItem(const QString &text);
// The text also as its sort value.
QStandardItem *textItem(const QString &text);
// A number shown in decimal and sorted by value.
QStandardItem *numberItem(int value);
// The device address (its id under 356) and the SDK port (sorted by value, id under 356).
QStandardItem *deviceItem(const QString &ip, int deviceId);
QStandardItem *portItem(int port, int deviceId);
// The "Refresh" button of the detail pages, with its disabled look.
void initRefreshButton(BaseConfigButon *button);
// A header click: sorts the view by the column's value in the given role, in the header's indicated order.
void sortByHeader(QTableView *view, QStandardItemModel *model, int column, int role);

} // namespace CheckTableItems
} // namespace CorvexPlugin
