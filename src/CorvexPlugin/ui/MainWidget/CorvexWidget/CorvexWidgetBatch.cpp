// Batch runs of the page: the common run through the batch manager, and the runs of the importers, the deletion
// and the enable-state query.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/CorvexWidget/PageUpgradeRun.h"

#include "Common/Device/DeviceResult.h"
#include "controller/AddIpc/DeviceImporter.h"
#include "controller/AddIpc/IpcImporter.h"
#include "controller/BatchControl/BatchControlManager.h"
#include "controller/BatchControl/CgiConfigTask.h"
#include "controller/BatchControl/CgiSettingInfo.h"
#include "controller/BatchControl/OnvifConfigTask.h"
#include "controller/BatchControl/OnvifSettingInfo.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/Common/BatchRun.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include <QThreadPool>
#include <QtConcurrent>

namespace CorvexPlugin {

namespace {

// Runs jobs over the page's devices and returns to the caller once the run has ended. Setting
// changes, reboots and similar jobs hand runTickedBatch a function that queues the work on the
// shared batch manager, and runBatch starts it; importing, deleting and the enable-state query set
// up their own BatchRun. Apart from that query, a run connects its end signals first, then starts
// the controller and calls wait(), since an end signal sent before the connection would be lost.
// The refreshes and the import share one importer and tell their runs apart through m_adding.
const char *const kConfirmIcon = ":/CorvexFunc/Public/Image/Public/confirm.png";
// Devices asked at once for the common enable state.
constexpr int kEnableStateWorkers = 64;

// Kind 0: whether the device has ONVIF on; kind 1: CGI. A device that cannot be asked counts as off.
bool isSwitchEnabled(int kind, const DeviceInfo &device)
{
    // Any kind other than 0 takes the CGI path, so a new kind needs its own branch here.
    if (kind == 0) {
        OnvifConfigTask task;
        task.setDeviceInfo(device);
        return task.isOnvifEnabled();
    }
    CgiConfigTask task;
    task.setDeviceInfo(device);
    return task.isCgiEnabled();
}

// How many of the devices have the function on. They are asked side by side, so unreachable ones cost one
// time-out, not one each. Once cancelled, the devices not yet asked are left alone.
int countEnabled(int kind, const QVector<DeviceInfo> &devices, const JobCancel &cancel)
{
    // The pool belongs to this call, so slow devices don't hold threads of the global pool. 100
    // devices get 64 threads and 36 wait their turn; 10 devices get 10 threads.
    QThreadPool pool;
    pool.setMaxThreadCount(qMin(devices.size(), kEnableStateWorkers));
    QVector<QFuture<bool>> answers;
    answers.reserve(devices.size());
    for (const DeviceInfo &device : devices)
        answers.append(QtConcurrent::run(
            &pool, [kind, device, cancel] { return !cancel.requested() && isSwitchEnabled(kind, device); }));
    int enabled = 0;
    // result() blocks until its device has answered. Devices skipped after a cancel add 0, so the
    // sum is then only partial.
    for (QFuture<bool> &answer : answers)
        enabled += answer.result() ? 1 : 0;
    return enabled;
}

} // namespace

// Puts the cover up, asks the question if there is one, then queues, starts and waits. A refused
// question lifts the cover again and leaves row marks and m_failedInRun untouched. The devices go
// only to build, so a caller whose work names its own devices may pass an empty list, as osdConfig
// does.
void CorvexWidget::runBatch(const char *operation, const QVector<DeviceInfo> &devices, bool hideProgress,
                            const Builder &build, const QString &question)
{
    emit signalNeedCover();
    if (!question.isEmpty() && TipDialogWithButtom::showConfirm(QLatin1String(kConfirmIcon), question, this) != 1) {
        emit signalDisCover();
        return;
    }
    BatchRun run(this, operation);
    // Connected before startThreads(), because a batch with nothing queued ends at once. The
    // direct connection handles the signal in the thread that emits it, without passing through an
    // event loop.
    run.endOn(m_batchControlManager, &BatchControlManager::signalFinished, Qt::DirectConnection);
    run.onCancel(m_batchControlManager, &BatchControlManager::onStop);
    resetCheckedRowStates();
    m_failedInRun.clear();
    if (hideProgress)
        emit signalShowHideProgressWidget(false);
    build(devices);
    m_batchControlManager->startThreads();
    run.wait();
    emit signalDisCover();
}

// The ticked devices are read once, before any question is shown, and that same list reaches
// build. With nothing ticked there is neither cover nor question.
void CorvexWidget::runTickedBatch(const char *operation, bool hideProgress, const Builder &build,
                                  const QString &question)
{
    // A run over no device would never end: nothing to start.
    const QVector<DeviceInfo> devices = getCheckedDevices();
    if (devices.isEmpty())
        return;
    runBatch(operation, devices, hideProgress, build, question);
}

void CorvexWidget::reboot()
{
    runTickedBatch(
        "reboot", false,
        [this](const QVector<DeviceInfo> &devices) { m_batchControlManager->addOperateDevice(devices, ItemReboot); },
        tr("Are you sure to reboot"));
}

void CorvexWidget::restore(int restoreType, bool rebootAfter)
{
    // The three-argument addDevice queues this job; osdAlign calls it with two arguments, so
    // dropping one here would select the other call.
    runTickedBatch("restore", true, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addDevice(devices, restoreType, rebootAfter);
    });
}

