// The discovery page against a hostile peer on loopback, through the library: refreshes in the middle of a flood,
// a device flipping its acceptance value back and forth while others come, the same at the list's bound. Once a
// marker device shows that every earlier report has been dealt with, the rows are exactly what the library knows:
// goodbyes of every device leave no row, and announces of every device list each one once. One serial under two MACs
// is two devices to both.
#include "PageFixture.h"
#include "QuarnFloodPeer.h"
#include "TestTime.h"

#include "controller/QuarnCommon/QuarnDeviceCache.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/Common/DeviceList/MutilColumnFilterProxyModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/Tips/TipMessageItem.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <cstring>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace CorvexPlugin;

class TestDiscoveryHostilePeer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void refreshesDuringAFloodLeaveNoGhostAndMissNoDevice();
    void flippingAcceptanceEndsAsItsLastRecord_data();
    void flippingAcceptanceEndsAsItsLastRecord();
    void oneSerialUnderTwoMacsIsTwoRows();

private:
    static constexpr int kMarker = 900000;
    QuarnFuncModel *model() const { return m_page->model(); }
    static QString mac(int i) { return QString::fromStdString(QuarnFloodPeer::macOf(i)); }
    int row(int i) const { return model()->rowOf(mac(i)); }
    QString serialAt(int i) const { return model()->text(row(i), QuarnFuncModel::SerialColumn); }
    // A device reported after everything sent before it: once its row shows `serial`, all before it have reached the
    // page, and once every cached record has its row and no row is left without one, the passes have run.
    void waitForMarker(const char *serial)
    {
        QUARN_DEVICE_INFO_V40 marker = QuarnFloodPeer::device(kMarker);
        std::strcpy(marker.serialNumber, serial);
        QVERIFY(m_peer.announce(marker));
        QTRY_VERIFY_WITH_TIMEOUT(row(kMarker) >= 0 && serialAt(kMarker) == QLatin1String(serial) && settled(),
                                 TestTime::bound(20000));
    }
    void waitForMarkerGone()
    {
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(kMarker), true));
        QTRY_VERIFY_WITH_TIMEOUT(row(kMarker) == -1 && settled(), TestTime::bound(20000));
    }
    bool settled() const
    {
        if (model()->rowCount() != m_page->deviceCache()->size())
            return false;
        for (int r = 0; r < model()->rowCount(); ++r) {
            if (!m_page->deviceCache()->containsMac(model()->macKey(r)))
                return false;
        }
        return true;
    }
    // Goodbyes of devices [0, count): no row and no record may stay. Then announces of them all: each listed once.
    void checkAgainstTheLibrary(int count);
    void checkNumbering()
    {
        for (int r = 0; r < model()->rowCount(); ++r)
            QCOMPARE(model()->text(r, QuarnFuncModel::IdColumn), QString::asprintf("%03d", r + 1));
        QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: %1").arg(model()->rowCount()));
    }
    void restartDiscovery()
    {
        // Inquiries of refreshes, from the socket about to close.
        while (m_peer.waitForInquiry(20)) { }
        m_page->stop();
        QVERIFY(m_page->start());
        QVERIFY(m_peer.waitForInquiry(int(TestTime::bound(5000))));
    }

    TestProgramFolder m_home;
    QuarnFloodPeer m_peer;
    std::unique_ptr<QuarnFuncWidget> m_page;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
    std::unique_ptr<QAbstractItemModelTester> m_proxyTester;
};

void TestDiscoveryHostilePeer::initTestCase()
{
    QVERIFY(PageFixture::prepareHome(m_home));
    QVERIFY(m_peer.open());
    qputenv("CORVEX_QUARN_TARGETS", ("127.0.0.1:" + std::to_string(m_peer.port())).c_str());
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "600000");
    qputenv("CORVEX_QUARN_OFFLINE_MS", "6000000");
    m_page = std::make_unique<QuarnFuncWidget>();
    m_page->resize(1400, 600);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_modelTester = std::make_unique<QAbstractItemModelTester>(model(),
                                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_proxyTester = std::make_unique<QAbstractItemModelTester>(m_page->proxyModel(),
                                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(m_page->start());
    QVERIFY(m_peer.waitForInquiry(int(TestTime::bound(5000))));
}

void TestDiscoveryHostilePeer::cleanupTestCase()
{
    m_page->stop();
    m_proxyTester.reset();
    m_modelTester.reset();
    m_page.reset();
}

void TestDiscoveryHostilePeer::checkAgainstTheLibrary(int count)
{
    for (int i = 0; i < count; ++i)
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(i), true));
    waitForMarkerGone();
    QStringList ghosts;
    for (int r = 0; r < model()->rowCount(); ++r)
        ghosts << model()->macKey(r);
    QCOMPARE(ghosts, QStringList());
    QCOMPARE(m_page->deviceCache()->size(), 0);
    checkNumbering();

    for (int i = 0; i < count; ++i)
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(i)));
    waitForMarker("AFTER-ANNOUNCES");
    QCOMPARE(model()->rowCount(), count + 1);
    for (int i = 0; i < count; ++i)
        QVERIFY2(row(i) >= 0, qPrintable(mac(i)));
    checkNumbering();
}

