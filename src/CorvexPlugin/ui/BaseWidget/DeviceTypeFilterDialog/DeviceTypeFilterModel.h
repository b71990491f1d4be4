#pragma once

#include "ui/BaseWidget/DeviceClassFilterDialog/FilterTableModel.h"

#include <QMap>
#include <QVector>

namespace CorvexPlugin {

// Every device model name stored in the device database, with its number of devices, a check box and a
// "Version Detail" button. Ticks are carried over a refresh by name.
class DeviceTypeFilterModel : public FilterTableModel
{
    Q_OBJECT

public:
    explicit DeviceTypeFilterModel(QObject *parent = nullptr);

    void refreshData();
    // The ticked names, last row first.
    void getSelectedTypes(QVector<QString> &out) const;

private:
    void initHeader();
    void saveCheckStates();
    static RowList fillRows(const QMap<QString, int> &modelCounts, const QMap<QString, int> &checkStates,
                            const QString &caption);

    QMap<QString, int> m_checkStates;
};

} // namespace CorvexPlugin
