// The parameter copy library against the device simulator, started in-process on free ports: every group is
// read from a template device and written to a target device or its channels, then read back.

#include "BaseCopyer.h"
#include "TestTime.h"
#include "CopyResult.h"
#include "CopyerManager.h"

#include <Ovrin.h>
#include <OvrinCopyRecords.h>

#include "SimulatorFixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Each simulated device is created with this account and login() uses it for both.
const char *const kUser = "admin";
const char *const kPassword = "Copy-Pass1";
// Two loopback addresses, so both devices run on this machine and can still be told apart by
// address.
const char *const kTemplate = "127.0.91.1";
const char *const kTarget = "127.0.91.2";

using Ranges = QVector<int>; // offset, length, offset, length, ...

// Describes one simulated device with the given channel counts. An address other than kTemplate
// gets the second MAC, so a third device would need one of its own here.
devsim::FleetEntry entry(const std::string &address, const std::string &kind, int analog, int ip)
{
    devsim::FleetEntry device = SimulatorFixture::entry(address, kind,
                                                        {{kUser, kPassword}, {"operator", "Oper-Pass1"}});
    device.mac = address == kTemplate ? "02:00:00:00:91:01" : "02:00:00:00:91:02";
    device.analogChannels = analog;
    device.ipChannels = ip;
    return device;
}

// Returns the first copyer whose type number matches, or nullptr. The pointer still belongs to
// whoever owns the list, so it must not be used after the manager is gone.
Mirrane::BaseCopyer *findCopyer(const QVector<Mirrane::BaseCopyer *> &copyers, int type)
{
    for (Mirrane::BaseCopyer *copyer : copyers) {
        if (copyer->getCopyParaInfo().type == type)
            return copyer;
    }
    return nullptr;
}

// Fields the target keeps of its own record.
Ranges netKept()
{
    // Two blocks 304 bytes apart. The first gives bytes 4 to 147, 148 to 291 and 300 to 305, the
    // second 308 to 451, 452 to 595 and 604 to 609. Addition binds tighter than <<, so each offset
    // is summed before it is appended.
    Ranges ranges;
    for (int i = 0; i < 2; ++i)
        ranges << 4 + 304 * i << 144 << 148 + 304 * i << 144 << 300 + 304 * i << 6;
    return ranges;
}

Ranges picKept()
{
    // Pairs of offset and length again: the first keeps bytes 4 to 35, the third 768 to 6911.
    // Together they keep 6288 of the record's 7752 bytes.
    return Ranges{4, 32, 108, 4, 768, 6144, 7240, 64, 7308, 8, 7644, 32, 7680, 4};
}

Ranges userKept()
{
    // 32 entries of 792 bytes after the first 4 bytes, which fills the record exactly: 4 + 32 *
    // 792 = 25348. The last range starts at 772 + 792 * 31 = 25324 and ends at byte 25329.
    Ranges ranges;
    for (int u = 0; u < 32; ++u)
        ranges << 4 + 792 * u << 32 << 36 + 792 * u << 16 << 628 + 792 * u << 144 << 772 + 792 * u << 6;
    return ranges;
}

// Gives the record expected after a copy: the template's bytes, with the kept ranges taken from
// the target's record as it was before. Both arrays must have the full record length, because a
// shorter target would make mid() return less and shift the bytes behind it. With no ranges the
// result is the template's record.
QByteArray merged(QByteArray fromTemplate, const QByteArray &target, const Ranges &kept)
{
    // Steps over offset and length pairs. Each piece is replaced by one of equal length, so later
    // offsets stay valid.
    for (int i = 0; i + 1 < kept.size(); i += 2)
        fromTemplate.replace(kept[i], kept[i + 1], target.mid(kept[i], kept[i + 1]));
    return fromTemplate;
}

// One emission of signalChannelConfigResult in plain numbers; code 0 means success.
struct Result
{
    int type;
    int channel;
    int code;
};

// Turns the recorded signals into results in the order they were sent. The tests compare them with
// the channel list index by index, so that order matters.
QVector<Result> results(const QSignalSpy &spy)
{
    QVector<Result> list;
    for (const QList<QVariant> &args : spy)
        list.append({args.at(0).toInt(), args.at(1).toInt(), args.at(2).toInt()});
    return list;
}

// A copyer of a group the library does not know, or of a known number without its record.
class StrayCopyer : public Mirrane::BaseCopyer
{
    Q_OBJECT

public:
    // Takes any type number without being one of the library's own classes, which lets a test
    // separate the number from the class.
    explicit StrayCopyer(int type) { setCopyParaInfo(type, QStringLiteral("Stray"), QString()); }
    bool getParameter(int) override { return false; }
    bool setParameter(int) override { return false; }
};

} // namespace

