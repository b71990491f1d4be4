#pragma once

#include "ui/BaseWidget/DeviceClassFilterDialog/FilterTableModel.h"

#include <QMap>

namespace CorvexPlugin {

// The software versions of the stored devices of one model, with their numbers.
class DeviceVersionModel : public FilterTableModel
{
    Q_OBJECT

public:
    explicit DeviceVersionModel(QObject *parent = nullptr);

    void refreshData(const QString &deviceName);

private:
    void initHeader();
    static RowList fillRows(const QMap<QString, int> &versionCounts);
};

} // namespace CorvexPlugin
