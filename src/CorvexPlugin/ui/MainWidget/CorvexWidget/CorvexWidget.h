#pragma once

#include "Common/Device/DeviceInfo.h"
#include "Common/Device/ResultRow.h"
#include "ui/MainWidget/CorvexWidget/DeviceTableStore.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/MainWidget/CommandTable.h"
#include "ui/Common/BackgroundJob.h"
#include "Common/Device/PreviewChannelInfo.h"

#include "kalui/Widget.h"

#include <QSet>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QModelIndex;
class QTime;

struct struAcsDevCfgInfo;
struct struImageCfg;
struct struInterComCfg;
struct struIntelligentCfg;
struct struDoorAndLayCfg;
struct struInterComDisplayCfg;
struct struInterComIntellCfg;
struct struMobileDetectionCfg;
struct struPlatformAccessCfg;

namespace Mirrane {
class BaseCopyer;
}
namespace Ui {
class CorvexWidget;
}
namespace kalui {
class MoreRightPixmapDelegate;
} // namespace kalui

namespace CorvexPlugin {

class BatchControlManager;
struct CgiSettingInfo;
class CorvexDelegate;
class CorvexToolBar;
class DeviceFilterProxyModel;
class DeviceImporter;
class DeviceListModel;
class DeviceMultiPageTableView;
struct DeviceRowInfo;
class FastConfigHandover;
struct FastConfigSettings;
struct GB28181TaskInfo;
struct IPTaskInfo;
class IpcImporter;
struct OnvifSettingInfo;
struct OsdTaskInfo;
class PageUpgradeRun;
class ParameterCorvexer;
struct ParloTaskInfo;
struct UpdateTimeConfigItem;
struct UpgradeReportInfo;
struct VideoParaInfo;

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
        StateCancelled = -11 // the run was stopped before the device's task did anything
    };
    static constexpr int kLoadDelayMs = 2000;
    static constexpr int kDirectInsertBound = DeviceTableStore::kDirectInsertBound;
    static constexpr int kIdDigits = DeviceTableStore::kIdDigits;

    explicit CorvexWidget(QWidget *parent = nullptr);
    ~CorvexWidget() override;

    // Accessors.
    void setCheckOnlineUpgrade(bool check);
    DeviceInfo getCurrentDeviceInfo() const { return m_currentDevice; }
    void setToolBarVisible(bool visible);
    // show true: the tool bar back in its row, `other` hidden; false: the tool bar hidden and `other` in its row.
    void replaceToolBar(bool show, QWidget *other);
    CorvexToolBar *toolBar() const { return m_toolBar; }
    // Every tool-bar code with its one handler: the page registers what it carries out itself, the window the
    // rest; a code the page does not run goes to the window.
    CommandTable &commands() { return m_commands; }
    // Offers or withdraws a command in the tool bar and its menus.
    void setCommandAvailable(ToolBarOperateType code, bool available);
    QVector<PreviewChannelInfo> getPreviewChannelInfos() const { return m_channels; }
    int deviceThreadCount() const { return m_deviceThreads; }
    int batchRunNumber() const { return m_batchRunNumber; }
    DeviceListModel *deviceModel() const { return m_model; }
    BatchControlManager *batchControlManager() const { return m_batchControlManager; }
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
    // The devices are asked on workers while the busy spinner turns; none when the user cancelled the wait.
    std::optional<int> getEnableState(int kind);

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
    int checkedCount() const;
    // Ticked rows the table's area does not show: scrolled out of it, on other pages, or filtered out by the search
    // or a filter.
    int hiddenCheckedCount() const;
    // True when every ticked row is in sight or the user agrees to go on with the hidden ones too.
    bool confirmTickedDevices();
    QVector<DeviceRowInfo> getCheckedDeviceRows() const;
    QVector<DeviceInfo> getCameraCandidates() const;
    bool isCheckedSameModel() const { return m_sameModel; }
    void setDeviceModelFilter(const QVector<QString> &models);
    // The device classes shown, by number; an empty list shows every class.
    void setDeviceTypeFilter(const QVector<int> &classes);
    // The last row showing this address and port; -1 when none does.
    int findDeviceRow(const QString &ip, int port) const;
    bool isDeviceInDatabase(const QString &ip, int port) const;
    void resetCheckedRowStates();

    // Device-table export of the ticked rows; asks before replacing a file. False when nothing was written
    // (declined or failed; a failure is told to the user).
    bool exportCsvTo(const QString &filePath);
    // Writes the export file in one step (the old file stays whole when the write fails).
    bool exportCsv(const QString &filePath);

    // Firmware upgrade runs, handed to PageUpgradeRun (CorvexWidgetUpgrade.cpp). Methods: 0 online, 1 file,
    // 2 directory (starts nothing), 3 spare (as file), 4 local inside the daily windows (path empty), 5 module,
    // 6 application upload.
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
    void setUpgradeClock(const std::function<QTime()> &clock);
    void getUpgradeResult(QVector<UpgradeReportInfo> *results);
    void resetUpgradeState();
    void resetUpgradeCounters();
    bool isUpgrading() const;
    // The one-key upgrade step on the second engine, for the devices the one-key run added. The one-key hand-over
    // calls it with its settings when the add run ends; false when the method upgrades nothing (only 0, 1, 3 and
    // 5 do), so the caller goes on as without an upgrade.
    bool startFastConfigUpgrade(int method, const QString &path, int parallelCount, bool reboot, int restoreType,
                                int moduleType, int moduleNumber, bool deleteAfterUpgrade);

