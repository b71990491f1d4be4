// The device reads a command waits for before it shows its panel: the common CGI state behind the CGI panel, a
// recorder's channels behind its row button and the preview's channel count. Each keeps its result and runs on
// a worker: the window keeps turning while a device that never answers holds its connect time-out.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"
#include "Common/Device/DeviceResult.h"
#include "Ovrin.h"
#include "SimulatorFixture.h"

#include "controller/BatchControl/CgiSettingInfo.h"
#include "ui/BaseWidget/PreviewDialog/PreviewDialog.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"

#include "kalui/ItemDataRole.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <netinet/in.h>
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace CorvexPlugin;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Reads-Pass1";
const char *const kSilentAddress = LoopbackSubnet::text(9);

// A port that takes no connection and refuses none: its one-place queue is full, so the kernel drops every
// further connect request and the caller waits for its time-out, as with a device that has gone off the network.
class SilentPort
{
public:
    SilentPort()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, kSilentAddress, &address.sin_addr);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_listener, 0) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_filler < 0 || ::connect(m_filler, reinterpret_cast<sockaddr *>(&address), length) != 0)
            m_port = 0;
    }
    ~SilentPort()
    {
        for (int fd : {m_filler, m_listener})
            if (fd >= 0)
                ::close(fd);
    }
    int port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    int m_port = 0;
};

// Notes whether the event loop turned at least once after `ms`.
class TurnProbe
{
public:
    explicit TurnProbe(int ms)
    {
        QTimer::singleShot(ms, &m_context, [this] { m_turned = true; });
    }
    bool turned() const { return m_turned; }

private:
    QObject m_context;
    bool m_turned = false;
};

} // namespace

class TestPageDevicereads : public QObject, public FleetFixture
{
    Q_OBJECT

private:
    SilentPort m_silentPort;
    DeviceInfo m_camera;
    DeviceInfo m_recorder;
    DeviceInfo m_dvr;
    DeviceInfo m_silent;

    DeviceInfo record(const char *address)
    {
        DeviceInfo info;
        info.ip = QString::fromLatin1(address);
        info.port = m_simulator.device(address)->sdkPort();
        info.userName = QString::fromLatin1(kUser);
        info.password = QString::fromLatin1(kPassword);
        return info;
    }
    void tickOnly(const QVector<DeviceInfo> &devices) { PageFixture::tickOnly(m_page.get(), devices); }
    QModelIndex channelButton(const DeviceInfo &device)
    {
        // The view's own index of the row's channel cell, as a click on the button hands it over.
        DeviceFilterProxyModel *view = m_page->searchProxy();
        for (int row = 0; row < view->rowCount(); ++row) {
            const QModelIndex index = view->index(row, DeviceListModel::ChannelColumn);
            if (view->index(row, DeviceListModel::IpColumn).data().toString() == device.ip)
                return index;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_silentPort.port() > 0);
        FleetOptions options;
        options.host = FleetOptions::Host::Page;
        options.rows = FleetOptions::Rows::None;
        options.kinds = {"camera", "recorder", "dvr"};
        options.environment = {{"CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "1000"}};
        options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
            fleet[1].ipChannels = 8;
            fleet[1].ipChannelsUsed = 3;
            fleet[2].analogChannels = 4;
        };
        QVERIFY2(startFleet({LoopbackSubnet::address(1), LoopbackSubnet::address(2), LoopbackSubnet::address(3)},
                            QLatin1String(kPassword), options),
                 qPrintable(m_fleetError));
        m_camera = record(LoopbackSubnet::text(1));
        m_recorder = record(LoopbackSubnet::text(2));
        m_dvr = record(LoopbackSubnet::text(3));
        m_silent = m_camera;
        m_silent.ip = QString::fromLatin1(kSilentAddress);
        m_silent.port = m_silentPort.port();
        m_silent.offlineAdd = true;
        m_page->importDevice({m_camera, m_recorder, m_dvr});
        m_page->importDevice({m_silent});
        QTRY_COMPARE(m_page->deviceModel()->rowCount(), 4);
    }
    void cleanupTestCase() { stopFleet(); }

    void enableStateKeepsItsAnswerAndTheWindowTurning()
    {
        tickOnly({m_camera});
        m_page->cgiConfig(CgiSettingInfo{true, 0});
        QCOMPARE(m_page->getEnableState(1), 2);
        // The silent device counts as off; the window turns while its connect waits.
        tickOnly({m_camera, m_silent});
        TurnProbe probe(200);
        QCOMPARE(m_page->getEnableState(1), 1);
        QVERIFY(probe.turned());
        tickOnly({m_silent});
        QCOMPARE(m_page->getEnableState(1), 0);
    }

    void channelButtonListsTheRecordersChannels()
    {
        QSignalSpy views(m_page.get(), &CorvexWidget::signalViewClicked);
        QSignalSpy panels(m_page.get(), &CorvexWidget::signalOperateBtnClickedShowDlg);
        m_page->onViewClicked(channelButton(m_recorder), kalui::PixmapButtonRole1);
        QCOMPARE(views.count(), 1);
        QCOMPARE(views.first().at(0).toInt(), 3);
        QCOMPARE(panels.count(), 0);
        const QVector<PreviewChannelInfo> channels = m_page->getPreviewChannelInfos();
        QCOMPARE(channels.size(), 3);
        for (const PreviewChannelInfo &channel : channels)
            QCOMPARE(channel.deviceInfo.ip, m_recorder.ip);

        // A recorder, added while it answered, that has gone silent: no channel, so the panel to add cameras
        // opens, after turns of the window.
        DeviceInfo silentRecorder = m_silent;
        silentRecorder.online = true;
        silentRecorder.recorderType = 2;
        m_page->deviceModel()->updateDevice(silentRecorder);
        TurnProbe probe(200);
        m_page->onViewClicked(channelButton(m_silent), kalui::PixmapButtonRole1);
        QVERIFY(probe.turned());
        QCOMPARE(views.count(), 1);
        QCOMPARE(panels.count(), 1);
        QVERIFY(m_page->getPreviewChannelInfos().isEmpty());
    }

    void previewReadsTheChannelCount()
    {
        PreviewDialog preview;
        QSignalSpy results(&preview, &PreviewDialog::signalChannelControlResult);
        preview.setDeviceInfo(m_dvr);
        auto *channels = preview.findChild<QComboBox *>(QStringLiteral("channelComboBox"));
        QVERIFY(channels);
        QCOMPARE(channels->count(), 4);
        preview.onCloseButtonClicked();

        TurnProbe probe(200);
        preview.setDeviceInfo(m_silent);
        QVERIFY(probe.turned());
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(2).toInt(), int(KindLoginFailed));
    }
};

QTEST_MAIN(TestPageDevicereads)
#include "tst_page_devicereads.moc"
