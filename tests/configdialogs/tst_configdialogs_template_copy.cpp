// The template read and the template copy run against simulated devices, in-process on free ports.

#include "controller/Corvex/GetTemplateParam/TemplateParamGetter.h"
#include "TestTime.h"
#include "controller/Corvex/ParameterCorvexer.h"

#include "BaseCopyer.h"
#include "CopyerManager.h"

#include <Ovrin.h>
#include <OvrinCopyRecords.h>

#include "SimulatedDeviceRecord.h"
#include "SimulatorFixture.h"

#include <QSignalSpy>
#include <QtTest>

using CorvexPlugin::DeviceInfo;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Copy-Pass1";
const char *const kTemplate = "127.0.93.1";
const char *const kRecorder = "127.0.93.2"; // two analog and two IP channels
const char *const kEmpty = "127.0.93.3";    // IP slots, none in use: nothing to write per channel
const char *const kSlow = "127.0.93.4";

// Group types as getCopyParaInfo() reports them. Compress is written once per channel, Net and Ntp
// once per device, which decides the row counts expected below.
const int kCompress = 2;
const int kNet = 7;
const int kNtp = 8;

// One signalCorvexParaResult emission, without its argument 1. Kind 2 comes from a device that was
// logged in to, kind 3 from a failed login; error is 0 on success. The template getter's signal
// has another layout, with its error at index 5 and not 6.
struct Row
{
    QString ip;
    int kind;
    int group;
    int channel;
    int percentage;
    int error;
};

// Copies the rows in the order they were emitted, so last() is a device's latest state. An empty
// ip selects all devices.
QVector<Row> rows(const QSignalSpy &spy, const QString &ip = QString())
{
    QVector<Row> list;
    for (const QList<QVariant> &a : spy) {
        if (ip.isEmpty() || a.at(0).toString() == ip)
            list.append({a.at(0).toString(), a.at(2).toInt(), a.at(3).toInt(), a.at(4).toInt(), a.at(5).toInt(),
                         a.at(6).toInt()});
    }
    return list;
}

} // namespace

// One simulator and one SDK session span all tests. Each test makes its own CopyerManager, which
// must outlive the run because the copyers handed to add() are taken from it.
class TestConfigdialogsTemplateCopy : public QObject
{
    Q_OBJECT

private:
    devsim::Simulator m_simulator;

    DeviceInfo device(const char *address, const char *password = kPassword)
    {
        return simulatedDeviceRecord(m_simulator, address, kUser, password);
    }

    // Reads a record over a login of its own, so the checks do not rely on the copy code under
    // test. A failed login skips the read, and either failure gives an empty array; callers check
    // for that, since two failed reads would otherwise compare equal.
    QByteArray readRecord(const char *address, uint32_t command, int channel, int size)
    {
        const int id = OVRIN_Login_V30(address, m_simulator.device(address)->sdkPort(), kUser, kPassword, nullptr);
        QByteArray bytes(size, '\0');
        uint32_t returned = 0;
        const bool ok = id >= 0 && OVRIN_GetDVRConfig(id, command, channel, bytes.data(), uint32_t(size), &returned);
        OVRIN_Logout(id);
        return ok ? bytes : QByteArray();
    }

    // Reads the template into the manager's copyers; the read's results.
    QVector<QList<QVariant>> readTemplate(Mirrane::CopyerManager &manager, const DeviceInfo &templ)
    {
        // The getter lives only for this call; what it read stays in the manager's copyers for a
        // later copy run.
        CorvexPlugin::TemplateParamGetter getter;
        QSignalSpy results(&getter, &CorvexPlugin::TemplateParamGetter::signalGetTemplateParaResult);
        QSignalSpy finished(&getter, &CorvexPlugin::TemplateParamGetter::signalGetTemplateParamFinished);
        // wait() needs an emission after it starts, so the finish signal must arrive through the
        // event loop and not from inside add(). A refused add or a timeout gives an empty list.
        if (!getter.add(templ, manager.getAllMirrane()) || !finished.wait(20000))
            return {};
        return QVector<QList<QVariant>>(results.begin(), results.end());
    }

