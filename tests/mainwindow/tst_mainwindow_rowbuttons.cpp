// The device table's row buttons in the window against simulated devices: "Log in net" opens the web port the device
// reports (80 when it cannot be asked), and a recorder's channel list shows each IP channel on line or off line as
// the recorder reports it; Preview names the device it was opened on, also when the device cannot be opened.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"
#include "WindowControls.h"

#include "ui/BaseWidget/PreviewDialog/PreviewDialog.h"
#include "ui/BaseWidget/PreviewDialog/PreviewResultWidget.h"
#include "ui/BaseWidget/ShowChannelDevDialog/ChannelListModel.h"
#include "ui/BaseWidget/ShowChannelDevDialog/ShowChannelDevDialog.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/MainWindow.h"

#include "kalui/ItemDataRole.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Rows-Pass12";
const char *const kCamera = LoopbackSubnet::text(1);
const char *const kRefusing = LoopbackSubnet::text(2); // stored with a wrong password: refuses every login
const char *const kRecorder = LoopbackSubnet::text(3); // three IP channels, the last one off line

} // namespace

class TestMainwindowRowbuttons : public QObject, public FleetFixture
{
    Q_OBJECT

public slots:
    // Stands for the desktop's browser.
    void openUrl(const QUrl &url) { m_opened << url.toString(); }

private:
    QStringList m_opened;

    QModelIndex cell(const char *address, int column)
    {
        DeviceFilterProxyModel *view = page()->searchProxy();
        for (int row = 0; row < view->rowCount(); ++row) {
            if (view->index(row, DeviceListModel::IpColumn).data().toString() == QLatin1String(address))
                return view->index(row, column);
        }
        return QModelIndex();
    }
    bool settled() const { return m_window->panelAnimation()->state() == QAbstractAnimation::Stopped; }

private slots:
    void initTestCase()
    {
        FleetOptions options;
        options.kinds = {"camera", "camera", "recorder"};
        options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
            fleet.back().ipChannels = 8;
            fleet.back().ipChannelsUsed = 3;
            fleet.back().ipChannelsOffline = 1;
        };
        options.beforeHost = [this] { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl"); };
        QVERIFY2(startFleet({kCamera, kRefusing, kRecorder}, QLatin1String(kPassword), options),
                 qPrintable(m_fleetError));
        // Stored with a password the device no longer takes.
        DeviceInfo refusing = page()->deviceModel()->deviceInfoAt(
            page()->findDeviceRow(QLatin1String(kRefusing), m_simulator.device(kRefusing)->sdkPort()));
        refusing.password = QStringLiteral("Not-The-One1");
        page()->deviceModel()->updateDevice(refusing);
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        stopFleet();
    }

    void logInNetOpensTheReportedWebPort_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port"); // 0: the device's own web port
        QTest::newRow("answers") << QString::fromLatin1(kCamera) << 0;
        QTest::newRow("refuses the login") << QString::fromLatin1(kRefusing) << 80;
    }
    void logInNetOpensTheReportedWebPort()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        const QByteArray latin = address.toLatin1();
        const int webPort = m_simulator.device(latin.constData())->httpPort();
        QVERIFY(webPort != 0 && webPort != 80);
        const QModelIndex button = cell(latin.constData(), DeviceListModel::OperationColumn);
        QVERIFY(button.isValid());
        QVERIFY(!button.data(kalui::PixmapButtonRole4).isNull());
        m_opened.clear();
        page()->onViewClicked(button, kalui::PixmapButtonRole4);
        QCOMPARE(m_opened, QStringList{QStringLiteral("http://%1:%2").arg(address).arg(port ? port : webPort)});
    }

    void channelListShowsTheRecordersOnLineState()
    {
        const QModelIndex button = cell(kRecorder, DeviceListModel::ChannelColumn);
        QVERIFY(button.isValid());
        page()->onViewClicked(button, kalui::PixmapButtonRole1);
        auto *panel = m_window->findChild<ShowChannelDevDialog *>();
        QVERIFY(panel && panel->isVisible());
        QTRY_VERIFY(settled());
        ChannelListModel *channels = panel->channelModel();
        QCOMPARE(channels->rowCount(), 3);
        QStringList states;
        for (int row = 0; row < channels->rowCount(); ++row)
            states << channels->index(row, ChannelListModel::StatusColumn).data().toString();
        QCOMPARE(states, QStringList({"Online", "Online", "OffLine"}));
        // Only the channels on line offer their live view.
        for (int row = 0; row < channels->rowCount(); ++row)
            QCOMPARE(!channels->index(row, ChannelListModel::OperationColumn).data(kalui::PixmapButtonRole1).isNull(),
                     row < 2);
        m_window->onCancelButtonClicked();
        QTRY_VERIFY(settled() && !m_window->isBusy());
    }

    // The row's Preview button, on a device that plays and then on ones that cannot be opened: the panel's address
    // line always names the device it was opened on, and a failed one offers no channel of the one before.
    void previewShowsTheOpenedDevicesAddress()
    {
        auto *preview = m_window->findChild<PreviewDialog *>();
        QVERIFY(preview);
        auto *address = preview->findChild<QLabel *>(QStringLiteral("ipAdressLabel"));
        auto *channels = preview->findChild<QComboBox *>(QStringLiteral("channelComboBox"));
        QVERIFY(address && channels);
        std::string error;
        // The recorder stops answering after its row showed it on line.
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, kRecorder, R"({"offline": true})", error), error.c_str());
        const struct
        {
            const char *device;
            bool plays;
        } opened[] = {{kCamera, true}, {kRecorder, false}, {kCamera, true}, {kRefusing, false}};
        for (const auto &open : opened) {
            QString why;
            QVERIFY2(WindowControls::clickRowButton(page(), QLatin1String(open.device),
                                                    DeviceListModel::OperationColumn, kalui::PixmapButtonRole3, &why),
                     qPrintable(why));
            QTRY_VERIFY(preview->isVisible() && settled());
            QCOMPARE(address->text(), QLatin1String(open.device));
            QVERIFY(address->isVisible());
            QCOMPARE(preview->resultWidget()->isPreviewShown(), open.plays);
            QCOMPARE(channels->count() > 0, open.plays);
            QTest::mouseClick(preview->findChild<QAbstractButton *>(QStringLiteral("backBtn")), Qt::LeftButton);
            QTRY_VERIFY(settled() && preview->isHidden() && !m_window->isBusy());
        }
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, kRecorder, R"({"offline": false})", error), error.c_str());
    }
};

QTEST_MAIN(TestMainwindowRowbuttons)
#include "tst_mainwindow_rowbuttons.moc"
