#pragma once

#include "Common/Device/DeviceInfo.h"
#include "Common/UpdateTimeConfig.h"
#include "controller/BatchControl/AcsSettingsRecords.h"
#include "controller/BatchControl/BatchTaskInfo.h"
#include "controller/BatchControl/CgiSettingInfo.h"
#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"
#include "controller/BatchControl/InterComSettingsRecords.h"
#include "controller/BatchControl/OnvifSettingInfo.h"
#include "ui/MainWidget/CorvexWidget/DeviceRowInfo.h"
#include "ui/MainWidget/DeviceRow.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "Common/Device/PreviewChannelInfo.h"
#include "ui/BaseWidget/UpgradeReportDialog/UpgradeReportInfo.h"

#include "Rolvane/DownLoadUpgradeMode.h"
#include "Rolvane/DownloadInfo.h"
#include "Vornith/ThreadManager.h"

#include "kalui/Widget.h"

#include <QFuture>
#include <QModelIndex>
#include <QMutex>
#include <QSet>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace Mirrane {
class BaseCopyer;
}
namespace Rolvane {
class DownLoadUpgradeMode;
class FileUpgradeMode;
class UpgradeManager;
}

namespace Ui {
class CorvexWidget;
}
namespace kalui {
class ChaseImageDialog;
class MoreRightPixmapDelegate;
}

namespace CorvexPlugin {

class BatchControlManager;
class CorvexDelegate;
class CorvexToolBar;
class DeviceFilterProxyModel;
class DeviceImporter;
class DeviceListModel;
class DeviceMultiPageTableView;
class IpcImporter;
class ParameterCorvexer;
class ParaConfigManager;
class SliceRunner;

// The batch operation page: the device table with its managers. Every batch operation runs over the ticked rows
// behind a modal spinner; results come back through connections made once and become row states, error rows and
// database updates. Lives on the GUI thread; split by concern over CorvexWidget*.cpp.
class CorvexWidget : public kalui::Widget
{
    Q_OBJECT

public:
    // Configuration states of the DeviceStatus column.
    enum ConfigState {
        StateIdle = -4,
        StateWaiting = -10,
        StateFailed = -1,
        StateSucceeded = 101,
        StateCancelled = -11  // the run was stopped before the device's task reported
    };
    static constexpr int kLoadDelayMs = 2000;
    // From this many offline records on the table is rebuilt from the database instead of row by row.
    static constexpr int kDirectInsertBound = 500;
    // Digits of the running number in the ID column.
    static constexpr int kIdDigits = 6;

    explicit CorvexWidget(QWidget *parent = nullptr);
    ~CorvexWidget() override;

    // Accessors.
    void setCheckOnlineUpgrade(bool check) { m_checkOnlineUpgrade = check; }
    DeviceInfo getCurrentDeviceInfo() const { return m_currentDevice; }
    void setToolBarVisible(bool visible);
    // show true: the tool bar back in its row, `other` hidden; false: the tool bar hidden and `other` in its row.
    void replaceToolBar(bool show, QWidget *other);
    CorvexToolBar *toolBar() const { return m_toolBar; }
    // The commands the page carries out itself; every other code goes to the window.
    static bool carriesOut(ToolBarOperateType code);
    // Offers or withdraws a command in the tool bar and its menus.
    void setCommandAvailable(ToolBarOperateType code, bool available);
    QVector<PreviewChannelInfo> getPreviewChannelInfos() const { return m_channels; }
    int deviceThreadCount() const { return m_deviceThreads; }
    int batchRunNumber() const { return m_batchRunNumber; }
    DeviceListModel *deviceModel() const { return m_model; }
    DeviceMultiPageTableView *tableView() const { return m_tableView; }
    DeviceFilterProxyModel *searchProxy() const { return m_searchProxy; }

