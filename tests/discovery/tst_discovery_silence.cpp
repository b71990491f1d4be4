// The real window while an impostor contests a device that falls silent, and right after Refresh. The impostor,
// written from the protocol alone, announces the device's serial with its own key (under a MAC of its own or the
// device's): the device's silence leaves it refused for as long as the impostor sends, and an impostor that answers
// the inquiry after Refresh before the device does wins no activation clicked the moment its row shows.
#include "DiscoveryWindowDriver.h"
#include "FleetFixture.h"
#include "LoopbackSubnets.h"
#include "QuarnDevicePeer.h"
#include "TestTime.h"

#include "controller/QuarnHandler/QuarnOperateInfo.h"

#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

const char kSerial[] = "QS780010";
const char kMac[] = "02:ab:cd:78:00:10";
const char kMacOneLower[] = "02:ab:cd:78:00:0f";
const char kPassword[] = "Abcd12345";
const char kAnotherAnswers[] = "Another device on the network answers for this one with another key. Check the network "
                               "for a copy of this device, then press Refresh.";
constexpr int kOfflineMs = 1500;

QUARN_DEVICE_INFO_V40 deviceRecord(const char *mac)
{
    QUARN_DEVICE_INFO_V40 record{};
    std::snprintf(record.serialNumber, sizeof(record.serialNumber), "%s", kSerial);
    std::snprintf(record.macAddress, sizeof(record.macAddress), "%s", mac);
    std::snprintf(record.ipv4Address, sizeof(record.ipv4Address), "127.0.0.1");
    std::snprintf(record.description, sizeof(record.description), "Camera");
    record.port = 8000;
    record.notActivated = 1;
    return record;
}

} // namespace

class TestDiscoverySilence : public QObject, public FleetFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { stopFleet(); }
    void init();
    void contestedDeviceStaysRefusedThroughItsSilence_data();
    void contestedDeviceStaysRefusedThroughItsSilence();
    void quickerAnswerAfterRefreshWinsNothing_data();
    void quickerAnswerAfterRefreshWinsNothing();

private:
    QuarnFuncModel *model() const { return m_window->quarnFuncWidget()->model(); }
    void clickRefresh();
    // The impostor announces every 150 ms for this long.
    bool keepSpeaking(int ms);
    // The activation of the row through the tool bar is refused because another device answers, and reaches nobody.
    void activationIsRefused(const QString &mac);

    std::unique_ptr<QuarnDevicePeer> m_real;
    std::unique_ptr<QuarnDevicePeer> m_fake;
    QStringList m_tips;
    int m_answer = 1;
};

void TestDiscoverySilence::initTestCase()
{
    registerQuarnOperateInfoMetaType();
    PageFixture::answerDialogsKeepingTexts(&m_answer, &m_tips);
    FleetOptions options;
    options.rows = FleetOptions::Rows::None;
    options.discovery = true;
    options.answerDialogs = false;
    options.environment = {{"CORVEX_QUARN_TIMEOUT_MS", QByteArray::number(TestTime::bound(2000))}};
    options.beforeHost = [this] {
        qputenv("CORVEX_QUARN_INQUIRY_MS", "300");
        qputenv("CORVEX_QUARN_OFFLINE_MS", QByteArray::number(kOfflineMs));
        qputenv("CORVEX_QUARN_SPREAD_MS", "1000");
        m_real = std::make_unique<QuarnDevicePeer>(deviceRecord(kMac));
        m_fake = std::make_unique<QuarnDevicePeer>(deviceRecord(kMac));
        for (QuarnDevicePeer *peer : {m_real.get(), m_fake.get()}) {
            if (peer->open())
                qputenv("CORVEX_QUARN_TARGETS", qgetenv("CORVEX_QUARN_TARGETS") + "," + peer->target().c_str());
        }
    };
    QVERIFY2(startFleet({LoopbackSubnet::address(1)}, QStringLiteral("Start12345"), options), qPrintable(m_fleetError));
    QVERIFY(QTest::qWaitFor([this] { return m_real->knowsLibrary() && m_fake->knowsLibrary(); },
                            int(TestTime::bound(10000))));
}

void TestDiscoverySilence::init()
{
    m_real->answerInquiries(false);
    m_fake->answerInquiries(false);
}

