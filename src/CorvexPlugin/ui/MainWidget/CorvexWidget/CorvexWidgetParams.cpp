// General parameter runs of the page: OSD alignment and OSD texts, video parameters, the licence-plate list,
// UPnP, and the template copy with its row marks.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "controller/BatchControl/BatchControlManager.h"
#include "controller/Corvex/ParameterCorvexer.h"
#include "ui/Common/BatchRun.h"
#include "ui/Common/DeviceList/DeviceRowInfo.h"

namespace CorvexPlugin {

void CorvexWidget::osdAlign(int alignment)
{
    runTickedBatch("osdAlign", true,
                   [=](const QVector<DeviceInfo> &devices) { m_batchControlManager->addDevice(devices, alignment); });
}

void CorvexWidget::osdConfig(const QVector<OsdTaskInfo> &rows)
{
    // The template names the devices; the ticked rows are only marked idle. A template without rows queues
    // nothing, and the manager then ends the batch at once.
    runBatch("osdConfig", {}, false, [=](const QVector<DeviceInfo> &) { m_batchControlManager->addOsdTaskInfo(rows); });
}

void CorvexWidget::videoConfig(const VideoParaInfo &info)
{
    runTickedBatch("videoConfig", false, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addVideoConfigDevice(devices, info);
    });
}

void CorvexWidget::trafficPlateListConfig(const QString &workbookPath)
{
    runTickedBatch("trafficPlateListConfig", false, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addTrafficPlatelistTaskInfo(devices, workbookPath);
    });
}

void CorvexWidget::openUpnp(bool open)
{
    runTickedBatch("openUpnp", false, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addUpnpConfigDevice(devices, open);
    });
}

void CorvexWidget::corvex(int templateRow, const QVector<Mirrane::BaseCopyer *> &copyers)
{
    emit signalNeedCover();
    BatchRun run(this, "corvex");
    run.endOn(m_parameterCorvexer, &ParameterCorvexer::signalCorvexParamFinished);
    run.onCancel(m_parameterCorvexer, &ParameterCorvexer::slotStop);
    markTemplateRows(templateRow);
    // Every refused start but one still ends with the finish signal; a copier that is busy sends none.
    if (m_parameterCorvexer->add(collectTemplateTargets(getCheckedDeviceRows(), templateRow), copyers)
        || !m_parameterCorvexer->isRunning())
        run.wait();
    emit signalDisCover();
}

void CorvexWidget::markTemplateRows(int templateRow)
{
    for (const DeviceRowInfo &row : getCheckedDeviceRows()) {
        if (row.row == templateRow) {
            setRowState(row.row, StateIdle);
            continue;
        }
        setStepFlag(row.row, true);
        setRowState(row.row, StateWaiting);
    }
}

QVector<DeviceInfo> CorvexWidget::collectTemplateTargets(const QVector<DeviceRowInfo> &rows, int templateRow)
{
    QVector<DeviceInfo> targets;
    for (const DeviceRowInfo &row : rows) {
        if (row.row != templateRow)
            targets.append(row.device);
    }
    return targets;
}

} // namespace CorvexPlugin