    // The result follows the order of types, not the manager's order, and a type without a copyer
    // adds nothing. The pointers still belong to the manager.
    static QVector<Mirrane::BaseCopyer *> groups(Mirrane::CopyerManager &manager, const QVector<int> &types)
    {
        QVector<Mirrane::BaseCopyer *> chosen;
        for (int type : types) {
            for (Mirrane::BaseCopyer *copyer : manager.getAllMirrane()) {
                if (copyer->getCopyParaInfo().type == type)
                    chosen.append(copyer);
            }
        }
        return chosen;
    }

private slots:
    void initTestCase()
    {
        // Set before the simulator starts and before OVRIN_Init(), so that the values are in place
        // whenever they are read.
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "1500");
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "1000");
        const std::vector<devsim::UserAccount> users{{kUser, kPassword}};
        std::vector<devsim::FleetEntry> fleet;
        fleet.push_back(SimulatorFixture::entry(kTemplate, "camera", users));
        devsim::FleetEntry recorder = SimulatorFixture::entry(kRecorder, "recorder", users);
        // Two analog and two used IP channels make the four Compress rows that
        // copyToDevicesAndChannels() expects.
        recorder.analogChannels = 2;
        recorder.ipChannels = 2;
        recorder.ipChannelsUsed = 2;
        fleet.push_back(recorder);
        devsim::FleetEntry empty = SimulatorFixture::entry(kEmpty, "recorder", users);
        empty.analogChannels = 0;
        empty.ipChannels = 4;
        empty.ipChannelsUsed = 0;
        fleet.push_back(empty);
        fleet.push_back(SimulatorFixture::entry(kSlow, "recorder", users));
        int index = 1;
        // Taken by reference so that the addresses land in the fleet before it starts. The index
        // follows a fixed 0, giving 01 to 04, and this form holds for up to nine devices.
        for (devsim::FleetEntry &entry : fleet)
            entry.mac = "02:00:00:00:93:0" + std::to_string(index++);
        std::string error;
        QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
        QVERIFY(OVRIN_Init());
    }

    void cleanupTestCase()
    {
        OVRIN_Cleanup();
        m_simulator.stop();
    }

    // Undoes what an earlier test copied. Otherwise the recorder could already match the template,
    // and a copy that wrote nothing would look right.
    void init()
    {
        for (const char *address : {kTemplate, kRecorder, kEmpty, kSlow})
            m_simulator.resetDevice(*m_simulator.device(address));
    }

    // Every group is read once per read, also on a second read into the same copyers.
    void templateReadReportsEachGroup()
    {
        Mirrane::CopyerManager manager;
        // The second round would show rows that are doubled or left out if a copyer kept state
        // from the first.
        for (int round = 0; round < 2; ++round) {
            const QVector<QList<QVariant>> results = readTemplate(manager, device(kTemplate));
            QCOMPARE(results.size(), manager.getAllMirrane().size());
            for (int i = 0; i < results.size(); ++i) {
                QCOMPARE(results[i].at(2).toInt(), 1);
                QCOMPARE(results[i].at(3).toInt(), manager.getAllMirrane().at(i)->getCopyParaInfo().type);
            }
        }
    }

    // A template login that fails sends one kind-3 row with the SDK's code, then the finish signal.
    void templateLoginFailureIsReported()
    {
        Mirrane::CopyerManager manager;
        const QVector<QList<QVariant>> results = readTemplate(manager, device(kTemplate, "Wrong-Pass1"));
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0].at(2).toInt(), 3);
        QVERIFY(results[0].at(5).toInt() != 0);
    }

    // Groups reach each target and each of its channels as the template has them (Net keeps the target's own
    // addresses); percentages run up to exactly 100; a device with nothing to write still ends with a reason.
    void copyToDevicesAndChannels()
    {
        Mirrane::CopyerManager manager;
        QVERIFY(!readTemplate(manager, device(kTemplate)).isEmpty());
        const QByteArray compress = readRecord(kTemplate, OVRIN_GET_COMPRESSCFG, 1, 116);
        const QByteArray ntp = readRecord(kTemplate, OVRIN_GET_NTPCFG, 1, 80);
        const QByteArray netBefore = readRecord(kRecorder, OVRIN_GET_NETCFG, 1, 1956);
        QVERIFY(!compress.isEmpty() && !ntp.isEmpty() && !netBefore.isEmpty());
        // The records must differ beforehand, or the equality check after the copy would prove
        // nothing.
        QVERIFY(readRecord(kRecorder, OVRIN_GET_COMPRESSCFG, 1, 116) != compress);

        CorvexPlugin::ParameterCorvexer corvexer;
        corvexer.initThreads(4);
        corvexer.setThreadsRunNumber(4);
        QSignalSpy results(&corvexer, &CorvexPlugin::ParameterCorvexer::signalCorvexParaResult);
        QSignalSpy finished(&corvexer, &CorvexPlugin::ParameterCorvexer::signalCorvexParamFinished);
        QVERIFY(corvexer.add({device(kRecorder), device(kEmpty)}, groups(manager, {kCompress, kNet, kNtp})));
        QVERIFY(finished.wait(30000));
        // Gives a second finish signal time to arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);

        const QVector<Row> recorder = rows(results, QString::fromLatin1(kRecorder));
        QVector<int> compressChannels;
        for (const Row &row : recorder) {
            QCOMPARE(row.kind, 2);
            QCOMPARE(row.error, 0);
            if (row.group == kCompress)
                compressChannels.append(row.channel);
        }
        QCOMPARE(compressChannels.size(), 4); // two analog, two IP channels
        // Four Compress rows, one Net row and one Ntp row.
        QCOMPARE(recorder.size(), 6);
        QCOMPARE(recorder.last().percentage, 100);
        // One of six steps is 16.67 percent, cut to 16; the sixth gives exactly 100.
        QCOMPARE(recorder.first().percentage, 16);
        for (int channel : compressChannels)
            QCOMPARE(readRecord(kRecorder, OVRIN_GET_COMPRESSCFG, channel, 116), compress);
        QCOMPARE(readRecord(kRecorder, OVRIN_GET_NTPCFG, 1, 80), ntp);
        const QByteArray netAfter = readRecord(kRecorder, OVRIN_GET_NETCFG, 1, 1956);
        QCOMPARE(netAfter.mid(4, 144), netBefore.mid(4, 144)); // the target keeps its own address

        // The empty recorder: the device-wide groups are written, the per-channel one has nothing to write.
        const QVector<Row> empty = rows(results, QString::fromLatin1(kEmpty));
        // Only Net and Ntp give rows. Reaching 100 after two shows that the Compress group, with
        // no channel to write, is not left open in the total.
        QCOMPARE(empty.size(), 2);
        QCOMPARE(empty.last().percentage, 100);
    }

    // Only per-channel groups on a device without channels: one closing row with a reason.
    void nothingToCopyGetsAFinalState()
    {
        Mirrane::CopyerManager manager;
        QVERIFY(!readTemplate(manager, device(kTemplate)).isEmpty());
        CorvexPlugin::ParameterCorvexer corvexer;
        corvexer.initThreads(2);
        corvexer.setThreadsRunNumber(2);
        QSignalSpy results(&corvexer, &CorvexPlugin::ParameterCorvexer::signalCorvexParaResult);
        QSignalSpy finished(&corvexer, &CorvexPlugin::ParameterCorvexer::signalCorvexParamFinished);
        QVERIFY(corvexer.add({device(kEmpty)}, groups(manager, {kCompress})));
        QVERIFY(finished.wait(20000));
        const QVector<Row> got = rows(results);
        QCOMPARE(got.size(), 1);
        // The login worked, so the kind is 2 and not 3; the non-zero error carries the reason, and
        // 100 closes the device's progress.
        QCOMPARE(got[0].kind, 2);
        QCOMPARE(got[0].percentage, 100);
        QVERIFY(got[0].error != 0);
    }

    // A failed login is one kind-3 row; empty and refused runs end at once with one finish signal.
    void loginFailureAndEmptyRuns()
    {
        Mirrane::CopyerManager manager;
        CorvexPlugin::ParameterCorvexer corvexer;
        corvexer.initThreads(2);
        corvexer.setThreadsRunNumber(2);
        QSignalSpy results(&corvexer, &CorvexPlugin::ParameterCorvexer::signalCorvexParaResult);
        QSignalSpy finished(&corvexer, &CorvexPlugin::ParameterCorvexer::signalCorvexParamFinished);

        QVERIFY(corvexer.add({}, groups(manager, {kNtp})));
        QCOMPARE(finished.count(), 0); // queued: a spinner started after add() still sees it
        QVERIFY(finished.wait(2000));
        // Without groups add() returns false, yet the finish signal still comes, so a caller can
        // wait for it in both cases.
        QVERIFY(!corvexer.add({device(kRecorder)}, {}));
        QVERIFY(finished.wait(2000));
        QCOMPARE(results.count(), 0);

        QVERIFY(corvexer.add({device(kRecorder, "Wrong-Pass1")}, groups(manager, {kNtp})));
        QVERIFY(finished.wait(20000));
        const QVector<Row> got = rows(results);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].kind, 3);
        QCOMPARE(got[0].percentage, -1);
        QVERIFY(got[0].error != 0);
        QTest::qWait(50);
        // One finish signal for each of the three runs on this object, including the refused one.
        QCOMPARE(finished.count(), 3);
    }

    // Stop mid-run on a slow device returns soon, finishes once, ignores what was still queued, and the next
    // run works.
    void stopMidRun()
    {
        Mirrane::CopyerManager manager;
        QVERIFY(!readTemplate(manager, device(kTemplate)).isEmpty());
        std::string error;
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, kSlow, R"({"slowMs": 300})", error), error.c_str());
        CorvexPlugin::ParameterCorvexer corvexer;
        // A single thread keeps the recorder queued behind the slow device, so that the stop has
        // something left to drop.
        corvexer.initThreads(1);
        corvexer.setThreadsRunNumber(1);
        QSignalSpy results(&corvexer, &CorvexPlugin::ParameterCorvexer::signalCorvexParaResult);
        QSignalSpy finished(&corvexer, &CorvexPlugin::ParameterCorvexer::signalCorvexParamFinished);
        const QVector<Mirrane::BaseCopyer *> all = manager.getAllMirrane();
        QVERIFY(corvexer.add({device(kSlow), device(kRecorder)}, all));
        // Waits for the first row, so that the stop falls inside the run and the slow device has a
        // row to check below.
        QVERIFY(results.wait(20000));
        QElapsedTimer timer;
        timer.start();
        corvexer.slotStop();
        QVERIFY2(timer.elapsed() < TestTime::bound(3000), "stop waited for every group");
        // Checked without returning to the event loop: the finish signal must already be out when
        // slotStop() returns.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!corvexer.isRunning());
        // Time for late rows or a second finish signal to show up.
        QTest::qWait(300);
        QCOMPARE(finished.count(), 1);
        QVERIFY(rows(results, QString::fromLatin1(kRecorder)).isEmpty());
        QVERIFY(rows(results, QString::fromLatin1(kSlow)).last().percentage < 100);

        QVERIFY(SimulatorFixture::setFaults(m_simulator, kSlow, R"({"slowMs": 0})", error));
        // Drops the stopped run's rows, so that last() below can only come from the new run on the
        // same object.
        results.clear();
        QVERIFY(corvexer.add({device(kRecorder)}, groups(manager, {kNtp})));
        QVERIFY(finished.wait(20000));
        QCOMPARE(rows(results).last().percentage, 100);
    }
};

QTEST_GUILESS_MAIN(TestConfigdialogsTemplateCopy)
#include "tst_configdialogs_template_copy.moc"
