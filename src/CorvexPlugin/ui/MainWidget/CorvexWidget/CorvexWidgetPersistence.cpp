// The page's side of the device-table store: the store does the database work and the table changes; the page
// shows the count, the errors and the view around them, and ends its spinner when a job has finished.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

void CorvexWidget::initTableStore()
{
    m_tableStore = new DeviceTableStore(m_model, this);
    CORVEX_CHECK_CONNECT(
        connect(m_tableStore, &DeviceTableStore::signalJobFinished, this, &CorvexWidget::signalStopChase));
    CORVEX_CHECK_CONNECT(
        connect(m_tableStore, &DeviceTableStore::signalDeviceCount, this, &CorvexWidget::onSetDeviceNumber));
    CORVEX_CHECK_CONNECT(
        connect(m_tableStore, &DeviceTableStore::signalStoreFailed, this, &CorvexWidget::reportStoreFailure));
    CORVEX_CHECK_CONNECT(connect(m_tableStore, &DeviceTableStore::signalRemovalStarted, this,
                                 [this]() { m_filterProxy->setSourceModel(nullptr); }));
    CORVEX_CHECK_CONNECT(
        connect(m_tableStore, &DeviceTableStore::signalRemovalEnded, this, &CorvexWidget::chainModels));
    CORVEX_CHECK_CONNECT(connect(m_tableStore, &DeviceTableStore::signalCheckRecount, this,
                                 [this]() { onItemCheckChanged(QModelIndex(), -1); }));
}

} // namespace CorvexPlugin
