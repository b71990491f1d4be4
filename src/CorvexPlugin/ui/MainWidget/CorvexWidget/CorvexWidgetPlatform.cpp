// Platform and device-parameter runs of the page: the device-API request, the platform protocols named by template
// rows (GB28181, platform access, network addresses), the certificate download and the access-control and intercom
// parameter groups.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "Common/Device/DeviceResult.h"
#include "Configure/ConfigToolSettings.h"
#include "controller/BatchControl/BatchControlManager.h"

#include "kalui/TargetPath.h"

namespace CorvexPlugin {

namespace {

// The folder of the client software when the settings name one; "error" when not, as an unfound installation
// reads (the manager then takes its default client folder).
QString clientSoftwareFolder()
{
    // The settings file is read again on each call, so a folder changed between two runs is used
    // by the next one.
    ConfigToolSettings settings;
    settings.load(kalui::GetTargetPathFile(QStringLiteral("ConfigTool.xml")));
    QString folder = settings.getClientFolder();
    if (folder.isEmpty())
        return QStringLiteral("error");
    // Only the separators change: C:\Client\Data becomes C:/Client/Data. The "error" marker is
    // returned before this step and goes out as it is.
    return folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

// Hands the ticked devices to the manager with one body and one request line for all of them. The
// lambda holds its own copies of both strings, so it does not depend on the caller's references.
void CorvexWidget::ordalConfig(const QString &body, const QString &requestLine)
{
    runTickedBatch("ordalConfig", false, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addOrdalConfigDevice(devices, body, requestLine);
    });
}

void CorvexWidget::GB28181Config(const QVector<GB28181TaskInfo> &rows)
{
    // The ticked devices go to runBatch only. The lambda ignores the list it gets and passes the
    // template rows on as they are, so the rows alone decide which tasks are queued: a ticked
    // device without a row gets none from here.
    runBatch("GB28181Config", getCheckedDevices(), false,
             [=](const QVector<DeviceInfo> &) { m_batchControlManager->addGB28181TaskInfo(rows); });
}

void CorvexWidget::parloConfig(const QVector<ParloTaskInfo> &rows)
{
    // As in GB28181Config, the tasks come from the rows and not from the ticked devices.
    runBatch("parloConfig", getCheckedDevices(), false,
             [=](const QVector<DeviceInfo> &) { m_batchControlManager->addParloTaskInfo(rows); });
}

void CorvexWidget::customIpConfig(const QVector<IPTaskInfo> &rows)
{
    // The rows are handed over unchanged here too; a tick adds no task to them.
    runBatch("customIpConfig", getCheckedDevices(), false,
             [=](const QVector<DeviceInfo> &) { m_batchControlManager->addIPTaskInfo(rows); });
}

void CorvexWidget::downloadCert()
{
    runTickedBatch("downloadCert", false, [this](const QVector<DeviceInfo> &devices) {
        // The folder is set before the devices are handed over, so the manager already has it when
        // it takes up the first one. It also replaces the folder of an earlier run, as every
        // download sets it anew.
        m_batchControlManager->setCertPath(clientSoftwareFolder());
        m_batchControlManager->addOperateDevice(devices, ItemCertificate);
    });
}

void CorvexWidget::setAcsDevConfig(const struAcsDevCfgInfo &record)
{
    runTickedBatch("setAcsDevConfig", false, [=](const QVector<DeviceInfo> &devices) {
        // The number names the parameter group and the record must stand in the matching place: 0
        // takes the first record, 1 the second, 2 the third and 3 the fourth. The other places get
        // default-made records, so number and place have to be changed together.
        m_batchControlManager->addACSDevConfigToDevice(devices, 0, record, {}, {}, {});
    });
}

void CorvexWidget::setAcsIntellConfig(const struIntelligentCfg &record)
{
    runTickedBatch("setAcsIntellConfig", false, [=](const QVector<DeviceInfo> &devices) {
        // Group 1, so the record is the second of the four.
        m_batchControlManager->addACSDevConfigToDevice(devices, 1, {}, record, {}, {});
    });
}

void CorvexWidget::setAcsInterComConfig(const struInterComCfg &record)
{
    runTickedBatch("setAcsInterComConfig", false, [=](const QVector<DeviceInfo> &devices) {
        // Group 2, so the record is the third of the four.
        m_batchControlManager->addACSDevConfigToDevice(devices, 2, {}, {}, record, {});
    });
}

void CorvexWidget::setAcsImageConfig(const struImageCfg &record)
{
    runTickedBatch("setAcsImageConfig", false, [=](const QVector<DeviceInfo> &devices) {
        // Group 3, so the record is the last of the four.
        m_batchControlManager->addACSDevConfigToDevice(devices, 3, {}, {}, {}, record);
    });
}

void CorvexWidget::setInterComPlatfromCfg(const struPlatformAccessCfg &record)
{
    runTickedBatch("setInterComPlatfromCfg", false, [=](const QVector<DeviceInfo> &devices) {
        // The platform record has a manager call of its own, as have the four intercom groups
        // below, so no group number is passed.
        m_batchControlManager->addPlatformCfg2Device(devices, record);
    });
}

void CorvexWidget::setInterComDisplayCfg(const struInterComDisplayCfg &record)
{
    runTickedBatch("setInterComDisplayCfg", false, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addInterComDisplay2Device(devices, record);
    });
}

void CorvexWidget::setIntercomMobileDetectCfg(const struMobileDetectionCfg &record)
{
    runTickedBatch("setIntercomMobileDetectCfg", false, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addMobileDetect2Device(devices, record);
    });
}

void CorvexWidget::setInterComDoorAndLayCfg(const struDoorAndLayCfg &record)
{
    runTickedBatch("setInterComDoorAndLayCfg", false, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addDoorAndLay2Device(devices, record);
    });
}

void CorvexWidget::setInterComIntellCfg(const struInterComIntellCfg &record)
{
    runTickedBatch("setInterComIntellCfg", false, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addInterComIntell2Device(devices, record);
    });
}

} // namespace CorvexPlugin