    // Batch runs over the ticked rows (return when the run has ended).
    void reboot();
    void restore(int restoreType, bool rebootAfter);
    void openCloseWiper(bool open);
    void schoolTime();
    void binConfig(const QString &filePath, const QString &fileKey);
    void cgiConfig(const CgiSettingInfo &setting);
    void onvifConfig(const OnvifSettingInfo &setting);
    // Platform and device-parameter runs (CorvexWidgetPlatform.cpp): the device-API request and the certificate
    // download on the ticked rows; GB28181, platform access and network addresses on the devices their template
    // rows name (the ticked rows are marked all the same); one access-control or intercom parameter group each.
    void ordalConfig(const QString &body, const QString &requestLine);
    void GB28181Config(const QVector<GB28181TaskInfo> &rows);
    void parloConfig(const QVector<ParloTaskInfo> &rows);
    void customIpConfig(const QVector<IPTaskInfo> &rows);
    void downloadCert();
    void setAcsDevConfig(const struAcsDevCfgInfo &record);
    void setAcsIntellConfig(const struIntelligentCfg &record);
    void setAcsInterComConfig(const struInterComCfg &record);
    void setAcsImageConfig(const struImageCfg &record);
    void setInterComPlatfromCfg(const struPlatformAccessCfg &record);
    void setInterComDisplayCfg(const struInterComDisplayCfg &record);
    void setIntercomMobileDetectCfg(const struMobileDetectionCfg &record);
    void setInterComDoorAndLayCfg(const struDoorAndLayCfg &record);
    void setInterComIntellCfg(const struInterComIntellCfg &record);
    // Runs that use another manager or deviate from the common run.
    void refresh();
    void refresh(int row);
    void importDevice(const QVector<DeviceInfo> &devices);
    void deleteDevice();
    void addIpc(const QVector<DeviceInfo> &cameras, int option);
    // 0 none of the ticked devices has the switch on (or none is ticked), 2 all, 1 some. Kind 0 ONVIF, 1 CGI.
    // The devices are asked on workers while the busy spinner turns.
    int getEnableState(int kind);

    // General parameter configuration (CorvexWidgetParams.cpp). Alignment 0 left, 1 right, 2 national standard.
    void osdAlign(int alignment);
    // The devices come from the template rows; the ticked rows are marked idle all the same.
    void osdConfig(const QVector<OsdTaskInfo> &rows);
    void videoConfig(const VideoParaInfo &info);
    void trafficPlateListConfig(const QString &workbookPath);
    void openUpnp(bool open);
    // Copies the chosen groups of the template device (the ticked row templateRow) to the other ticked devices;
    // the copyers stay the caller's.
    void corvex(int templateRow, const QVector<Mirrane::BaseCopyer *> &copyers);
    // The other ticked rows wait, the template's row shows its on-line state.
    void markTemplateRows(int templateRow);
    static QVector<DeviceInfo> collectTemplateTargets(const QVector<DeviceRowInfo> &rows, int templateRow);

    // Selection and rows.
    QVector<DeviceInfo> getCheckedDevices() const;
    QVector<DeviceRowInfo> getCheckedDeviceRows() const;
    QVector<DeviceInfo> getCameraCandidates() const;
    bool isCheckedSameModel() const { return m_sameModel; }
    void setDeviceModelFilter(const QVector<QString> &models);
    void setDeviceTypeFilter(const QVector<QString> &types);
    // The last row showing this address and port; -1 when none does.
    int findDeviceRow(const QString &ip, int port) const;
    bool isDeviceInDatabase(const QString &ip, int port) const;
    void resetCheckedRowStates();

    // Device-table export of the ticked rows; asks before replacing a file. False when nothing was written
    // (declined or failed; a failure is told to the user).
    bool exportCsvTo(const QString &filePath);
    // Writes the export file in one step (the old file stays whole when the write fails).
    bool exportCsv(const QString &filePath);