void CorvexWidget::openCloseWiper(bool open)
{
    runTickedBatch("openCloseWiper", true, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addSwitchOperateDevice(devices, ItemWiper, open);
    });
}

void CorvexWidget::schoolTime()
{
    runTickedBatch(
        "schoolTime", false,
        [this](const QVector<DeviceInfo> &devices) {
            m_batchControlManager->addOperateDevice(devices, ItemTimeCorrection);
        },
        tr("Are you sure school time?"));
}

void CorvexWidget::binConfig(const QString &filePath, const QString &fileKey)
{
    runTickedBatch("binConfig", false, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addBinConfigDevice(devices, filePath, fileKey);
    });
}

void CorvexWidget::cgiConfig(const CgiSettingInfo &setting)
{
    runTickedBatch("cgiConfig", false, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addCgiConfigDevice(devices, setting.enable, setting.authType);
    });
}

void CorvexWidget::onvifConfig(const OnvifSettingInfo &setting)
{
    runTickedBatch("onvifConfig", false, [=](const QVector<DeviceInfo> &devices) {
        m_batchControlManager->addOnvifConfigDevice(devices, setting.enable, setting.second, setting.addUser,
                                                    setting.userType, setting.userName, setting.password);
    });
}

// Clears the configuration status of each ticked row and collects its device for a new read. Rows
// are walked from the bottom up, so ticks on rows 1 and 4 give the devices in the order 4, 1;
// rowIndex records which row each one came from.
QVector<DeviceInfo> CorvexWidget::tickedRowsToReread()
{
    QVector<DeviceInfo> devices;
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (m_model->index(row, DeviceListModel::CheckColumn).data(Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        m_model->setData(m_model->index(row, DeviceListModel::ConfigStatusColumn), QString(), Qt::DisplayRole);
        DeviceInfo device = m_model->deviceInfoAt(row);
        // Only the copy is changed; importDevice uses this flag to choose between the offline path
        // and the importer.
        device.offlineAdd = false;
        device.rowIndex = row;
        devices.append(device);
    }
    return devices;
}

void CorvexWidget::refresh()
{
    m_refreshing = true;
    const QVector<DeviceInfo> devices = tickedRowsToReread();
    if (devices.isEmpty())
        return;
    emit signalNeedCover();
    // While m_adding is false, the handler from initFastConfig ignores the importer's end signal,
    // so devices left in m_addedDevices by an earlier import are not handed over again.
    m_adding = false;
    runImporter(devices, true);
}

// Rereads one row whether or not it is ticked. A row outside the table returns before the cover
// goes up, as nothing would lift it again.
void CorvexWidget::refresh(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    emit signalNeedCover();
    DeviceInfo device = m_model->deviceInfoAt(row);
    device.offlineAdd = false;
    m_adding = false;
    runImporter({device}, false);
}

// Shared end of both refreshes. The caller must already have emitted signalNeedCover; the matching
// signalDisCover is sent here after the wait.
void CorvexWidget::runImporter(const QVector<DeviceInfo> &devices, bool showCancel, bool checkOnline)
{
    BatchRun run(this, "refresh");
    if (showCancel)
        run.setCancelShown(true);
    run.endOn(m_deviceImporter, &DeviceImporter::signalDevicesAddFinished);
    // The importer's stop sends no end signal: Cancel closes the spinner itself.
    run.onCancel(m_deviceImporter, &DeviceImporter::stop);
    run.endOnCancel();
    m_deviceImporter->setCheckOnlineUpgrade(checkOnline);
    m_deviceImporter->add(devices);
    run.wait();
    emit signalDisCover();
}

void CorvexWidget::importDevice(const QVector<DeviceInfo> &devices)
{
    m_refreshing = false;
    if (devices.isEmpty())
        return;
    BatchRun run(this, "importDevice");
    run.endOn(m_deviceImporter, &DeviceImporter::signalDevicesAddFinished);
    // Either signal ends the run, which lets the offline path and the importer path share one
    // wait.
    run.endOn(this, &CorvexWidget::signalStopChase);
    run.onCancel(m_deviceImporter, &DeviceImporter::stop);
    // Set before the start, because the end handler checks m_adding and then hands m_addedDevices
    // on; the list is emptied so that it holds nothing from an earlier import.
    m_adding = true;
    m_addedDevices.clear();
    m_failedInRun.clear();
    m_deviceImporter->setCheckOnlineUpgrade(m_upgradeRun->checkOnlineUpgrade());
    // The first device decides for the whole list, so a list should not mix offline and online
    // devices. On the offline path Cancel does not end the run by itself; one of the two end
    // signals must still arrive.
    if (devices.first().offlineAdd) {
        m_tableStore->startOfflineAdd(devices, m_adding);
    } else {
        // The importer's stop sends no end signal: Cancel closes the spinner itself.
        run.endOnCancel();
        m_deviceImporter->add(devices);
    }
    run.wait();
    m_tableView->UpdatePage();
}

void CorvexWidget::deleteDevice()
{
    emit signalNeedCover();
    if (TipDialogWithButtom::showConfirm(QLatin1String(kConfirmIcon), tr("Delete selected devices?"), this) != 1) {
        emit signalDisCover();
        return;
    }
    // The cover is only for the question; the deletion runs without it and has no cancel handler.
    emit signalDisCover();
    BatchRun run(this, "deleteDevice");
    run.endOn(this, &CorvexWidget::signalStopChase);
    m_tableStore->startDelete();
    run.wait();
    m_tableView->UpdatePage();
    onSetDeviceNumber(m_model->rowCount());
}

// Adds the given cameras to the ticked recorders. The wait is entered only if the importer accepts
// the job; otherwise the function returns straight away.
void CorvexWidget::addIpc(const QVector<DeviceInfo> &cameras, int option)
{
    const QVector<DeviceInfo> recorders = getCheckedDevices();
    if (recorders.isEmpty() || cameras.isEmpty())
        return;
    BatchRun run(this, "addIpc");
    run.endOn(m_ipcImporter, &IpcImporter::signalDevicesAddFinished);
    run.onCancel(m_ipcImporter, &IpcImporter::stop);
    run.endOnCancel();
    if (m_ipcImporter->add(recorders, cameras, option))
        run.wait();
}

// Returns 0 if no ticked device has the function on, 1 if some do, 2 if all do, and no value if
// the run gave no count, as after a cancel. With 5 devices ticked, 3 enabled gives 1 and 5 enabled
// gives 2. Nothing ticked also gives 0, which keeps the final comparison from reading 0 of 0 as
// all.
std::optional<int> CorvexWidget::getEnableState(int kind)
{
    const QVector<DeviceInfo> devices = getCheckedDevices();
    if (devices.isEmpty())
        return 0;
    BatchRun run(this, "getEnableState");
    const std::optional<int> enabled = run.runCancellable<int>(
        m_enableStateReads, [kind, devices](const JobCancel &cancel) { return countEnabled(kind, devices, cancel); });
    if (!enabled)
        return std::nullopt;
    if (*enabled == 0)
        return 0;
    return *enabled == devices.size() ? 2 : 1;
}

} // namespace CorvexPlugin
