#pragma once

#include <Ovrix.h>

#include <QStandardItemModel>

namespace CorvexPlugin {

// The devices that called from their boot loader, one row each, keyed by the MAC text.
class RepairModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column {
        CheckColumn = 0,
        IdColumn,
        NameColumn,
        IpColumn,
        MacColumn,
        SerialColumn,
        UpgradeStateColumn,
        DownloadStateColumn,
        CodeColumn,
        MulticastColumn,
        ManualPathColumn,
        FilePathColumn,
        ColumnCount
    };
    static const int FullWidthIpRole = 3266;
    static const int ManualPathRole = Qt::UserRole + 1;

    RepairModel();

    // False when a row with the request's MAC text exists already.
    bool addDevice(const UBootRequest &request);
    static QString macText(const uint8_t *mac);

private:
    void initHeader();
};

} // namespace CorvexPlugin
