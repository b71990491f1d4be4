/*
 * Runs the preview widgets and the OVRIN library against simulated devices on loopback addresses,
 * and compares what the widgets show and signal with what the devices counted. initTestCase starts
 * one simulator with three devices and then the library; cleanupTestCase takes them down in
 * reverse. The devices live across all tests, so preview and frame counters are compared with a
 * reading taken earlier in the same test. One rule runs through the tests: a running live view
 * holds exactly one login, and stopping it, failing to start it or destroying its widget leaves
 * none.
 */
#include "SimulatorFixture.h"

#include "Common/Device/DeviceInfo.h"
#include "Common/Device/PreviewChannelInfo.h"
#include "ui/BaseWidget/PreviewDialog/PreviewDialog.h"
#include "ui/BaseWidget/PreviewDialog/PreviewResultWidget.h"
#include "ui/BaseWidget/PreviewDialog/PreviewWidget.h"
#include "ui/BaseWidget/ShowChannelDevDialog/ChannelListModel.h"
#include "ui/BaseWidget/ShowChannelDevDialog/ShowChannelDevDialog.h"
#include "ui/Common/DeviceList/DeviceListView.h"

#include "kalui/ItemDataRole.h"

#include "Ovrin.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace CorvexPlugin;

namespace {
const char *const kUser = "admin";
const char *const kPassword = "Preview#1";
const char *const kDvr = "127.0.41.1";
const char *const kRecorder = "127.0.41.2";
const char *const kNoChannels = "127.0.41.3";
} // namespace

class TestDevicelistPreviewView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsAndSwitchesChannels();
    void wrongPasswordGivesOneRow();
    void failedLiveViewClosesItsLogin();
    void overLongTextsRefused();
    void deviceWithoutChannels();
    void destroyedWidgetReleasesLogin();
    void windowGoneBeforeStop();
    void channelView();