// One simulator serves the whole run, while the two sessions are opened anew for each test row.
// Most tests read a group from the template through a manager's copyer, clone that copyer, write
// the clone to the target and compare the reported results and the target's records from before
// and after.
class TestMirraneCopy : public QObject
{
    Q_OBJECT

private:
    devsim::Simulator m_simulator;
    // Session ids from login(), replaced in init() before each row; a negative id means there is
    // no session.
    int m_templateId = -1;
    int m_targetId = -1;

    // The address must be one of the two started in initTestCase(), since callers use the result
    // without a check.
    devsim::Device *device(const char *address) { return m_simulator.device(address); }

    // The port is asked of the simulator each time because it is not fixed. A failed login shows
    // as a negative id, which init() checks.
    int login(const char *address)
    {
        return OVRIN_Login_V30(address, device(address)->sdkPort(), kUser, kPassword, nullptr);
    }

    // Changes how a device behaves from the next request on. A failing QVERIFY2 leaves only this
    // helper: the calling test is marked as failed but runs on.
    void setFaults(const char *address, const char *json)
    {
        std::string error;
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, address, json, error), error.c_str());
    }

    // Reads one record straight through the library, past the copyers, so that the tests have an
    // independent view of the device. A failed read gives an empty array, a successful one always
    // exactly size bytes, so the length tells them apart.
    QByteArray read(int userId, uint32_t command, int channel, int size)
    {
        QByteArray bytes(size, '\0');
        uint32_t returned = 0;
        if (!OVRIN_GetDVRConfig(userId, command, channel, bytes.data(), static_cast<uint32_t>(size), &returned))
            return QByteArray();
        return bytes;
    }

    // The length sent is that of the array, so bytes must hold one complete record of the command.
    bool write(int userId, uint32_t command, int channel, const QByteArray &bytes)
    {
        return OVRIN_SetDVRConfig(userId, command, channel, bytes.constData(), static_cast<uint32_t>(bytes.size()));
    }

    // Reads every given channel (channel 1 for a device-wide group) of the target.
    QVector<QByteArray> targetRecords(uint32_t command, int size, const QVector<int> &channels)
    {
        // The records are in the order of the channels given, so index i here and in the results
        // means the same channel.
        QVector<QByteArray> records;
        for (int channel : channels)
            records.append(read(m_targetId, command, channel, size));
        return records;
    }

    // Channels of the target that the clones write. It is started with two analog channels, and 33
    // stands for its digital ones.
    static QVector<int> analog() { return {1, 2}; }
    static QVector<int> digital() { return {33}; }

    // A clone of the group's template copyer with the target's channel lists.
    std::unique_ptr<Mirrane::BaseCopyer> cloneFor(Mirrane::CopyerManager &manager, int type)
    {
        // The clone takes along what the source holds at this moment, so a test must call
        // getParameter() on the source first; the clone of an unread copyer has nothing to write.
        // The caller owns the clone. It is null when the manager refuses to clone, and then no
        // channels are set.
        std::unique_ptr<Mirrane::BaseCopyer> clone(manager.creatMirrane(findCopyer(manager.getAllMirrane(), type)));
        QVector<int> a = analog();
        QVector<int> d = digital();
        if (clone) {
            clone->setAnalogChanNo(a);
            clone->setDigitalChanNo(d);
        }
        return clone;
    }

    // The rows must stream their values in exactly this order and with these types.
    void groupColumns()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("readCommand");
        QTest::addColumn<uint>("writeCommand");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("perChannel");
        QTest::addColumn<Ranges>("kept");
    }

    // Types 1 to 16, one row each. Type 17, the overlay, is left out because its result depends on
    // both devices line by line, which byte ranges cannot express.
    void groupRows()
    {
        struct Row
        {
            const char *name;
            int type;
            uint32_t read;
            uint32_t write;
            int size;
            bool perChannel;
            Ranges kept;
        };
        // Size is the length of the whole record in bytes. The ranges are empty where the target
        // is to end up with exactly the template's record.
        const Row rows[] = {
            {"CCD", 1, OVRIN_GET_CCDCFG, OVRIN_SET_CCDCFG, 152, true, {}},
            {"Compress", 2, OVRIN_GET_COMPRESSCFG, OVRIN_SET_COMPRESSCFG, 116, true, {}},
            {"DST", 3, OVRIN_GET_DSTCFG, OVRIN_SET_DSTCFG, 68, false, {}},
            {"Exception", 4, OVRIN_GET_EXCEPTIONCFG, OVRIN_SET_EXCEPTIONCFG, 3204, false, {}},
            {"FTP", 5, OVRIN_GET_FTPCFG, OVRIN_SET_FTPCFG, 108, false, {}},
            {"NAT", 6, OVRIN_GET_NATCFG, OVRIN_SET_NATCFG, 360, false, {}},
            {"Net", 7, OVRIN_GET_NETCFG, OVRIN_SET_NETCFG, 1956, false, netKept()},
            {"NTP", 8, OVRIN_GET_NTPCFG, OVRIN_SET_NTPCFG, 80, false, {}},
            {"Pic", 9, OVRIN_GET_PICCFG, OVRIN_SET_PICCFG, 7752, true, picKept()},
            {"Decoder", 10, OVRIN_GET_DECODERCFG, OVRIN_SET_DECODERCFG, 784, true, {}},
            {"Record", 11, OVRIN_GET_RECORDCFG, OVRIN_SET_RECORDCFG, 508, true, {}},
            {"RS232", 12, OVRIN_GET_RS232CFG, OVRIN_SET_RS232CFG, 492, false, {}},
            {"SNMP", 13, OVRIN_GET_SNMPCFG, OVRIN_SET_SNMPCFG, 320, false, {}},
            {"User", 14, OVRIN_GET_USERCFG, OVRIN_SET_USERCFG, 25348, false, userKept()},
            {"Wifi", 15, OVRIN_GET_WIFICFG, OVRIN_SET_WIFICFG, 296, false, {}},
            {"Time", 16, OVRIN_GET_TIMECFG, OVRIN_SET_TIMECFG, 24, false, {}},
        };
        // The commands are converted to uint because Qt Test checks each value against the type of
        // its column.
        for (const Row &row : rows)
            QTest::newRow(row.name) << row.type << uint(row.read) << uint(row.write) << row.size << row.perChannel
                                    << row.kept;
    }

    // Gives 1, 2, 33 for a per-channel group and 1 for a device-wide one. Analog channels come
    // before digital ones, as the clones report them.
    QVector<int> writtenChannels(bool perChannel) { return perChannel ? analog() + digital() : QVector<int>{1}; }

