#pragma once

#include "ui/Common/BackgroundJob.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnOperateType.h"

#include "controller/QuarnHandler/QuarnHandler.h"
#include "controller/QuarnModify/QuarnModifyTaskInfo.h"
#include "controller/QuarnSecurity/QuarnGuidExporter.h"
#include "controller/QuarnSecurity/QuestionInfo.h"

#include "kalui/Widget.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QVariant>
#include <QVector>

class QModelIndex;
class QThread;
class QTimer;

namespace Ui {
class QuarnFuncWidget;
}

namespace CorvexPlugin {

class MutilColumnFilterProxyModel;
class QuarnDeviceCache;
class QuarnFuncModel;
class QuarnFuncProxyModel;
class QuarnFuncView;
class QuarnToolBar;
class SliceRunner;
class TipMessageItem;

// The discovery page: the devices LAN discovery reports, as table rows and cached records, with the discovery tool
// bar above them. It owns discovery (started and stopped by the window), hands ticked records to the window and
// runs the operations the window starts after a side panel is confirmed. Split by concern: QuarnFuncWidget.cpp
// (table, reports, tool bar, hand-over), QuarnFuncWidgetOperations.cpp (activation, network changes, GUID files,
// security questions).
class QuarnFuncWidget : public kalui::Widget
{
    Q_OBJECT

public:
    explicit QuarnFuncWidget(QWidget *parent = nullptr);
    ~QuarnFuncWidget() override;

    // Starts discovery. The page then holds at most as many devices (rows and cached records) as the library knows
    // at once (its CORVEX_QUARN_MAX_DEVICES, far above a real network: the bound is for floods of forged
    // announces); while it is full a notice says so and further devices wait until some have gone.
    bool start();
    void stop();

    // Records of the model's rows (not of the filtered view), from the cache; all zero when a row has none.
    QUARN_DEVICE_INFO_V40 getDevice(int row);
    QVector<QUARN_DEVICE_INFO_V40> getCheckedDevices();
    // The first ticked row's record; all zero when none is ticked.
    QUARN_DEVICE_INFO_V40 getCurrentDevice();
    // Kept as ticks change, so that a report costs the same however many rows there are.
    int checkedCount() const;
    // Ticked rows the user cannot see now: filtered out by the search, scrolled out of the table, or the whole
    // table hidden.
    int hiddenCheckedCount() const;
    void uncheckAll();
    // Every row (ticked or not) with at most one digital channel.
    QVector<QUARN_DEVICE_INFO_V40> getIpcDevices();

    // Operations on the ticked devices. Activation and network changes run on a thread of their own behind a
    // busy dialog and return when the run has ended; failures come out as the result signals.
    void active(QString password);
    void activeDeviceAndSetTessio(const QString &password, int tessioValue, const QString &code);
    void modifyNetParam(const QuarnModifyTaskInfo &info);
    // Consecutive addresses from startIp when staticIp; an empty text or a port of 0 keeps each device's own value.
    // False, with nothing changed and a message to the user, when an address would leave the subnet or the
    // values cannot be used.
    bool modifyNetParam(const QString &password, const QString &startIp, const QString &mask, const QString &gateway,
                        const int &port, const int &httpPort, bool staticIp);
    // The address for the index-th device from start; empty when start is no IPv4 address or the sum overflows.
    static QString getNextIp(const QString &start, int index);
    // Starts the GUID-file export on a pool thread and returns; the page waits for it before it goes away. At its
    // end a notice above the table says where the files went.
    void exportGuidFiles(const QString &folder, const QString &password);
    // Writes the questions to every ticked device on a worker behind the busy dialog; returns when done.
    void setSecurityQuestions(const QVector<QuestionInfo> &questions, const QString &password);