private:
    // Qt Test runs the slots on one object, in the order they are declared, so whatever a test
    // leaves on a device is still there for the next one.
    devsim::Simulator m_simulator;

    // The count is taken for the present moment and under the state's mutex, because the simulator
    // goes on working while the test reads. The address has to belong to the fleet built in
    // initTestCase, as the device is dereferenced directly.
    int sessions(const char *address)
    {
        devsim::DeviceState &state = m_simulator.device(address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        return state.sessionCount(devsim::DeviceState::Clock::now());
    }
    // The total includes what earlier tests caused, so callers compare it with a previous reading
    // and not with a fixed number.
    int counter(const char *address, const char *name)
    {
        devsim::DeviceState &state = m_simulator.device(address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        return state.counters[name];
    }
    int failedLogins(const char *address)
    {
        devsim::DeviceState &state = m_simulator.device(address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        return state.failedLogins();
    }
    // Both steps happen under one lock, so no login can come between them. Tests that send a wrong
    // password call this at their end, because overLongTextsRefused expects the failure count to
    // begin at 0.
    void resetLogins(const char *address)
    {
        devsim::DeviceState &state = m_simulator.device(address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        state.unlock();
        state.noteGoodLogin();
    }
    // The port is asked of the running device, not assumed. Unless a caller passes another
    // password, the login data match the account set up in initTestCase.
    DeviceInfo device(const char *address, const QString &password = QLatin1String(kPassword))
    {
        DeviceInfo info;
        info.ip = QLatin1String(address);
        info.port = m_simulator.device(address)->sdkPort();
        info.userName = QLatin1String(kUser);
        info.password = password;
        info.deviceClass = 0;
        return info;
    }
    // Each colour part may differ from 0xC0 (192) by at most 11, so 181 to 203 passes. This allows
    // for small shifts from decoding and scaling, while a black or white surface fails.
    static bool showsPicture(QWidget *surface)
    {
        const QImage image = surface->grab().toImage();
        // The first colour bar of the test picture, left edge, below the text lines.
        const QColor bar = image.pixelColor(4, image.height() * 3 / 4);
        return qAbs(bar.red() - 0xC0) < 12 && qAbs(bar.green() - 0xC0) < 12 && qAbs(bar.blue() - 0xC0) < 12;
    }
};

void TestDevicelistPreviewView::initTestCase()
{
    // Both variables are set before OVRIN_Init, so they are in place whenever the library reads
    // them.
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "1500");
    qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "1000");
    const std::vector<devsim::UserAccount> users{{kUser, kPassword}};
    std::vector<devsim::FleetEntry> fleet;
    fleet.push_back(SimulatorFixture::entry(kDvr, "dvr", users));
    // back() is the entry just added, so each channel setting has to follow its own push_back. The
    // third entry gets no channel settings, which deviceWithoutChannels relies on.
    fleet.back().analogChannels = 4;
    fleet.push_back(SimulatorFixture::entry(kRecorder, "recorder", users));
    fleet.back().ipChannels = 16;
    fleet.back().ipChannelsUsed = 3;
    fleet.push_back(SimulatorFixture::entry(kNoChannels, "recorder", users));
    std::string error;
    QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
    QVERIFY(OVRIN_Init());
}

void TestDevicelistPreviewView::cleanupTestCase()
{
    // The library goes first, while the devices it may still be connected to are running.
    OVRIN_Cleanup();
    m_simulator.stop();
}

void TestDevicelistPreviewView::playsAndSwitchesChannels()
{
    PreviewDialog dialog;
    QSignalSpy rows(&dialog, &PreviewDialog::signalChannelControlResult);
    QSignalSpy closed(&dialog, &PreviewDialog::signalCloseWindow);
    const int started = counter(kDvr, "preview");
    // This one call logs in, reads the channels, fills the combo box and starts the first channel.
    // It is finished when it returns, so the checks below need no waiting.
    dialog.setDeviceInfo(device(kDvr));
    auto *channels = dialog.findChild<QComboBox *>(QStringLiteral("channelComboBox"));
    QCOMPARE(channels->count(), 4);
    QCOMPARE(channels->itemText(0), QStringLiteral("Channel 1"));
    QCOMPARE(channels->itemText(3), QStringLiteral("Channel 4"));
    // The item carries the whole channel record. Index 3 holds channel 4, as numbering starts at
    // 1.
    QCOMPARE(channels->itemData(3, Qt::UserRole).value<PreviewChannelInfo>().channelNo, 4);
    // The dialog is never shown, so isVisible would be false; isVisibleTo asks whether the box
    // would appear if the dialog did.
    QVERIFY(channels->isVisibleTo(&dialog));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("ipAdressLabel"))->text(), QLatin1String(kDvr));
    QCOMPARE(rows.count(), 0);
    QCOMPARE(counter(kDvr, "preview"), started + 1);
    // The channel read's own login is closed; the live view holds exactly one.
    QCOMPARE(sessions(kDvr), 1);
    QVERIFY(dialog.resultWidget()->isPreviewShown());

    // Frames arrive and are drawn into the video surface.
    PreviewWidget *surface = dialog.resultWidget()->previewWidget();
    const int frames = counter(kDvr, "preview-frame");
    // Frames come in asynchronously. The macro keeps processing events while it waits, so that
    // drawing can go on; a plain sleep would block it.
    QTRY_VERIFY_WITH_TIMEOUT(counter(kDvr, "preview-frame") >= frames + 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(surface), 5000);

    // Choosing another entry replaces the live view: the device counts a second start, but the old
    // login has gone and one session remains.
    channels->setCurrentIndex(1);
    QCOMPARE(counter(kDvr, "preview"), started + 2);
    QCOMPARE(sessions(kDvr), 1);
    QVERIFY(surface->isPlaying());

    dialog.findChild<QPushButton *>(QStringLiteral("backBtn"))->click();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(sessions(kDvr), 0);
    QVERIFY(!surface->isPlaying());
    // Nothing playing: back only closes.
    dialog.onCloseButtonClicked();
    QCOMPARE(closed.count(), 2);
    // Neither switching channels nor closing twice has reported an error.
    QCOMPARE(rows.count(), 0);
}