private slots:
    void initTestCase()
    {
        // Short, so the tests of a device that stops answering stay fast.
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "600");
        // Both limits are set before the first call into the library, so they are in place
        // whenever it reads them.
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "1000");
        std::vector<devsim::FleetEntry> fleet;
        // The template has a single channel and the target several, so one record read is written
        // to up to three channels.
        fleet.push_back(entry(kTemplate, "camera", 1, 0));
        fleet.push_back(entry(kTarget, "recorder", 2, 2));
        std::string error;
        // The library is initialised only after the devices are up; init() logs in to them next.
        QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
        QVERIFY(OVRIN_Init());
    }

    // The library is shut down while the simulator still runs, so it can close what it has open
    // against devices that still answer.
    void cleanupTestCase()
    {
        OVRIN_Cleanup();
        m_simulator.stop();
    }

    // Qt Test runs this before every row, not just every test function. The devices are reset
    // before the logins, so that a row does not build on what the previous one wrote.
    void init()
    {
        m_simulator.resetDevice(*device(kTemplate));
        m_simulator.resetDevice(*device(kTarget));
        m_templateId = login(kTemplate);
        m_targetId = login(kTarget);
        QVERIFY(m_templateId >= 0);
        QVERIFY(m_targetId >= 0);
    }

    // Runs after every row, also after a failed one, so sessions do not pile up in the library.
    void cleanup()
    {
        OVRIN_Logout(m_templateId);
        OVRIN_Logout(m_targetId);
    }

    void managerListsEveryGroup()
    {
        Mirrane::CopyerManager manager;
        const QVector<Mirrane::BaseCopyer *> copyers = manager.getAllMirrane();
        QVector<int> types;
        for (Mirrane::BaseCopyer *copyer : copyers)
            types.append(copyer->getCopyParaInfo().type);
        // The order is checked as well as the numbers: 16 follows 8, and 14 comes before 13. A new
        // group needs its place in this list.
        QCOMPARE(types, (QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 16, 9, 10, 11, 12, 14, 13, 15, 17}));
        QCOMPARE(findCopyer(copyers, 1)->getCopyParaInfo().name, QStringLiteral("CCD"));
        QVERIFY(findCopyer(copyers, 2)->getCopyParaInfo().description.isEmpty());
        QCOMPARE(findCopyer(copyers, 16)->getCopyParaInfo().description, QStringLiteral("Includes Time param."));
        // Without channel lists a per-channel copyer has nothing to write and a device-wide one
        // has one record: type 9 gives 1 - 1 = 0, type 7 gives 1 - 0 = 1.
        for (Mirrane::BaseCopyer *copyer : copyers)
            QCOMPARE(copyer->getCopyerNumber(),
                     1 - (QVector<int>{1, 2, 9, 10, 11, 17}.contains(copyer->getCopyParaInfo().type) ? 1 : 0));
    }

    void cloneOutlivesManager()
    {
        auto manager = std::make_unique<Mirrane::CopyerManager>();
        // A QPointer turns null when its object is deleted, which is how the test sees that the
        // manager deletes its copyers.
        QPointer<Mirrane::BaseCopyer> source = findCopyer(manager->getAllMirrane(), 16);
        std::unique_ptr<Mirrane::BaseCopyer> clone(manager->creatMirrane(source));
        QVERIFY(clone);
        // The clone must be of the source's concrete class and not just carry its type number.
        QCOMPARE(clone->metaObject()->className(), "Mirrane::TimeMirrane");
        QCOMPARE(clone->getCopyParaInfo().type, 16);
        QVERIFY(!manager->creatMirrane(nullptr));
        // From here on the clone is on its own; the name read below shows that it does not depend
        // on the source.
        manager.reset();
        QVERIFY(source.isNull());
        QCOMPARE(clone->getCopyParaInfo().name, QStringLiteral("Time"));
    }

    void strayCopyerIsNotCloned()
    {
        Mirrane::CopyerManager manager;
        // 18 lies just past the last group the manager lists.
        StrayCopyer unknown(18);
        QVERIFY(!manager.creatMirrane(&unknown));
        // 1 is the number of a real group, but the object is not the library's copyer for it. The
        // number alone must not be enough for a clone.
        StrayCopyer recordless(1);
        QVERIFY(!manager.creatMirrane(&recordless));
    }

    void emptyChannelListsWriteNothing()
    {
        Mirrane::CopyerManager manager;
        Mirrane::BaseCopyer *source = findCopyer(manager.getAllMirrane(), 1);
        QVERIFY(source->getParameter(m_templateId));
        std::unique_ptr<Mirrane::BaseCopyer> clone(manager.creatMirrane(source));
        QSignalSpy spy(clone.get(), &Mirrane::BaseCopyer::signalChannelConfigResult);
        // The source has been read, so the missing channel lists are the only reason that nothing
        // is written. setParameter() still returns true, so true does not mean that a record was
        // sent.
        QCOMPARE(clone->getCopyerNumber(), 0);
        QVERIFY(clone->setParameter(m_targetId));
        QCOMPARE(spy.count(), 0);
    }

    // Qt Test finds this function by its name and runs copyGroup() once for each row it adds.
    void copyGroup_data()
    {
        groupColumns();
        groupRows();
    }

    // Each group reaches the target device (or each of its channels) as the template has it, except the fields
    // the target keeps of its own.
    void copyGroup()
    {
        QFETCH(int, type);
        QFETCH(uint, readCommand);
        QFETCH(int, size);
        QFETCH(bool, perChannel);
        QFETCH(Ranges, kept);

        const QVector<int> channels = writtenChannels(perChannel);
        // Taken before the copy, because the kept fields can be checked only against the target's
        // earlier bytes.
        const QVector<QByteArray> before = targetRecords(readCommand, size, channels);
        // The template camera has no channel 0: a per-channel read finds channel 1.
        const QByteArray fromTemplate = read(m_templateId, readCommand, 1, size);
        // Catches a failed read, which would give an empty array.
        QCOMPARE(fromTemplate.size(), size);

        Mirrane::CopyerManager manager;
        Mirrane::BaseCopyer *source = findCopyer(manager.getAllMirrane(), type);
        QSignalSpy readSpy(source, &Mirrane::BaseCopyer::signalChannelConfigResult);
        QVERIFY(source->getParameter(m_templateId));
        // Reading sends exactly one result, for channel 1 with code 0, also when the group is per
        // channel.
        QCOMPARE(readSpy.count(), 1);
        QCOMPARE(readSpy.at(0), (QList<QVariant>{type, 1, 0}));

        std::unique_ptr<Mirrane::BaseCopyer> clone = cloneFor(manager, type);
        QVERIFY(clone);
        // Three for a per-channel group such as CCD (channels 1, 2 and 33), one for a device-wide
        // group such as DST.
        QCOMPARE(clone->getCopyerNumber(), channels.size());
        QSignalSpy spy(clone.get(), &Mirrane::BaseCopyer::signalChannelConfigResult);
        QVERIFY(clone->setParameter(m_targetId));
        const QVector<Result> got = results(spy);
        QCOMPARE(got.size(), channels.size());
        for (int i = 0; i < channels.size(); ++i) {
            QCOMPARE(got[i].type, type);
            QCOMPARE(got[i].channel, channels[i]);
            QCOMPARE(got[i].code, 0);
        }

        const QVector<QByteArray> after = targetRecords(readCommand, size, channels);
        for (int i = 0; i < channels.size(); ++i) {
            // If the records were equal beforehand, a copy that does nothing would pass the next
            // check.
            QVERIFY2(before[i] != fromTemplate, "the devices must differ before the copy");
            // For Net, bytes 4 to 147 must be the target's old ones while bytes 0 to 3 are the
            // template's. Where the ranges are empty, the whole record must equal the template's.
            QVERIFY2(after[i] == merged(fromTemplate, before[i], kept),
                     qPrintable(QString("channel %1").arg(channels[i])));
        }
    }

    void templateReadFailureWritesNothing_data()
    {
        // The shared columns come first, so readError is the last value of each row. The same
        // refusal is expected as 23 from the device-wide groups and as CopyResultNotOffered from
        // the per-channel ones.
        groupColumns();
        QTest::addColumn<int>("readError");
        QTest::newRow("DST") << 3 << uint(OVRIN_GET_DSTCFG) << uint(OVRIN_SET_DSTCFG) << 68 << false << Ranges() << 23;
        QTest::newRow("Net") << 7 << uint(OVRIN_GET_NETCFG) << uint(OVRIN_SET_NETCFG) << 1956 << false << netKept()
                             << 23;
        QTest::newRow("CCD") << 1 << uint(OVRIN_GET_CCDCFG) << uint(OVRIN_SET_CCDCFG) << 152 << true << Ranges()
                             << int(Mirrane::CopyResultNotOffered);
        QTest::newRow("Pic") << 9 << uint(OVRIN_GET_PICCFG) << uint(OVRIN_SET_PICCFG) << 7752 << true << picKept()
                             << int(Mirrane::CopyResultNotOffered);
    }

    // A template whose group cannot be read gives clones that report the failure and leave the target alone,
    // also when an earlier read of the same copyer had succeeded.
    void templateReadFailureWritesNothing()
    {
        QFETCH(int, type);
        QFETCH(uint, readCommand);
        QFETCH(int, size);
        QFETCH(bool, perChannel);
        QFETCH(int, readError);

        Mirrane::CopyerManager manager;
        Mirrane::BaseCopyer *source = findCopyer(manager.getAllMirrane(), type);
        // This read succeeds on purpose: the refused one that follows must also drop the record
        // held from it.
        QVERIFY(source->getParameter(m_templateId));
        setFaults(kTemplate, qPrintable(QString("{\"refuseCommands\": [%1]}").arg(readCommand)));
        // Attached after the first read, so it counts the refused one alone.
        QSignalSpy readSpy(source, &Mirrane::BaseCopyer::signalChannelConfigResult);
        QVERIFY(!source->getParameter(m_templateId));
        QCOMPARE(readSpy.count(), 1);
        QCOMPARE(readSpy.at(0), (QList<QVariant>{type, 1, readError}));

        const QVector<int> channels = writtenChannels(perChannel);
        const QVector<QByteArray> before = targetRecords(readCommand, size, channels);
        std::unique_ptr<Mirrane::BaseCopyer> clone = cloneFor(manager, type);
        QSignalSpy spy(clone.get(), &Mirrane::BaseCopyer::signalChannelConfigResult);
        // Nothing is sent to the target, yet each channel still gets its result, carrying the
        // error of the template read.
        QVERIFY(!clone->setParameter(m_targetId));
        const QVector<Result> got = results(spy);
        QCOMPARE(got.size(), clone->getCopyerNumber());
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].channel, channels[i]);
            QCOMPARE(got[i].code, readError);
        }
        // Compares the records themselves, since the results alone would not show an unwanted
        // write.
        QCOMPARE(targetRecords(readCommand, size, channels), before);

        // A copyer that was never read has nothing to write either.
        Mirrane::CopyerManager fresh;
        // A new manager is needed because the copyer above already holds the outcome of its reads.
        // An unread copyer reports CopyResultNotOffered for device-wide groups too.
        std::unique_ptr<Mirrane::BaseCopyer> unread = cloneFor(fresh, type);
        QSignalSpy unreadSpy(unread.get(), &Mirrane::BaseCopyer::signalChannelConfigResult);
        QVERIFY(!unread->setParameter(m_targetId));
        QCOMPARE(unreadSpy.count(), channels.size());
        QCOMPARE(unreadSpy.at(0).at(2).toInt(), int(Mirrane::CopyResultNotOffered));
        QCOMPARE(targetRecords(readCommand, size, channels), before);
    }

    void targetRefusesWrite_data()
    {
        groupColumns();
        groupRows();
    }

    // A write the target refuses is reported with its error for the group and every channel tried.
    void targetRefusesWrite()
    {
        QFETCH(int, type);
        QFETCH(uint, readCommand);
        QFETCH(uint, writeCommand);
        QFETCH(int, size);
        QFETCH(bool, perChannel);

        Mirrane::CopyerManager manager;
        // The template is read in full first, so any error reported later comes from the write.
        QVERIFY(findCopyer(manager.getAllMirrane(), type)->getParameter(m_templateId));
        const QVector<int> channels = writtenChannels(perChannel);
        const QVector<QByteArray> before = targetRecords(readCommand, size, channels);
        // Only the write command fails. Reads go on working, for the copy itself and for the
        // comparison at the end.
        setFaults(kTarget, qPrintable(QString("{\"failWriteCommands\": [%1]}").arg(writeCommand)));

        std::unique_ptr<Mirrane::BaseCopyer> clone = cloneFor(manager, type);
        QSignalSpy spy(clone.get(), &Mirrane::BaseCopyer::signalChannelConfigResult);
        // A per-channel copyer returns true even though every channel failed, a device-wide one
        // returns false. Callers have to look at the signalled codes to learn how the channels
        // fared.
        QCOMPARE(clone->setParameter(m_targetId), perChannel);
        const QVector<Result> got = results(spy);
        QCOMPARE(got.size(), channels.size());
        for (int i = 0; i < channels.size(); ++i) {
            QCOMPARE(got[i].type, type);
            QCOMPARE(got[i].channel, channels[i]);
            QCOMPARE(got[i].code, int(OVRIN_ERROR_OPERATION_FAILED));
        }
        QCOMPARE(targetRecords(readCommand, size, channels), before);
    }

    // A channel the target lacks is reported and skipped; the channels after it are still written.
    void missingTargetChannel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("readCommand");
        QTest::addColumn<int>("size");
        QTest::newRow("CCD") << 1 << uint(OVRIN_GET_CCDCFG) << 152;
        QTest::newRow("Pic") << 9 << uint(OVRIN_GET_PICCFG) << 7752;
        QTest::newRow("OSD") << 17 << uint(OVRIN_GET_OSDTEXTCFG) << 420;
    }

    void missingTargetChannel()
    {
        QFETCH(int, type);
        QFETCH(uint, readCommand);
        QFETCH(int, size);

        Mirrane::CopyerManager manager;
        QVERIFY(findCopyer(manager.getAllMirrane(), type)->getParameter(m_templateId));
        std::unique_ptr<Mirrane::BaseCopyer> clone(manager.creatMirrane(findCopyer(manager.getAllMirrane(), type)));
        // Channel 5 does not exist on a target with two analog channels. It stands between two
        // that do, so a copyer that gave up at the first error would never reach 33.
        QVector<int> a{1, 5};
        QVector<int> d{33};
        clone->setAnalogChanNo(a);
        clone->setDigitalChanNo(d);
        const QByteArray before33 = read(m_targetId, readCommand, 33, size);
        QSignalSpy spy(clone.get(), &Mirrane::BaseCopyer::signalChannelConfigResult);
        QVERIFY(clone->setParameter(m_targetId));
        const QVector<Result> got = results(spy);
        // One result for each channel asked for, the missing one included, in the order 1, 5, 33.
        QCOMPARE(got.size(), 3);
        QCOMPARE(got[0].code, 0);
        QCOMPARE(got[1].channel, 5);
        QCOMPARE(got[1].code, int(OVRIN_ERROR_CHANNEL));
        QCOMPARE(got[2].channel, 33);
        QCOMPARE(got[2].code, 0);
        // A code of 0 for channel 33 is not enough; its record must really have changed.
        QVERIFY(read(m_targetId, readCommand, 33, size) != before33);
    }

    // The target keeps its network and user records untouched when its own record cannot be read for the merge.
    void mergeReadFailureWritesNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("readCommand");
        QTest::addColumn<int>("size");
        // The two device-wide groups with kept ranges: they need the target's own record before
        // they can write.
        QTest::newRow("Net") << 7 << uint(OVRIN_GET_NETCFG) << 1956;
        QTest::newRow("User") << 14 << uint(OVRIN_GET_USERCFG) << 25348;
    }

    void mergeReadFailureWritesNothing()
    {
        QFETCH(int, type);
        QFETCH(uint, readCommand);
        QFETCH(int, size);

        Mirrane::CopyerManager manager;
        QVERIFY(findCopyer(manager.getAllMirrane(), type)->getParameter(m_templateId));
        // Has to be read before the refusal is set, which blocks this same command.
        const QByteArray before = read(m_targetId, readCommand, 1, size);
        setFaults(kTarget, qPrintable(QString("{\"refuseCommands\": [%1]}").arg(readCommand)));
        std::unique_ptr<Mirrane::BaseCopyer> clone = cloneFor(manager, type);
        QSignalSpy spy(clone.get(), &Mirrane::BaseCopyer::signalChannelConfigResult);
        QVERIFY(!clone->setParameter(m_targetId));
        // The single result carries the error from reading the target, although the caller asked
        // for a write.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QList<QVariant>{type, 1, int(OVRIN_ERROR_NOT_SUPPORTED)}));
        // The refusal is lifted again, because the comparison below reads with the refused
        // command.
        setFaults(kTarget, "{\"refuseCommands\": []}");
        QCOMPARE(read(m_targetId, readCommand, 1, size), before);
    }

    // Overlay lines: a line both devices show keeps the target's text, a line only the template shows brings the
    // template's text, a line the template hides is hidden; each channel starts from the template's lines.
    void osdMergesLinesPerChannel()
    {
        // Fills one overlay line. The text is zeroed first so that nothing of a longer earlier
        // text remains behind the new one, and y is set to x + 1, so one number identifies a
        // position. The text has to fit the fixed array.
        auto line = [](OVRIN_OSDTEXT_LINE &l, uint16_t show, const char *text, uint16_t x) {
            l.show = show;
            l.length = static_cast<uint16_t>(std::strlen(text));
            std::memset(l.text, 0, sizeof(l.text));
            std::memcpy(l.text, text, std::strlen(text));
            l.x = x;
            l.y = static_cast<uint16_t>(x + 1);
        };
        OVRIN_OSDTEXTCFG tpl{};
        tpl.size = sizeof(tpl);
        line(tpl.lines[0], 1, "TPL-A", 10);
        line(tpl.lines[1], 1, "TPL-B", 20);
        line(tpl.lines[2], 0, "TPL-C", 30);
        QVERIFY(write(m_templateId, OVRIN_SET_OSDTEXTCFG, 1,
                      QByteArray(reinterpret_cast<const char *>(&tpl), sizeof(tpl))));
        QByteArray picture = read(m_templateId, OVRIN_GET_OSDPICTURECFG, 1, sizeof(OVRIN_OSDPICTURECFG));
        // Byte 162 is the alignment; the value 3 is looked for on the target at the end.
        picture[162] = 3;
        QVERIFY(write(m_templateId, OVRIN_SET_OSDPICTURECFG, 1, picture));

        OVRIN_OSDTEXTCFG ch1{};
        ch1.size = sizeof(ch1);
        line(ch1.lines[0], 1, "CH1-A", 50);
        line(ch1.lines[1], 1, "CH1-B", 60);
        line(ch1.lines[2], 1, "CH1-C", 70);
        OVRIN_OSDTEXTCFG ch2 = ch1;
        line(ch2.lines[0], 1, "CH2-A", 50);
        line(ch2.lines[1], 0, "CH2-B", 60);
        QVERIFY(
            write(m_targetId, OVRIN_SET_OSDTEXTCFG, 1, QByteArray(reinterpret_cast<const char *>(&ch1), sizeof(ch1))));
        QVERIFY(
            write(m_targetId, OVRIN_SET_OSDTEXTCFG, 2, QByteArray(reinterpret_cast<const char *>(&ch2), sizeof(ch2))));
        // Read before the copy, as the base of the record expected at the end.
        const QByteArray picture2 = read(m_targetId, OVRIN_GET_OSDPICTURECFG, 2, sizeof(OVRIN_OSDPICTURECFG));

        Mirrane::CopyerManager manager;
        QVERIFY(findCopyer(manager.getAllMirrane(), 17)->getParameter(m_templateId));
        std::unique_ptr<Mirrane::BaseCopyer> clone(manager.creatMirrane(findCopyer(manager.getAllMirrane(), 17)));
        // Only the two channels prepared above are written, so the digital list stays empty.
        QVector<int> a{1, 2};
        QVector<int> d;
        clone->setAnalogChanNo(a);
        clone->setDigitalChanNo(d);
        QSignalSpy spy(clone.get(), &Mirrane::BaseCopyer::signalChannelConfigResult);
        QVERIFY(clone->setParameter(m_targetId));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1), (QList<QVariant>{17, 2, 0}));

        // Copies no more than was read, so a failed read gives a zeroed record and the checks
        // below fail on it.
        auto textOf = [this](int channel) {
            OVRIN_OSDTEXTCFG record{};
            const QByteArray bytes = read(m_targetId, OVRIN_GET_OSDTEXTCFG, channel, sizeof(record));
            std::memcpy(&record, bytes.constData(), std::min<size_t>(bytes.size(), sizeof(record)));
            return record;
        };
        const OVRIN_OSDTEXTCFG out1 = textOf(1);
        const OVRIN_OSDTEXTCFG out2 = textOf(2);
        // The text stays the channel's own, but the position is the template's: x is 10, not the
        // 50 set before.
        QCOMPARE(QByteArray(out1.lines[0].text), QByteArray("CH1-A"));
        QCOMPARE(out1.lines[0].x, uint16_t(10));
        QCOMPARE(QByteArray(out1.lines[1].text), QByteArray("CH1-B"));
        // Channel 1 showed this line, but the template hides it, and the template decides.
        QCOMPARE(out1.lines[2].show, uint16_t(0));
        QCOMPARE(QByteArray(out2.lines[0].text), QByteArray("CH2-A"));
        // Channel 2 hid this line, so it takes the template's text. CH1-B here would mean that the
        // merge for channel 1 had leaked into the next one.
        QCOMPARE(QByteArray(out2.lines[1].text), QByteArray("TPL-B"));
        QCOMPARE(out2.lines[1].show, uint16_t(1));
        QCOMPARE(out2.lines[1].x, uint16_t(20));

        // Of the picture record only the alignment is the template's.
        QByteArray expected = picture2;
        expected[162] = 3;
        QCOMPARE(read(m_targetId, OVRIN_GET_OSDPICTURECFG, 2, sizeof(OVRIN_OSDPICTURECFG)), expected);
    }

    // A device that stops answering costs one time-out per copyer, not one per channel.
    void lostDeviceIsNotProbedFurther_data()
    {
        // The groups whose clones write several channels through a loop are the ones that could
        // wait once for each channel.
        QTest::addColumn<int>("type");
        QTest::newRow("CCD") << 1;
        QTest::newRow("Pic") << 9;
        QTest::newRow("OSD") << 17;
    }

    void lostDeviceIsNotProbedFurther()
    {
        QFETCH(int, type);
        Mirrane::CopyerManager manager;
        Mirrane::BaseCopyer *source = findCopyer(manager.getAllMirrane(), type);
        QVERIFY(source->getParameter(m_templateId));
        std::unique_ptr<Mirrane::BaseCopyer> clone = cloneFor(manager, type);

        QElapsedTimer timer;
        timer.start();
        // The sessions are already open and the template already read, so the silence strikes in
        // the middle of the work, at the write.
        setFaults(kTarget, "{\"silent\": true}");
        QSignalSpy spy(clone.get(), &Mirrane::BaseCopyer::signalChannelConfigResult);
        QVERIFY(clone->setParameter(m_targetId));
        setFaults(kTarget, "{\"silent\": false}");
        // Channels 1, 2 and 33 are all reported although the device is not asked again after the
        // first failure; the later two repeat its code.
        QCOMPARE(spy.count(), 3);
        // Which of the three errors comes depends on the point at which the connection is lost, so
        // the test accepts any and then requires the same one throughout.
        const int lost = spy.at(0).at(2).toInt();
        QVERIFY(lost == OVRIN_ERROR_TIMEOUT || lost == OVRIN_ERROR_CONNECT || lost == OVRIN_ERROR_RECEIVE);
        for (const QList<QVariant> &result : spy)
            QCOMPARE(result.at(2).toInt(), lost);

        // The same for reading: a silent template must end the read with one result.
        setFaults(kTemplate, "{\"silent\": true}");
        QSignalSpy readSpy(source, &Mirrane::BaseCopyer::signalChannelConfigResult);
        QVERIFY(!source->getParameter(m_templateId));
        setFaults(kTemplate, "{\"silent\": false}");
        QCOMPARE(readSpy.count(), 1);
        QCOMPARE(readSpy.at(0), (QList<QVariant>{type, 1, lost}));
        // The time covers both the write and the read, and would grow with each further channel
        // that is waited for.
        QVERIFY2(timer.elapsed() < TestTime::bound(5000), qPrintable(QString::number(timer.elapsed())));
    }

    // A template that answers only the overlay record leaves the targets' alignment as it is.
    void osdPartialTemplateKeepsAlignment()
    {
        setFaults(kTemplate, "{\"refuseCommands\": [6179]}");
        QByteArray picture = read(m_targetId, OVRIN_GET_OSDPICTURECFG, 1, sizeof(OVRIN_OSDPICTURECFG));
        // A value set by the test itself, so that the final comparison shows it was not replaced.
        picture[162] = 2;
        QVERIFY(write(m_targetId, OVRIN_SET_OSDPICTURECFG, 1, picture));

        Mirrane::CopyerManager manager;
        QSignalSpy readSpy(findCopyer(manager.getAllMirrane(), 17), &Mirrane::BaseCopyer::signalChannelConfigResult);
        QVERIFY(findCopyer(manager.getAllMirrane(), 17)->getParameter(m_templateId));
        // The group counts as read as soon as the overlay record is there; the refused part is not
        // reported as an error.
        QCOMPARE(readSpy.at(0), (QList<QVariant>{17, 1, 0}));
        std::unique_ptr<Mirrane::BaseCopyer> clone = cloneFor(manager, 17);
        QSignalSpy spy(clone.get(), &Mirrane::BaseCopyer::signalChannelConfigResult);
        QVERIFY(clone->setParameter(m_targetId));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0), (QList<QVariant>{17, 1, 0}));
        // The whole picture record is compared, so neither byte 162 nor anything around it may
        // have changed.
        QCOMPARE(read(m_targetId, OVRIN_GET_OSDPICTURECFG, 1, sizeof(OVRIN_OSDPICTURECFG)), picture);
    }
};

// Uses a QCoreApplication, so the test needs no display. The moc file included after it is
// required because classes with Q_OBJECT are defined in this source file.
QTEST_GUILESS_MAIN(TestMirraneCopy)
#include "tst_mirrane_copy.moc"