    QuarnToolBar *toolBar() const { return m_toolBar; }
    QuarnFuncView *view() const { return m_view; }
    QuarnFuncModel *model() const { return m_model; }
    MutilColumnFilterProxyModel *proxyModel() const;
    QuarnDeviceCache *deviceCache() const { return m_deviceCache; }
    // Waits for GUID exports still running (tests and teardown).
    void waitForExports();

signals:
    void signalQuarnOperateBtnClickedShowDlg(CorvexPlugin::QuarnOperateType type);
    void signalActiveResult(QString ip, int port, int type, int chanNo, int ret);
    void signalExportGuidFileResult(QString ip, int port, int type, int chanNo, int ret);
    void signalModifyResult(QString ip, int port, int type, int chanNo, int ret);
    void signalSetGuidAndQuestionWhenActive(bool supportGuid, bool supportQuestion, bool supportEmail);
    void signalNeedCover();
    void signalDisCover();
    void siganlHideDialog();
    void signalAddToDeviceList(const QString &qsName, const QString &qsPassword);

public slots:
    void onManualUpdate();
    void onIsUpgrade(bool flag);

private slots:
    void onQuarnOperateBtnClickedShowDlg(CorvexPlugin::QuarnOperateType type);
    void onDeviceLogin(QUARN_DEVICE_INFO_V40 struDevInfo);
    void onDeviceLogout(QUARN_DEVICE_INFO_V40 struDevInfo);
    void onDeviceUpdate(QUARN_DEVICE_INFO_V40 struDevInfo);
    void onItemCheckChanged();
    void onDoubleClickAction(const QModelIndex &index);
    void onHeaderPress(int iLogicalIndex);
    void onHeaderCountChanged(int iLogicalIndex, int iOldVisualIndex, int iNewVisualIndex);
    void onSortTable(int index);
    void onActiveSuccess(const QVariant &data);
    void onActiveFinished();
    void onLogin();
    void onModifySuccess(const QVariant &data);
    void onGuidExportFinished(const CorvexPlugin::QuarnGuidExportResult &result);
    void onSearchTextChanged(const QString &text);

private:
    void initUi();
    void initData();
    void connectSignalAndSolt();
    void updateDeviceCount();
    // Shown while the page holds as many devices as it may.
    void updateLimitNotice();
    void evaluateTicks();
    // Reports change the table between turns of the event loop, in slices: a flood of announces costs each one
    // the same and leaves the window answering.
    void scheduleRows();
    // One piece of that work; false once nothing waits, or while the pause between passes lasts. A pass removes
    // every row waiting to go, then lists a piece of the devices waiting for a row.
    bool applyPendingRows();
    // Every pending removal in one pass.
    void removePendingRows();
    // True, with the next pass timed, while the pause after the last pass lasts.
    bool pausesBeforePass();
    // Up to one piece of the devices waiting for a row.
    void addPendingPiece();
    // When the current row's device is to go: the MAC key of the nearest row above it in the view that stays (below
    // when none above does). Empty otherwise.
    QString currentRowHeir() const;
    bool isChecked(int row) const;
    QString cellText(int row, int column) const;
    void runActivation(const QString &password, int tessioValue, const QString &code);
    // The first ticked row with this address and serial (of those the run activates, during a run); -1 if none.
    int activatedRow(const QString &ip, const QString &serial) const;
    // Runs the network changes behind the busy dialog; `refused` devices already failed before the run. With
    // keepInCache the cached records take the new values (a single change).
    void runModify(const QVector<QuarnModifyTaskInfo> &requests, int refused, bool keepInCache);
    // The end of a run that changed devices, told to the user (failures are in the error list).
    void tellRunResult(const QString &text);
    // Runs the thread behind the modal busy dialog, which the user cannot close, until the thread has finished.
    void runBusy(QThread *thread);

    Ui::QuarnFuncWidget *m_ui = nullptr;
    QuarnToolBar *m_toolBar = nullptr;
    QuarnFuncView *m_view = nullptr;
    QuarnFuncModel *m_model = nullptr;
    QuarnFuncProxyModel *m_proxyModel = nullptr;
    QuarnHandler *m_quarnHandler = nullptr;
    QuarnDeviceCache *m_deviceCache = nullptr;
    QMutex m_mutex;
    QByteArray m_headerState;
    bool m_isUpgrading = false;
    BackgroundJob<void> m_exports;
    SliceRunner *m_slices = nullptr;
    QVector<QString> m_pendingAdds; // MAC keys of devices reported but not listed yet, from m_nextAdd on
    int m_nextAdd = 0;
    QVector<QString> m_pendingRemovals;
    QTimer *m_rowPause = nullptr;
    QElapsedTimer m_sinceRowPass; // since the last removal pass or the last addition that emptied the backlog
    TipMessageItem *m_limitNotice = nullptr;
    // What the last GUID export wrote, until the next one or Refresh.
    TipMessageItem *m_exportNotice = nullptr;
    // During an activation run: the MAC keys of the rows it activates, in order, by address and serial (a success
    // names no more), so that each success finds its row without a walk over the table.
    QHash<QString, QVector<QString>> m_activating;
};

} // namespace CorvexPlugin