void TestDevicelistPreviewView::wrongPasswordGivesOneRow()
{
    PreviewDialog dialog;
    QSignalSpy rows(&dialog, &PreviewDialog::signalChannelControlResult);
    const int started = counter(kDvr, "preview");
    const DeviceInfo wrong = device(kDvr, QStringLiteral("not-it"));
    dialog.setDeviceInfo(wrong);
    // The login is needed both for reading channels and for playing, yet the failure is reported
    // once.
    QCOMPARE(rows.count(), 1);
    const QList<QVariant> row = rows.first();
    QCOMPARE(row.at(0).toString(), wrong.ip);
    QCOMPARE(row.at(1).toInt(), wrong.port);
    // After address and port come four numbers. The first is 3 for this refused login and 9 for
    // the failed live view in failedLiveViewClosesItsLogin; the last is the library's error code.
    QCOMPARE(row.at(2).toInt(), 3);
    QCOMPARE(row.at(3).toInt(), -1);
    QCOMPARE(row.at(4).toInt(), -1);
    QCOMPARE(row.at(5).toInt(), int(OVRIN_ERROR_WRONG_PASSWORD));
    QVERIFY(!dialog.resultWidget()->isPreviewShown());
    // The device was never asked for a live view.
    QCOMPARE(counter(kDvr, "preview"), started);
    QCOMPARE(sessions(kDvr), 0);
    resetLogins(kDvr);
}

void TestDevicelistPreviewView::failedLiveViewClosesItsLogin()
{
    PreviewResultWidget area;
    QSignalSpy rows(&area, &PreviewResultWidget::signalChannelControlResult);
    PreviewChannelInfo channel;
    channel.deviceInfo = device(kDvr);
    channel.channelNo = 9; // the device has four
    // The login succeeds and only the live view is refused, so there is a session to give back;
    // the count of 0 below shows that this happened.
    area.startPreview(channel);
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.first().at(2).toInt(), 9);
    QCOMPARE(rows.first().at(4).toInt(), 9);
    QCOMPARE(rows.first().at(5).toInt(), int(OVRIN_ERROR_CHANNEL));
    QVERIFY(!area.isPreviewShown());
    QCOMPARE(sessions(kDvr), 0);
    QVERIFY(!area.previewWidget()->isPlaying());
    // Stopping after a failed start adds no second row.
    area.stopPreview();
    QCOMPARE(rows.count(), 1);
}

void TestDevicelistPreviewView::overLongTextsRefused()
{
    const QString longName(64, QLatin1Char('u'));
    const QString longPassword = QString(63, QLatin1Char('p')) + QChar(0x00E9); // 65 bytes in UTF-8
    // Each pass makes one text too long and keeps the other correct, so the refusal can only come
    // from the long one.
    for (const auto &[user, password] : {std::make_pair(longName, QString::fromLatin1(kPassword)),
                                         std::make_pair(QString::fromLatin1(kUser), longPassword)}) {
        PreviewWidget surface;
        QSignalSpy rows(&surface, &PreviewWidget::signalChannelControlResult);
        PreviewChannelInfo channel;
        channel.deviceInfo = device(kDvr);
        channel.deviceInfo.userName = user;
        channel.deviceInfo.password = password;
        channel.channelNo = 1;
        QVERIFY(!surface.startPreview(channel));
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.first().at(2).toInt(), 9);
        QCOMPARE(rows.first().at(5).toInt(), int(OVRIN_ERROR_PARAMETER));
        // No refused login was counted at the device, which shows that the text was turned down
        // before it got there.
        QCOMPARE(failedLogins(kDvr), 0);
    }
    // A 63-byte password still fits: the device sees the login and refuses it.
    PreviewWidget surface;
    PreviewChannelInfo channel;
    channel.deviceInfo = device(kDvr);
    channel.deviceInfo.password = QString(63, QLatin1Char('p'));
    channel.channelNo = 1;
    QVERIFY(!surface.startPreview(channel));
    // One refused login at the device marks the limit from the other side: 63 bytes are sent,
    // while the 64-byte name above was not.
    QCOMPARE(failedLogins(kDvr), 1);
    resetLogins(kDvr);
}