// 3,000 devices announce themselves in ten parts, each sent by four threads at once, faster than the library takes
// them in; the page refreshes once half of a part is sent, while the library is taking that part's announces in,
// and it has dealt with all of them before the next part.
void TestDiscoveryHostilePeer::refreshesDuringAFloodLeaveNoGhostAndMissNoDevice()
{
    constexpr int kFlood = 3000;
    constexpr int kParts = 10;
    constexpr int kSenders = 4;
    constexpr int kPerSender = kFlood / kParts / kSenders;
    const auto changed = [](int i) {
        QUARN_DEVICE_INFO_V40 record = QuarnFloodPeer::device(i);
        std::snprintf(record.serialNumber, sizeof(record.serialNumber), "AGAIN%06d", i);
        return record;
    };
    for (int part = 0; part < kParts; ++part) {
        std::atomic<int> sent{0};
        std::vector<std::thread> senders;
        for (int s = 0; s < kSenders; ++s) {
            const int first = (part * kSenders + s) * kPerSender;
            senders.emplace_back([this, first, &sent] {
                for (int i = first; i < first + kPerSender; ++i)
                    sent += m_peer.announce(QuarnFloodPeer::device(i)) ? 1 : 0;
            });
        }
        // While they send: what the page and the library hold of the part after it must agree.
        while (sent < kSenders * kPerSender / 2)
            std::this_thread::yield();
        m_page->onManualUpdate();
        for (std::thread &sender : senders)
            sender.join();
        QCOMPARE(sent.load(), kSenders * kPerSender);
        waitForMarker(qPrintable(QStringLiteral("PART-%1").arg(part)));
    }
    waitForMarker("AFTER-FLOOD");
    QVERIFY(model()->rowCount() < kFlood + 1);
    checkNumbering();

    for (int i = 0; i < kFlood; ++i)
        QVERIFY(m_peer.announce(changed(i)));
    waitForMarker("AFTER-CHANGES");
    QStringList wrong;
    for (int i = 0; i < kFlood; ++i) {
        if (row(i) < 0 || serialAt(i) != QLatin1String(changed(i).serialNumber))
            wrong << QStringLiteral("%1 %2").arg(mac(i), row(i) < 0 ? QStringLiteral("missing") : serialAt(i));
    }
    QCOMPARE(wrong, QStringList());
    QCOMPARE(model()->rowCount(), kFlood + 1);
    checkNumbering();
    checkAgainstTheLibrary(kFlood);
}

void TestDiscoveryHostilePeer::flippingAcceptanceEndsAsItsLastRecord_data()
{
    QTest::addColumn<int>("room"); // devices the library may know beyond those listed; 0: no bound
    QTest::addColumn<int>("lastAcceptance");
    QTest::newRow("no bound, ends taken") << 0 << 0;
    QTest::newRow("no bound, ends refused") << 0 << 2;
    QTest::newRow("at the bound, ends taken") << 1 << 0;
    QTest::newRow("at the bound, ends refused") << 1 << 2;
}