    // Firmware upgrade runs (CorvexWidgetUpgrade.cpp). Methods: 0 online, 1 file, 2 directory (starts nothing),
    // 3 spare (as file), 4 local inside the daily windows (path empty), 5 module, 6 application upload.
    void startUpgrade(int method, const QString &path, int restoreType, bool reboot, bool deleteAfterUpgrade,
                      int maxUpgradeCount, int moduleType, int moduleNumber);
    // Asks the package server for a newer firmware of every ticked device; returns when every answer is in.
    // False, told to the user, when no check could be made (no package server, nothing ticked); devices that
    // could not be checked are told too.
    bool checkUpgrade();
    // Resumes the local run found unfinished at start-up: the devices still queued.
    void continueUpgrade();
    void setUpgradeTimePeriod(const QVector<UpdateTimeConfigItem> &periods);
    // The time of day the local run's windows are checked against (tests); an empty clock is the computer's.
    void setUpgradeClock(const Vornith::ThreadManager::Clock &clock);
    void getUpgradeResult(QVector<UpgradeReportInfo> *results);
    void resetUpgradeState();
    void resetUpgradeCounters();
    bool isUpgrading() const { return m_upgrading; }
    // The one-key upgrade step on the second engine, for the devices the one-key run added. The one-key hand-over
    // calls it with its settings when the add run ends; false when the method upgrades nothing (only 0, 1, 3 and
    // 5 do), so the caller goes on as without an upgrade.
    bool startFastConfigUpgrade(int method, const QString &path, int parallelCount, bool reboot, int restoreType,
                                int moduleType, int moduleNumber, bool deleteAfterUpgrade);

signals:
    void signalNeedCover();
    void signalDisCover();
    void signalShowError(QString ip, int port, int mainType, int subType, int channelNumber, int error);
    void signalOperateBtnClickedShowDlg(CorvexPlugin::ToolBarOperateType code);
    void signalShowHideProgressWidget(bool show);
    void signalBatchProgressResult(int kind, int percent, int total, int succeeded, int failed);
    void signalViewClicked(int code);
    void signalConfigPort(int id, const QVector<int> &ports);
    void signalDeviceAdded(const DeviceInfo &device, int error);
    void signalStopChase();
    void signalShowInquiryIfDialog();
    // Upgrade runs.
    void signalIsUpgrade(bool upgrading);
    void signalSetContinueUpgradeBtnVisible(bool visible);

public slots:
    void onOperateBtnClickedShowDlg(CorvexPlugin::ToolBarOperateType code);
    void onPixmapClicked(int section);
    void onRefresh();
    void onConfigPort(int id, const QVector<int> &ports);
    void onSetDeviceNumber(int count);
    void onInitModel();
    void onItemCheckChanged(const QModelIndex &index, int state);
    void onItemCheckChanged(Qt::CheckState state);
    void onSearchTextChanged(const QString &text);
    void onSortTable(int section);
    // The tool bar's Export CSV pop-up was confirmed.
    void onExportCsvConfirmButtonClicked();
    // Results.
    void onDeviceAdded(const CorvexPlugin::DeviceInfo &deviceInfo, int error);
    void onAddDevice_OSD(const CorvexPlugin::DeviceInfo &info);
    void onChannelControlResult(QString ip, int port, int kind, int item, int channel, int code);
    void onTemplateConfigResult(QString ip, int port, int kind, int item, int channel, int percent, int code);
    void onDeviceCancelled(const QString &ip, int port);
    // Row buttons.
    void onViewClicked(const QModelIndex &index, int role);
    // Upgrade runs: the strip's stop and close, and the engines' reports.
    void onStopUpgrade();
    void onCloseUpgrade();
    void onDownloadProgress(const QString &url, const QString &filePath, const DownloadInfo &info, qint64 received,
                            qint64 total);
    void onDownloadError(const QString &url, const QString &filePath, const DownloadInfo &info, int error);
    void onDownloadSuccess(const QString &url, const QString &filePath, const DownloadInfo &info);
    void onUpgradeProgress(int row, QString ip, int port, int percent);
    void onUpgradeResult(int row, QString ip, int port, int step, int code);
    void onUpgradeTaskState(int row, QString ip, int port, bool succeeded);
    void onUpgradeProgressInFastConfig(int row, QString ip, int port, int percent);
    void onInFastConfigUpgradeResult(int row, QString ip, int port, int step, int code);
    void onUpgradeTaskStateInFastConfig(int row, QString ip, int port, bool succeeded);
    void onFastConfigDownloadError(const QString &url, const QString &filePath, const DownloadInfo &info, int error);

private:
    using Builder = std::function<void(const QVector<DeviceInfo> &)>;