void TestDevicelistPreviewView::deviceWithoutChannels()
{
    PreviewDialog dialog;
    QSignalSpy rows(&dialog, &PreviewDialog::signalChannelControlResult);
    const int started = counter(kNoChannels, "preview");
    // An empty channel list is not an error: nothing is reported or played, and the login used to
    // read the channels is closed again.
    dialog.setDeviceInfo(device(kNoChannels));
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("channelComboBox"))->count(), 0);
    QCOMPARE(rows.count(), 0);
    QCOMPARE(counter(kNoChannels, "preview"), started);
    QCOMPARE(sessions(kNoChannels), 0);
}

void TestDevicelistPreviewView::destroyedWidgetReleasesLogin()
{
    {
        // The inner block destroys the dialog while it is playing, with no click or close call, so
        // the logout has to come from destruction itself.
        PreviewDialog dialog;
        dialog.setDeviceInfo(device(kDvr));
        QCOMPARE(sessions(kDvr), 1);
    }
    QCOMPARE(sessions(kDvr), 0);
}

// Calls the library directly, without the widgets, so that the window can be deleted while the
// live view still runs.
void TestDevicelistPreviewView::windowGoneBeforeStop()
{
    const DeviceInfo dvr = device(kDvr);
    const int userId = OVRIN_Login_V30(kDvr, uint16_t(dvr.port), kUser, kPassword, nullptr);
    QVERIFY(userId >= 0);
    auto *window = new QWidget;
    window->resize(320, 180);
    OVRIN_PREVIEWINFO info{};
    info.channel = 2;
    // winId creates the native window even though the widget is never shown. The library receives
    // only a number, so it gets no notice from Qt when the widget is deleted.
    info.playWindow = static_cast<uintptr_t>(window->winId());
    const int handle = OVRIN_RealPlay_V40(userId, &info, nullptr, nullptr);
    QVERIFY(handle >= 0);
    const int frames = counter(kDvr, "preview-frame");
    QTRY_VERIFY_WITH_TIMEOUT(counter(kDvr, "preview-frame") >= frames + 1, 5000);
    // The caller's window goes first; frames still on their way find no surface.
    delete window;
    // Still counted from the first reading: the device has to go on sending after the window has
    // gone.
    QTRY_VERIFY_WITH_TIMEOUT(counter(kDvr, "preview-frame") >= frames + 3, 5000);
    QVERIFY(OVRIN_StopRealPlay(handle));
    // The first stop uses up the handle, so a second one must fail.
    QVERIFY(!OVRIN_StopRealPlay(handle));
    QVERIFY(OVRIN_Logout(userId));
    const int stopped = counter(kDvr, "preview-frame");
    // An unchanged count after this pause shows that the stream itself has ended, not just that
    // the handle was given up.
    QTest::qWait(600);
    QCOMPARE(counter(kDvr, "preview-frame"), stopped);
    QCOMPARE(sessions(kDvr), 0);
}