signals:
    void signalNeedCover();
    void signalDisCover();
    // One row for the error list, with the request and the reason when it has them.
    void signalShowError(const CorvexPlugin::ResultRow &row);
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
    // A batch task's row: the device row's state, and an error row (with its reason) for a failure.
    void onChannelControlResult(const CorvexPlugin::ResultRow &result);
    // A row of the page's other runs, shown when it is given.
    void onShowError(QString ip, int port, int kind, int item, int channel, int code);
    void onTemplateConfigResult(QString ip, int port, int kind, int item, int channel, int percent, int code);
    void onDeviceCancelled(const QString &ip, int port);
    // Row buttons.
    void onViewClicked(const QModelIndex &index, int role);
    // Upgrade runs: the strip's stop and close, and the one-key engine's success report.
    void onStopUpgrade();
    void onCloseUpgrade();
    void onUpgradeTaskStateInFastConfig(int row, QString ip, int port, bool succeeded);

private:
    using Builder = std::function<void(const QVector<DeviceInfo> &)>;

    // Construction.
    void initUi();
    void initConnection();
    void stopManagers();
    void registerCommands();
    // Runs.
    // The common run: cover, the question when given, spinner, rows marked idle, the builder, the pool, the wait.
    void runBatch(const char *operation, const QVector<DeviceInfo> &devices, bool hideProgress, const Builder &build,
                  const QString &question = QString());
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
    void setStepFlag(int row, bool ok);
    static QString rowKey(const QString &ip, int port);
    // The device-table store (CorvexWidgetPersistence.cpp).
    void initTableStore();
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
    // Asks before the run cancels the row's device.
    void cancelRowUpgrade(int row);
    // Upgrade runs: the run over this page's table, its reports passed on as the page's.
    void initUpgradeRun(const QString &packageServer);

    Ui::CorvexWidget *m_ui = nullptr;
    DeviceImporter *m_deviceImporter = nullptr;
    IpcImporter *m_ipcImporter = nullptr;
    BatchControlManager *m_batchControlManager = nullptr;
    ParameterCorvexer *m_parameterCorvexer = nullptr;
    // The firmware upgrade runs: both engines, the run's rows and counters, a local run's commit timer.
    std::unique_ptr<PageUpgradeRun> m_upgradeRun;
    CorvexToolBar *m_toolBar = nullptr;
    DeviceListModel *m_model = nullptr;
    DeviceFilterProxyModel *m_filterProxy = nullptr;
    DeviceFilterProxyModel *m_searchProxy = nullptr;
    DeviceMultiPageTableView *m_tableView = nullptr;
    CorvexDelegate *m_delegate = nullptr;
    kalui::MoreRightPixmapDelegate *m_pixmapDelegate = nullptr;
    QTimer m_loadTimer;
    // The table's database jobs and address lookups: the page waits for its job before it goes.
    DeviceTableStore *m_tableStore = nullptr;
    // The enable-state reads: a cancelled wait leaves the calls in flight to end here, not on the window.
    BackgroundJob<int> m_enableStateReads;

    int m_deviceThreads = 10;
    int m_batchRunNumber = 10;
    DeviceInfo m_currentDevice;
    QVector<PreviewChannelInfo> m_channels;
    int m_currentRow = -1;
    CommandTable m_commands{QStringLiteral("CorvexWidget"), ToolBarOperateTypeEnd};
    QVector<DeviceInfo> m_addedDevices;
    // Devices with a failed result in the current run ("ip:port"): a later success does not hide the failure.
    QSet<QString> m_failedInRun;
    bool m_adding = false;
    bool m_refreshing = false;
    bool m_sameModel = false;
    bool m_loaded = false;
    // Fast configuration: the one-key run's devices after their import, handed to m_fastConfig
    // (CorvexWidgetFastConfig.cpp).
public:
    // Keeps the run's settings for the next import and raises the one-key flag.
    void setFastConfigParam(const FastConfigSettings &settings);
    void setFastConfigFlag(bool on);
    bool fastConfigFlag() const;

signals:
    // One device of the one-key run has finished its after-add steps (or its upgrade).
    void signalFastConfigFinished(QString ip, int port, bool ok);

private:
    void initFastConfig();
    void removeFastConfigDevice(int row, int idDigits);

    FastConfigHandover *m_fastConfig = nullptr;
};

} // namespace CorvexPlugin