void TestDiscoverySilence::clickRefresh()
{
    BaseConfigButon *refresh = m_window->quarnFuncWidget()->toolBar()->button(QuarnOperateType::Refresh);
    QVERIFY(refresh && refresh->isEnabled());
    QTest::mouseClick(refresh, Qt::LeftButton);
}

bool TestDiscoverySilence::keepSpeaking(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (!m_fake->announce())
            return false;
        QTest::qWait(150);
    }
    return true;
}

void TestDiscoverySilence::activationIsRefused(const QString &mac)
{
    const int realRequests = m_real->requests();
    const int fakeRequests = m_fake->requests();
    const QString address = QStringLiteral("127.0.0.1");
    const int reasons = DiscoveryWindowDriver::errorRows(m_window.get(), address, QLatin1String(kAnotherAnswers));
    const QString tip = DiscoveryWindowDriver::activateFromToolBar(m_window.get(), mac, QLatin1String(kPassword),
                                                                   m_tips);
    QVERIFY2(tip.contains(QLatin1String("Activation finished: 0 succeeded, 1 failed.")), qPrintable(tip));
    QCOMPARE(DiscoveryWindowDriver::errorRows(m_window.get(), address, QLatin1String(kAnotherAnswers)), reasons + 1);
    QCOMPARE(m_fake->requests(), fakeRequests);
    QCOMPARE(m_real->requests(), realRequests);
    const QModelIndex state = model()->index(model()->rowOf(mac), QuarnFuncModel::ActivateColumn);
    QVERIFY(state.data().toString() != QLatin1String("Activated"));
}

void TestDiscoverySilence::contestedDeviceStaysRefusedThroughItsSilence_data()
{
    QTest::addColumn<QString>("impostorMac");
    QTest::newRow("impostor under a MAC of its own") << QString::fromLatin1(kMacOneLower);
    QTest::newRow("impostor under the device's MAC") << QString::fromLatin1(kMac);
}

// The device is listed and answers every inquiry; the impostor announces its serial with another key. The device
// then falls silent (the user power-cycles it) for longer than the offline time while the impostor goes on: its row
// leaves, and the row that shows the serial now is the impostor's. Activating that row is refused.
void TestDiscoverySilence::contestedDeviceStaysRefusedThroughItsSilence()
{
    QFETCH(QString, impostorMac);
    m_fake->setRecord(deviceRecord(impostorMac.toLatin1().constData()));
    m_real->answerInquiries(true);
    clickRefresh();
    QTRY_VERIFY_WITH_TIMEOUT(model()->rowOf(QLatin1String(kMac)) >= 0, int(TestTime::bound(10000)));
    QVERIFY(keepSpeaking(600));
    QVERIFY(model()->rowOf(impostorMac) >= 0);

    m_real->answerInquiries(false);
    QVERIFY(keepSpeaking(2 * kOfflineMs));
    // The device's row has gone; the row of the serial is the impostor's (under the device's MAC, listed anew).
    QVERIFY(impostorMac == QLatin1String(kMac) || model()->rowOf(QLatin1String(kMac)) < 0);
    QVERIFY(model()->rowOf(impostorMac) >= 0);
    QCOMPARE(model()->text(model()->rowOf(impostorMac), QuarnFuncModel::SerialColumn), QLatin1String(kSerial));
    activationIsRefused(impostorMac);
}

void TestDiscoverySilence::quickerAnswerAfterRefreshWinsNothing_data()
{
    QTest::addColumn<QString>("impostorMac");
    QTest::newRow("impostor under a MAC of its own") << QString::fromLatin1(kMacOneLower);
    QTest::newRow("impostor under the device's MAC") << QString::fromLatin1(kMac);
}

// After Refresh the impostor answers the inquiry at once, the device 400 ms later (within its spread of 1000). The
// user activates the serial's row the moment it shows, when only the impostor has answered: refused.
void TestDiscoverySilence::quickerAnswerAfterRefreshWinsNothing()
{
    QFETCH(QString, impostorMac);
    m_fake->setRecord(deviceRecord(impostorMac.toLatin1().constData()));
    m_real->answerInquiriesAfter(400);
    m_fake->answerInquiries(true);
    clickRefresh();
    QVERIFY(QTest::qWaitFor([&] { return model()->rowOf(impostorMac) >= 0; }, int(TestTime::bound(10000))));
    activationIsRefused(impostorMac);
}

QTEST_MAIN(TestDiscoverySilence)
#include "tst_discovery_silence.moc"