// Device 10 flips between acceptance 0 and 2 (or -1) 300 times, while a new device announces itself after every
// flip. In the end it shows as its last record says, and the rest agree with the library.
void TestDiscoveryHostilePeer::flippingAcceptanceEndsAsItsLastRecord()
{
    QFETCH(int, room);
    QFETCH(int, lastAcceptance);
    constexpr int kFlipper = 10;
    constexpr int kListed = 50;
    constexpr int kFlips = 300;
    m_page->onManualUpdate();
    for (int i = 0; i < kListed; ++i)
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(i)));
    waitForMarker("LISTED");
    QCOMPARE(model()->rowCount(), kListed + 1);
    if (room > 0) {
        qputenv("CORVEX_QUARN_MAX_DEVICES", QByteArray::number(kListed + 1 + room));
        restartDiscovery();
    }
    for (int n = 0; n < kFlips; ++n) {
        QUARN_DEVICE_INFO_V40 flip = QuarnFloodPeer::device(kFlipper);
        std::snprintf(flip.serialNumber, sizeof(flip.serialNumber), "FLIP-%d", n);
        flip.acceptanceValue = n % 2 ? 0 : (n % 4 ? -1 : 2);
        QVERIFY(m_peer.announce(flip));
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(1000 + n)));
        // Paced by the library, so that loopback drops none of them.
        if (n % 20 == 19)
            waitForMarker(qPrintable(QStringLiteral("SYNC-%1").arg(n)));
    }
    QUARN_DEVICE_INFO_V40 last = QuarnFloodPeer::device(kFlipper);
    std::strcpy(last.serialNumber, "FLIP-LAST");
    last.acceptanceValue = lastAcceptance;
    QVERIFY(m_peer.announce(last));
    waitForMarker("FLIPPED");
    int withMac = 0;
    for (int r = 0; r < model()->rowCount(); ++r)
        withMac += model()->macKey(r) == mac(kFlipper);
    if (room == 0) {
        QCOMPARE(withMac, lastAcceptance == 0 ? 1 : 0);
        if (lastAcceptance == 0)
            QCOMPARE(serialAt(kFlipper), QStringLiteral("FLIP-LAST"));
        QCOMPARE(model()->rowCount(), kListed + 1 + kFlips - (lastAcceptance == 0 ? 0 : 1));
    } else {
        QVERIFY(withMac <= 1);
        QCOMPARE(model()->rowCount(), kListed + 1 + room);
        auto *notice = m_page->findChild<TipMessageItem *>(QStringLiteral("deviceLimitNotice"));
        QVERIFY(notice->isVisible());
    }
    checkNumbering();
    // Every device sent, the flipper and the new ones included.
    for (int n = 0; n < kFlips; ++n)
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(1000 + n), true));
    checkAgainstTheLibrary(kListed);
    QCOMPARE(model()->rowCount(), kListed + 1);
    if (room > 0) {
        qunsetenv("CORVEX_QUARN_MAX_DEVICES");
        restartDiscovery();
    }
}

// A second device with the serial of another and its MAC in capitals: the library knows two devices, and so does the
// page; each goes with its own goodbye, whichever comes first.
void TestDiscoveryHostilePeer::oneSerialUnderTwoMacsIsTwoRows()
{
    m_page->onManualUpdate();
    const QUARN_DEVICE_INFO_V40 lower = QuarnFloodPeer::device(20);
    QUARN_DEVICE_INFO_V40 upper = lower;
    const QByteArray capitals = QByteArray(lower.macAddress).toUpper();
    std::strcpy(upper.macAddress, capitals.constData());
    std::strcpy(upper.ipv4Address, "127.0.0.2");
    for (int i = 0; i < 3; ++i) {
        QVERIFY(m_peer.announce(lower));
        QVERIFY(m_peer.announce(upper));
    }
    waitForMarker("TWO-KEYS");
    const int lowerRow = row(20);
    const int upperRow = model()->rowOf(QString::fromLatin1(capitals));
    QVERIFY(lowerRow >= 0 && upperRow >= 0 && lowerRow != upperRow);
    QCOMPARE(model()->rowCount(), 3);
    QCOMPARE(model()->text(upperRow, QuarnFuncModel::SerialColumn), QStringLiteral("FL00000020"));
    QCOMPARE(model()->text(upperRow, QuarnFuncModel::IpColumn), QStringLiteral("127.0.0.2"));
    QVERIFY(m_peer.announce(lower, true));
    waitForMarker("ONE-KEY");
    QCOMPARE(row(20), -1);
    QCOMPARE(model()->text(model()->rowOf(QString::fromLatin1(capitals)), QuarnFuncModel::IpColumn),
             QStringLiteral("127.0.0.2"));
    QVERIFY(m_peer.announce(upper, true));
    checkAgainstTheLibrary(0);
    QCOMPARE(model()->rowCount(), 1);
}

QTEST_MAIN(TestDiscoveryHostilePeer)
#include "tst_discovery_hostile_peer.moc"