    // Construction.
    void initUi();
    void initConnection();
    bool installCredentialKey();
    void scheduleCheckRecount();
    void stopManagers();
    // Runs.
    kalui::ChaseImageDialog *createSpinner();
    // The common run: cover, the question when given, spinner, rows marked idle, the builder, the pool, the wait.
    void runBatch(const char *operation, const QVector<DeviceInfo> &devices, bool hideProgress,
                  const Builder &build, const QString &question = QString());
    // As runBatch over the ticked rows; with none ticked nothing starts.
    void runTickedBatch(const char *operation, bool hideProgress, const Builder &build,
                        const QString &question = QString());
    void runImporter(const QVector<DeviceInfo> &devices, bool showCancel, bool checkOnline = false);
    // The ticked rows, last first, with their state text emptied, to be logged in and read again.
    QVector<DeviceInfo> tickedRowsToReread();
    void chainModels();
    // Results.
    void storeAddedDevice(const DeviceInfo &device);
    // A template run's record of a device laid over the device's row, if it has one.
    DeviceInfo withRowFacts(const DeviceInfo &reread) const;
    // A record the database did not take: logged and an error row.
    void reportStoreFailure(const DeviceInfo &device);
    void setRowState(int row, int state);
    bool isCancelledRow(int row) const;
    void setStepFlag(int row, bool ok);
    static QString rowKey(const QString &ip, int port);
    // Persistence jobs.
    void startOfflineAddJob(const QVector<DeviceInfo> &devices);
    void startDeleteJob();
    void startFillJob();
    // Replaces the table's rows with rows built off the GUI thread, in slices between turns of the event loop;
    // done follows the last slice.
    void refillInSlices(const std::shared_ptr<std::vector<DeviceRow>> &rows, const std::function<void()> &done);
    // An offline add's new rows, then its rewritten rows, in slices.
    void applyAddInSlices(const QVector<DeviceInfo> &added, const QVector<DeviceInfo> &updated,
                          const std::function<void()> &done);
    // Removes the rows (given bottom-up) in slices and numbers the rest again.
    void removeInSlices(const QVector<int> &bottomUpRows, const std::function<void()> &done);
    void warnAboutLostKey(int storedDevices);
    // Selection.
    void setAllChecks(Qt::CheckState state);
    void setFilterIcon(int section, bool active);
    // Row buttons.
    int sourceRowOf(const QModelIndex &viewIndex) const;
    void onChannelButton(int row);
    void checkOnlyRow(int row);
    void openWebPage(int row);
    void showRemoteConfig(int row);
    void cancelRowUpgrade(int row);
    // Upgrade runs.
    void initUpgradeConnections();
    void offerInterruptedUpgrade();
    void startFileUpgrade(const QString &path, bool reboot, int restoreType, int moduleType, int moduleNumber);
    void startLocalUpgrade(bool reboot, int restoreType);
    void startOnlineUpgrade(const QString &path, bool reboot, int restoreType);
    // Sets the run's total and starts the package downloads and upgrades of an online run when there are devices.
    void startDownloads(Rolvane::UpgradeManager *manager, Rolvane::DownLoadUpgradeMode *mode,
                        const QVector<Rolvane::DownLoadUpgradeMode::DownLoadUpgradeInfo> &devices,
                        const QString &path);
    void startFastConfigFileUpgrade(const QString &path, bool reboot, int restoreType, int moduleType,
                                    int moduleNumber);
    void startFastConfigOnlineUpgrade(const QString &path, bool reboot, int restoreType);
    // The error code that says why a device of status -2 (not checked) or 102 (nothing newer) gets no package.
    int noPackageCode(int status) const;
    void tellUncheckedRows();
    QVector<Vornith::ThreadManager::UpgradePeriodTime> loadUpgradeTimePeriods() const;
    void setLocalPackages();
    void holdRows();
    void releaseRows();
    bool isRunRow(int row, const QString &ip, int port) const;
    void setUpgradeStatus(int row, int status);
    int upgradeStatus(int row) const;
    void showCancelPixmap(int row);
    void clearCancelPixmap(int row);
    bool isRowOnline(int row) const;
    QString firmwareCodeOf(int row) const;
    // Counts a row's first end in the run (failed or succeeded) and sends the figures; false when it had ended.
    bool countRowEnd(int row, bool succeeded);
    void sendUpgradeProgress(bool commitWhenDone);
    void commitLocalRun();
    int firstRowOf(const QString &ip, int port) const;

