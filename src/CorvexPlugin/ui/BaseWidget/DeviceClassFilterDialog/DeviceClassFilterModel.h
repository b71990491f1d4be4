#pragma once

#include "ui/BaseWidget/DeviceClassFilterDialog/FilterTableModel.h"

#include <QMap>
#include <QVector>

namespace CorvexPlugin {

// Every device class stored in the device database, with its number of devices and a check box. Ticks
// are carried over a refresh by class number.
class DeviceClassFilterModel : public FilterTableModel
{
    Q_OBJECT

public:
    explicit DeviceClassFilterModel(QObject *parent = nullptr);

    void refreshData();
    // The names of the ticked classes, last row first.
    void getSelectedClasses(QVector<QString> &out) const;
    // The numbers of the ticked classes, in the same order: what the device table filters by, so that classes
    // sharing a name (the empty one) stay apart.
    QVector<int> selectedClassNumbers() const;

private:
    void initHeader();
    void saveCheckStates();
    static RowList fillRows(const QMap<int, int> &classCounts, const QMap<int, int> &checkStates);

    QMap<int, int> m_checkStates;
};

} // namespace CorvexPlugin