void TestDevicelistPreviewView::channelView()
{
    const DeviceInfo recorder = device(kRecorder);
    QVector<PreviewChannelInfo> list;
    for (int i = 0; i < 3; ++i) {
        PreviewChannelInfo channel;
        channel.deviceInfo = recorder;
        // This is the channel's own address, distinct from deviceInfo, which names the recorder to
        // log in to. The entries get channels 33, 34 and 35, and only the last is offline.
        channel.ipAddress = QStringLiteral("127.0.42.%1").arg(i + 1);
        channel.port = 8000 + i;
        channel.online = i < 2;
        channel.channelNo = 33 + i;
        list << channel;
    }
    ShowChannelDevDialog dialog;
    QSignalSpy closed(&dialog, &ShowChannelDevDialog::signalCloseWindow);
    dialog.setDeviceInfo(recorder);
    // Read before setChannelInfos, because that call already starts a live view.
    const int started = counter(kRecorder, "preview");
    dialog.setChannelInfos(list);
    ChannelListModel *model = dialog.channelModel();
    QCOMPARE(model->rowCount(), 3);
    QStringList states;
    for (int row = 0; row < 3; ++row) {
        states << model->index(row, ChannelListModel::StatusColumn).data().toString();
        QCOMPARE(model->index(row, ChannelListModel::OperationColumn).data(kalui::PixmapTextRole1).toString(),
                 QStringLiteral("Preview"));
        // All three rows carry the text, but only the two online ones have a button image.
        QCOMPARE(!model->index(row, ChannelListModel::OperationColumn).data(kalui::PixmapButtonRole1).isNull(),
                 row < 2);
        QCOMPARE(model->channelInfoAt(row).ipAddress, list.at(row).ipAddress);
        QCOMPARE(model->channelInfoAt(row).channelNo, list.at(row).channelNo);
        QCOMPARE(model->channelInfoAt(row).deviceInfo.ip, recorder.ip);
    }
    QCOMPARE(states, QStringList({"Online", "Online", "OffLine"}));
    QVERIFY(dialog.channelView()->isColumnHidden(ChannelListModel::TypeColumn));
    QVERIFY(dialog.channelView()->isColumnHidden(ChannelListModel::SoftwareColumn));
    // The first entry plays at once while the list shows.
    QCOMPARE(dialog.currentPage(), 0);
    QCOMPARE(counter(kRecorder, "preview"), started + 1);
    QCOMPARE(sessions(kRecorder), 1);

    // onViewClicked gets indexes of the model attached to the view, so they are taken from there
    // and not from channelModel.
    QAbstractItemModel *shown = dialog.channelView()->model();
    // Each of these two clicks meets only half of the condition: the button role in the wrong
    // column, then the right column with no hit. The page must not change.
    dialog.onViewClicked(shown->index(1, ChannelListModel::IpColumn), kalui::PixmapButtonRole1);
    dialog.onViewClicked(shown->index(1, ChannelListModel::OperationColumn), kalui::NoneHitRole);
    QCOMPARE(dialog.currentPage(), 0);
    dialog.onViewClicked(shown->index(1, ChannelListModel::OperationColumn), kalui::PixmapButtonRole1);
    QCOMPARE(dialog.currentPage(), 1);
    // The clicked channel replaces the one playing beside the list, so there are two starts but
    // one session.
    QCOMPARE(counter(kRecorder, "preview"), started + 2);
    QCOMPARE(sessions(kRecorder), 1);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("backBtn"))->isVisibleTo(&dialog));

    dialog.onBackToChannelListPage();
    QCOMPARE(dialog.currentPage(), 0);
    // Going back ends the live view and does not restart the first entry.
    QCOMPARE(sessions(kRecorder), 0);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("closeBtn"))->isVisibleTo(&dialog));

    // A failing channel shows the failure page and reports nothing.
    PreviewChannelInfo missing = list.first();
    // The copied login data are still correct, so only the channel number can make this fail.
    missing.channelNo = 60;
    dialog.showPreview(missing);
    QVERIFY(!dialog.resultWidget()->isPreviewShown());
    QCOMPARE(sessions(kRecorder), 0);

    // Setting the list again starts the first entry again, which gives onClosePreview a running
    // view to end.
    dialog.setChannelInfos(list);
    QCOMPARE(sessions(kRecorder), 1);
    dialog.onClosePreview();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(sessions(kRecorder), 0);

    // An empty list removes the old rows and has no first entry to play, so no login is made.
    dialog.setChannelInfos({});
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(sessions(kRecorder), 0);
}

// Supplies main with the application object the widgets need. The include after it is required
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDevicelistPreviewView)
#include "tst_devicelist_preview_view.moc"