    Ui::CorvexWidget *m_ui = nullptr;
    DeviceImporter *m_deviceImporter = nullptr;
    IpcImporter *m_ipcImporter = nullptr;
    BatchControlManager *m_batchControlManager = nullptr;
    ParameterCorvexer *m_parameterCorvexer = nullptr;
    // The upgrade engines: the page's own and the one of the fast-configuration wizard, each with its modes.
    Rolvane::UpgradeManager *m_upgradeManager = nullptr;
    Rolvane::FileUpgradeMode *m_fileUpgradeMode = nullptr;
    Rolvane::DownLoadUpgradeMode *m_downloadUpgradeMode = nullptr;
    Rolvane::UpgradeManager *m_fastUpgradeManager = nullptr;
    Rolvane::FileUpgradeMode *m_fastFileUpgradeMode = nullptr;
    Rolvane::DownLoadUpgradeMode *m_fastDownloadUpgradeMode = nullptr;
    CorvexToolBar *m_toolBar = nullptr;
    DeviceListModel *m_model = nullptr;
    DeviceFilterProxyModel *m_filterProxy = nullptr;
    DeviceFilterProxyModel *m_searchProxy = nullptr;
    DeviceMultiPageTableView *m_tableView = nullptr;
    CorvexDelegate *m_delegate = nullptr;
    kalui::MoreRightPixmapDelegate *m_pixmapDelegate = nullptr;
    QTimer m_loadTimer;
    // Big changes of the table, cut into slices.
    SliceRunner *m_slices = nullptr;
    // The running persistence job (one at a time): the page waits for it before it goes.
    QFuture<void> m_job;

    QString m_packageServer;
    int m_deviceThreads = 10;
    int m_batchRunNumber = 10;
    DeviceInfo m_currentDevice;
    QVector<PreviewChannelInfo> m_channels;
    int m_currentRow = -1;
    QVector<DeviceInfo> m_addedDevices;
    // Devices with a failed result in the current run ("ip:port"): a later success does not hide the failure.
    QSet<QString> m_failedInRun;
    bool m_adding = false;
    bool m_refreshing = false;
    bool m_sameModel = false;
    bool m_upgrading = false;
    bool m_checkOnlineUpgrade = false;
    bool m_localRun = false;
    bool m_loaded = false;
    bool m_recountPending = false;
    // The credential key: installed at all, and made new at this start (stored credentials then unreadable).
    bool m_keyInstalled = false;
    bool m_keyCreated = false;

    // Upgrade runs: the counters under the run mutex, the rows of the run and those already counted, and the
    // commit timer of a local run's open transaction.
    QMutex m_runMutex;
    int m_upgradeTotal = 0;
    int m_upgradeSucceeded = 0;
    int m_upgradeFailed = 0;
    QVector<int> m_runRows;
    QSet<int> m_endedRows;
    QTimer m_commitTimer;
    bool m_fastConfigDeleteAfterUpgrade = false;
    // Fast configuration: the one-key run's devices after their import (CorvexWidgetFastConfig.cpp).
public:
    // Keeps the run's settings for the next import and raises the one-key flag.
    void setFastConfigParam(const FastConfigSettings &settings);
    void setFastConfigFlag(bool on) { m_fastConfigFlag = on; }
    bool fastConfigFlag() const { return m_fastConfigFlag; }

signals:
    // One device of the one-key run has finished its after-add steps (or its upgrade).
    void signalFastConfigFinished(QString ip, int port, bool ok);

private slots:
    void onFastConfigAddFinished();
    void onFastConfigFinished(QString ip, int port, bool ok);
    void onInitFastConfigFlag();

private:
    void startFastConfigUpgradeStep(const QVector<DeviceInfo> &devices);
    void initFastConfig();
    void removeFastConfigDevice(int row, int idDigits);

    ParaConfigManager *m_paraConfigManager = nullptr;
    FastConfigSettings m_fastConfigSettings;
    bool m_fastConfigFlag = false;
};

} // namespace CorvexPlugin
