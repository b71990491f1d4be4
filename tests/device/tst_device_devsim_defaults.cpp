// The records the copy area owns and batch tasks also read start from documented defaults derived from the
// device (docs/device-protocol.md): the same device gives the same bytes, every run.

#include "Registry.h"
#include "SimulatorFixture.h"

#include <OvrinCopyRecords.h>

#include <QtTest>

#include <cstring>

namespace {

// 32-bit FNV-1a: each byte is xored in, then the product wraps modulo 2^32. Reading the serial as
// unsigned char keeps bytes above 127 from being sign-extended, which would give another seed.
uint32_t seedOf(const std::string &serial)
{
    uint32_t seed = 2166136261u;
    for (unsigned char c : serial)
        seed = (seed ^ c) * 16777619u;
    return seed;
}

// Copies rather than casts, since the offset into the string need not be aligned for a word. The
// result is in host byte order, and offset + 4 must lie within bytes, so the tests compare the
// size first.
uint32_t wordAt(const std::string &bytes, size_t offset)
{
    uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, 4);
    return word;
}

// A command without a get entry gives an empty string, which the size comparisons of the callers
// then report.
std::string build(uint32_t command, const devsim::DeviceState &device, int channel)
{
    const devsim::CommandSpec *spec = devsim::CommandRegistry::instance().findGet(command);
    return spec ? spec->build(device, channel) : std::string();
}

} // namespace

class TestDeviceDevsimDefaults : public QObject
{
    Q_OBJECT

private slots:
    void documentedDefaults_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::newRow("camera") << "CVX-C2140-N20220100000000CVX";
        QTest::newRow("recorder") << "CVX-N7616-S220220100000001CVX";
        QTest::newRow("short") << "S1";
    }

    void documentedDefaults()
    {
        QFETCH(QString, serial);
        devsim::FleetEntry entry = SimulatorFixture::entry("127.0.9.3", "recorder", {{"admin", "Pass-word1"}});
        entry.serial = serial.toStdString();
        const devsim::DeviceState device(entry);
        const uint32_t s = seedOf(entry.serial);

        const std::string time = build(OVRIN_GET_TIMECFG, device, 0);
        QCOMPARE(time.size(), sizeof(OVRIN_TIMECFG));
        // Days stop at 28 so that the date exists in every month. A seed of 100 gives month 5, day
        // 17, 04:40:00: 100 % 12 is 4, 100 % 28 is 16, 100 % 24 is 4 and 100 % 60 is 40.
        const uint32_t clock[6] = {2026, 1 + s % 12, 1 + s % 28, s % 24, s % 60, 0};
        QCOMPARE(QByteArray(time.data(), int(time.size())),
                 QByteArray(reinterpret_cast<const char *>(clock), sizeof(clock)));

        for (int channel : {1, 2, 33}) {
            const std::string compress = build(OVRIN_GET_COMPRESSCFG, device, channel);
            QCOMPARE(compress.size(), sizeof(OVRIN_COMPRESSCFG));
            QCOMPARE(wordAt(compress, 0), uint32_t(sizeof(OVRIN_COMPRESSCFG)));
            // The explicit length is needed because the first byte is zero, where a plain C string
            // would end.
            QCOMPARE(QByteArray(compress.data() + 4, 4), QByteArray("\x00\x1b\x00\x02", 4));
            QCOMPARE(wordAt(compress, 8), 1024 + s % 4096);
            QCOMPARE(wordAt(compress, 12), 25u);
            QCOMPARE(wordAt(compress, 16), uint32_t(channel));
            QCOMPARE(int(compress[20]), 1);
            QCOMPARE(compress.substr(21), std::string(compress.size() - 21, '\0'));
        }

        const std::string nat = build(OVRIN_GET_NATCFG, device, 0);
        QCOMPARE(nat.size(), sizeof(OVRIN_NATCFG));
        QCOMPARE(wordAt(nat, 0), uint32_t(sizeof(OVRIN_NATCFG)));
        QCOMPARE(wordAt(nat, 4), 0u); // UPnP off
        // Without a length the text is read up to its first zero byte, so this compares the serial
        // and its end.
        QCOMPARE(QByteArray(nat.data() + 8), QByteArray(entry.serial.c_str()));
        QCOMPARE(nat.substr(56), std::string(nat.size() - 56, '\0'));
    }

    // Two devices differ (a copy between them shows), and the same device gives the same bytes again.
    void stableAndDistinct()
    {
        devsim::FleetEntry one = SimulatorFixture::entry("127.0.9.4", "camera", {{"admin", "Pass-word1"}});
        devsim::FleetEntry two = SimulatorFixture::entry("127.0.9.5", "camera", {{"admin", "Pass-word1"}});
        // first and again are separate objects built from one entry, so equal bytes cannot come
        // from state they share.
        const devsim::DeviceState first(one), again(one), other(two);
        for (uint32_t command :
             {uint32_t(OVRIN_GET_TIMECFG), uint32_t(OVRIN_GET_COMPRESSCFG), uint32_t(OVRIN_GET_NATCFG)}) {
            QCOMPARE(build(command, first, 1), build(command, again, 1));
            // This also catches a command that is not registered: two empty strings would pass the
            // comparison above but fail here.
            QVERIFY(build(command, first, 1) != build(command, other, 1));
        }
    }
};

QTEST_GUILESS_MAIN(TestDeviceDevsimDefaults)
#include "tst_device_devsim_defaults.moc"
