/*
 * Prepares the models, cells and refresh button of the check tables. The item builders stack up:
 * plainItem makes a read-only cell, textItem and numberItem add a sort value, and deviceItem and
 * portItem add the device id. sortByHeader then orders rows by whichever of these roles it is
 * given.
 */
#include "ui/CorvexFunctions/CheckTableItems.h"

#include "ui/Common/Buttons/BaseConfigButon.h"

#include <QCoreApplication>
#include <QStandardItem>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace CorvexPlugin {
namespace CheckTableItems {

void setHeaders(QStandardItemModel *model, const QStringList &headers)
{
    // Dropping the old columns also drops their cells, so headers have to be set before rows are
    // filled in.
    model->setColumnCount(0);
    model->insertColumns(0, headers.size());
    for (int i = 0; i < headers.size(); ++i) {
        model->setHeaderData(i, Qt::Horizontal, headers.at(i), Qt::DisplayRole);
        model->setHeaderData(i, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
}

QStandardItem *plainItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

QStandardItem *textItem(const QString &text)
{
    QStandardItem *item = plainItem(text);
    item->setData(text, SortRole);
    return item;
}

QStandardItem *numberItem(int value)
{
    QStandardItem *item = plainItem(QString::number(value));
    // Stored as an int, so 9 sorts before 80; as text, "80" would come first.
    item->setData(value, SortRole);
    return item;
}

QStandardItem *deviceItem(const QString &ip, int deviceId)
{
    QStandardItem *item = textItem(ip);
    item->setData(deviceId, DeviceIdRole);
    return item;
}

QStandardItem *portItem(int port, int deviceId)
{
    QStandardItem *item = numberItem(port);
    item->setData(deviceId, DeviceIdRole);
    return item;
}

void initRefreshButton(BaseConfigButon *button)
{
    button->setTextAndIcon(QCoreApplication::translate("CorvexPlugin::CheckTableItems", "Refresh"),
                           QStringLiteral(":/CorvexFunc/Image/Corvex/ic_refresh_nor.png"));
    button->setDisabledStyle(QString(), QStringLiteral(":/CorvexFunc/Image/Corvex/ic_refresh_dis.png"), QString());
}

void sortByHeader(QTableView *view, QStandardItemModel *model, int column, int role)
{
    view->setSortingEnabled(true);
    // The model compares cells by this role, so it is set before sortByColumn sorts.
    model->setSortRole(role);
    view->sortByColumn(column, view->horizontalHeader()->sortIndicatorOrder());
}

} // namespace CheckTableItems
} // namespace CorvexPlugin
