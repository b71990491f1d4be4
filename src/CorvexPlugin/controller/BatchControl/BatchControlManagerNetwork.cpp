// Builders of the network and platform batches: platform access, network address, GB28181 and HTTP
// configuration rows, the licence-plate list and the certificate download.
#include "controller/BatchControl/BatchControlManager.h"

#include "controller/BatchControl/CertDownloadTask.h"
#include "controller/BatchControl/GB28181ParaCfgTask.h"
#include "controller/BatchControl/HttpConfigTask.h"
#include "controller/BatchControl/IpConfigTask.h"
#include "controller/BatchControl/ParloParaCfgTask.h"
#include "controller/BatchControl/TrafiicPlateListCfgTask.h"

#include "Configure/ConfigToolSettings.h"

#include "kalui/TargetPath.h"

namespace CorvexPlugin {

// Each row carries its own address and credentials, so the setter passes the row on whole and
// needs nothing from the manager's device list.
void BatchControlManager::addParloTaskInfo(const QVector<ParloTaskInfo> &rows)
{
    queueEach<ParloParaCfgTask>(rows, RelayResult | RelayDeviceFacts,
                                [](ParloParaCfgTask &task, const ParloTaskInfo &row) { task.setTaskInfo(row); });
}

// The row holds two addresses: ip is the one the device answers on now, targetIp the one it is to
// get.
void BatchControlManager::addIPTaskInfo(const QVector<IPTaskInfo> &rows)
{
    queueEach<IpConfigTask>(rows, RelayResult | RelayDeviceFacts,
                            [](IpConfigTask &task, const IPTaskInfo &row) { task.setTaskInfo(row); });
}

void BatchControlManager::addGB28181TaskInfo(const QVector<GB28181TaskInfo> &rows)
{
    queueEach<GB28181ParaCfgTask>(rows, RelayResult | RelayDeviceFacts,
                                  [](GB28181ParaCfgTask &task, const GB28181TaskInfo &row) { task.setTaskInfo(row); });
}

// Asks for RelayResult alone, unlike the other three row builders here, which add
// RelayDeviceFacts. The port in these rows is the HTTP port, not the SDK port.
void BatchControlManager::addHttpTaskInfo(const QVector<HttpTaskInfo> &rows)
{
    queueEach<HttpConfigTask>(rows, RelayResult,
                              [](HttpConfigTask &task, const HttpTaskInfo &row) { task.setTaskInfo(row); });
}

void BatchControlManager::addTrafficPlatelistTaskInfo(const QVector<DeviceInfo> &devices, const QString &workbookPath)
{
    // Captured by value, so the setter holds its own copy of the path; the tasks differ only in
    // their device.
    queueEach<TrafiicPlateListCfgTask>(devices, RelayResult,
                                       [workbookPath](TrafiicPlateListCfgTask &task, const DeviceInfo &device) {
                                           task.setDeviceInfo(device);
                                           task.setFilePath(workbookPath);
                                       });
}

void BatchControlManager::buildDownloadCertTask()
{
    // Read once, before anything is queued, so the whole batch works with one folder even if the
    // settings file changes later.
    ConfigToolSettings settings;
    settings.load(kalui::GetTargetPathFile(QStringLiteral("ConfigTool.xml")));
    const QString certificateFolder = settings.getCertificateFolder();
    queueEach<CertDownloadTask>(m_devices, RelayResult,
                                [this, certificateFolder](CertDownloadTask &task, const DeviceInfo &device) {
                                    // Two different folders meet here. The member function,
                                    // reached through this-> because the local variable hides its
                                    // name, gives the client folder; the captured local is the
                                    // folder from ConfigTool.xml.
                                    // CertDownloadTask::certificateFile() picks between them, so
                                    // swapping the two lines' arguments would send certificates to
                                    // the wrong place.
                                    task.setCertPath(this->certificateFolder());
                                    task.setCertificateFolder(certificateFolder);
                                    task.setDeviceInfo(device);
                                });
}

} // namespace CorvexPlugin
