// Activation and network-change tasks, their threads, the GUID export and the security questions against the
// simulated fleet on loopback; the simulator's command log shows exactly which commands reached each device.
#include "SimulatorFixture.h"
#include "areas/discovery/DiscoveryArea.h"

#include "controller/QuarnActive/QuarnActiveTask.h"
#include "controller/QuarnActive/QuarnActiveThread.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnOperateInfo.h"
#include "controller/QuarnModify/QuarnModifyTask.h"
#include "controller/QuarnModify/QuarnModifyThread.h"
#include "controller/QuarnSecurity/QuarnGuidExporter.h"
#include "controller/QuarnSecurity/QuarnQuestionWriter.h"

#include "QuarnErrors.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvexPlugin;

// Runs the activation, modification, export and question-writing classes against one fleet that
// initTestCase() starts once and the tests share. Each test hands over records read from the
// simulated devices, watches the outcome signals, then compares the commands a device logged or
// the state it reports afterwards. Devices keep what was done to them and their logs are compared
// whole, so each scenario works on device indices that no other scenario uses. The tasks, the
// exporter and the question writer run inside the test's own call, while the two thread classes
// report through an event loop that the test has to wait in.
class TestDiscoveryTasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test pairs a test with its rows by name alone: the slot with the _data suffix runs first
    // and fills the table, so both must be renamed together.
    void activationAndItsCloudStep_data();
    void activationAndItsCloudStep();
    void modificationAndItsCloudStep_data();
    void modificationAndItsCloudStep();
    void threadDeliversEveryResultBeforeFinishing();
    void guidExportWritesOwnerOnlyFiles();
    void questionsAreWrittenOrReported();

private:
    devsim::DiscoveryResponder &responder(int index);
    // Returns a copy of the device's present record, so a second call after a command shows what
    // the command changed, while a copy taken earlier keeps the old values.
    QUARN_DEVICE_INFO_V40 record(int index) { return responder(index).record(); }
    QStringList commands(int index);
    QString serial(int index) const { return QStringLiteral("TS%1").arg(500 + index); }
    QString address(int index) const { return QStringLiteral("127.0.60.%1").arg(index + 1); }

    // Valid indices are 0 to 23. A new scenario needs an index that is still free, or a larger
    // fleet: activation takes 0 to 3 and 9, modification 10 to 12, 20 and 21, the threads 4, 5, 13
    // and 14, the export 6, 15, 16 and 22, the questions 7 and 17.
    static constexpr int kFleet = 24;
    devsim::Simulator m_simulator;
};

devsim::DiscoveryResponder &TestDiscoveryTasks::responder(int index)
{
    // Relies on the simulator keeping its devices in the order of the fleet list built in
    // initTestCase(). The index is not checked against the fleet size.
    devsim::Device *device = m_simulator.devices()[static_cast<size_t>(index)].get();
    return devsim::DiscoveryArea::station(*device)->responder();
}

// "activate", "modifyNetParam", "setConfig 8 (enable 2)" ... in the order the device received them.
QStringList TestDiscoveryTasks::commands(int index)
{
    QStringList list;
    for (const Json::Value &entry : responder(index).commandLog()) {
        QString text = QString::fromStdString(entry["operation"].asString());
        // Number and enable are added only when the entry has them. A missing member would read as
        // 0, and a plain "activate" would turn into "activate 0 (enable 0)".
        if (entry.isMember("number"))
            text += QStringLiteral(" %1").arg(entry["number"].asInt());
        if (entry.isMember("enable"))
            text += QStringLiteral(" (enable %1)").arg(entry["enable"].asInt());
        list << text;
    }
    return list;
}

void TestDiscoveryTasks::initTestCase()
{
    registerQuarnOperateInfoMetaType();
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < kFleet; ++i) {
        devsim::FleetEntry entry = SimulatorFixture::entry(address(i).toStdString(), "camera",
                                                           {{"admin", "Start12345"}});
        entry.serial = serial(i).toStdString();
        // The last MAC byte is the index as two hexadecimal digits, so device 10 ends in 0a and
        // device 23 in 17.
        entry.mac = QStringLiteral("02:60:00:00:00:%1").arg(i, 2, 16, QLatin1Char('0')).toStdString();
        entry.activated = i >= 8; // 0..7 wait for activation
        fleet.push_back(entry);
    }
    // The modification rows for devices 20 and 21 repeat these two settings in their supported and
    // enabled columns, because the test fills the task from the columns and not from the record.
    // Change both places together.
    fleet[20].areaMembers["discovery"]["tessioSupported"] = 0;
    fleet[21].areaMembers["discovery"]["tessioState"] = 1;
    fleet[22].areaMembers["discovery"]["resetModes"] = 0x08; // no GUID reset
    devsim::DiscoveryArea::setGroup(m_simulator, "127.0.0.1", 0);
    std::string error;
    QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
    // The port is asked of the simulator once it has started, so the target cannot be put together
    // any earlier. Both variables are set before a test creates its first task.
    qputenv("CORVEX_QUARN_TARGETS",
            ("127.0.0.1:" + std::to_string(devsim::DiscoveryArea::groupPort(m_simulator))).c_str());
    qputenv("CORVEX_QUARN_TIMEOUT_MS", "1500");
}

void TestDiscoveryTasks::cleanupTestCase()
{
    m_simulator.stop();
}

void TestDiscoveryTasks::activationAndItsCloudStep_data()
{
    // A tessioValue of -1 sends no cloud command and 1 asks for enable 1. An empty code leaves out
    // command 9. The failed stages are listed apart from the successes because one run can have
    // both.
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("tessioValue");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("successes");
    QTest::addColumn<QList<int>>("failedStages");
    QTest::newRow("cloud left alone") << 0 << -1 << "" << QStringList{"activate"} << 1 << QList<int>{};
    QTest::newRow("cloud on, no code") << 1 << 1 << "" << QStringList{"activate", "setConfig 8 (enable 1)"} << 1
                                       << QList<int>{};
    QTest::newRow("code first") << 2 << 1 << "CODE123"
                                << QStringList{"activate", "setConfig 9", "setConfig 8 (enable 1)"} << 1
                                << QList<int>{};
    // Activation has already succeeded when the code is refused, so this row expects one success
    // and also one failure, at stage 4. Command 8 must not follow a refused command 9.
    QTest::newRow("code refused: no command 8")
        << 3 << 1 << "BAD" << QStringList{"activate", "setConfig 9"} << 1 << QList<int>{4};
    // Device 9 starts out activated, so the activation itself is refused at stage 0 and the cloud
    // step that the row asks for is never sent.
    QTest::newRow("already activated") << 9 << 1 << "" << QStringList{"activate"} << 0 << QList<int>{0};
}

void TestDiscoveryTasks::activationAndItsCloudStep()
{
    QFETCH(int, device);
    QFETCH(int, tessioValue);
    QFETCH(QString, code);
    QFETCH(QStringList, sent);
    QFETCH(int, successes);
    QFETCH(QList<int>, failedStages);
    QuarnActiveTask task;
    QuarnActiveTaskInfo info;
    info.serial = quarnSerial(record(device));
    info.ip = address(device);
    info.port = 8000;
    info.password = QStringLiteral("Fresh12345");
    info.tessioValue = tessioValue;
    info.verificationCode = code;
    task.setActiveTaskInfo(info);
    // Both spies must be attached before execute(), which emits its outcome before it returns; the
    // counts are read right after it without waiting.
    QSignalSpy success(&task, &QuarnActiveTask::signalActiveSuccess);
    QSignalSpy failure(&task, &QuarnActiveTask::signalActiveResult);
    task.execute();
    QCOMPARE(commands(device), sent);
    QCOMPARE(success.count(), successes);
    // The result follows the activation alone: with the refused code it is still 1 although a
    // failure was signalled.
    QCOMPARE(task.result(), successes);
    QCOMPARE(failure.count(), failedStages.size());
    // The count was compared with failedStages just above and a mismatch leaves the test there, so
    // the index fits both lists. The arguments read are the address, the stage and an error code
    // that must not be 0.
    for (int i = 0; i < failure.count(); ++i) {
        QCOMPARE(failure[i][0].toString(), address(device));
        QCOMPARE(failure[i][2].toInt(), failedStages[i]);
        QVERIFY(failure[i][4].toInt() != 0);
    }
    // The row of the device already activated has no success signal, so success[0] exists only
    // under this condition.
    if (successes) {
        const auto done = success[0][0].value<QuarnOperateInfo>();
        QCOMPARE(done.operateKind, 1);
        QCOMPARE(done.activeState, 1);
        QCOMPARE(done.deviceInfo.serialNo, serial(device));
        // Read anew from the device, which shows that the activation took effect there and was not
        // merely reported by the task.
        QCOMPARE(static_cast<int>(record(device).notActivated), 0);
    }
}

void TestDiscoveryTasks::modificationAndItsCloudStep_data()
{
    // The cloud command is expected only if the device supports it and the box differs from the
    // present state: checked while off sends enable 1, unchecked while on sends enable 2. A
    // failedStage of -1 means that no failure is expected.
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("failedStage");
    QTest::newRow("unsupported") << 20 << false << false << true << "Start12345" << QStringList{"modifyNetParam"} << -1;
    QTest::newRow("box as it is") << 10 << true << false << false << "Start12345" << QStringList{"modifyNetParam"}
                                  << -1;
    QTest::newRow("box off while on") << 21 << true << true << false << "Start12345"
                                      << QStringList{"modifyNetParam", "setConfig 8 (enable 2)"} << -1;
    QTest::newRow("box on while off") << 11 << true << false << true << "Start12345"
                                      << QStringList{"modifyNetParam", "setConfig 8 (enable 1)"} << -1;
    // The box differs from the state here too, yet a refused modifyNetParam ends the task at stage
    // 3 and no setConfig may follow.
    QTest::newRow("wrong password") << 12 << true << false << true << "Wrong12345" << QStringList{"modifyNetParam"}
                                    << 3;
}

void TestDiscoveryTasks::modificationAndItsCloudStep()
{
    QFETCH(int, device);
    QFETCH(bool, supported);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(QString, password);
    QFETCH(QStringList, sent);
    QFETCH(int, failedStage);
    // Taken before the task runs, since the task is to change this record; the port in a failure
    // notice is compared with this copy.
    const QUARN_DEVICE_INFO_V40 before = record(device);
    QuarnModifyTaskInfo info;
    info.ip = address(device);
    info.port = before.port;
    info.mac = quarnText(before.macAddress);
    info.serial = quarnSerial(before);
    info.password = password;
    // Fills every parameter from the device's own record first, so the HTTP port set next is the
    // one intended change. In the reverse order the record could overwrite 8080.
    netParamFromRecord(before, info.netParam);
    info.netParam.httpPort = 8080;
    info.tessioSupported = supported;
    info.tessioEnabled = enabled;
    info.tessioChecked = checked;
    QuarnModifyTask task;
    task.setModifyTaskInfo(info);
    QSignalSpy success(&task, &QuarnModifyTask::signalModifySuccess);
    QSignalSpy failure(&task, &QuarnModifyTask::signalModifyResult);
    task.execute();
    QCOMPARE(commands(device), sent);
    if (failedStage >= 0) {
        QCOMPARE(success.count(), 0);
        QCOMPARE(failure.count(), 1);
        QCOMPARE(failure[0][0].toString(), address(device));
        QCOMPARE(failure[0][1].toInt(), before.port);
        QCOMPARE(failure[0][2].toInt(), failedStage);
        QCOMPARE(failure[0][4].toInt(), static_cast<int>(QUARN_ERROR_DEVICE_DENY));
        // A refused modification has no success signal, so the checks below, which read
        // success[0], must not be reached.
        return;
    }
    QCOMPARE(failure.count(), 0);
    QCOMPARE(success.count(), 1);
    const auto done = success[0][0].value<QuarnOperateInfo>();
    QCOMPARE(done.operateKind, 2);
    QCOMPARE(done.deviceInfo.spareText, info.mac);
    QCOMPARE(static_cast<int>(done.netParam.httpPort), 8080);
    // Polled, for five seconds by Qt's default, so the device may take over the new port a little
    // after it has answered the task.
    QTRY_COMPARE(static_cast<int>(record(device).httpPort), 8080);
}

void TestDiscoveryTasks::threadDeliversEveryResultBeforeFinishing()
{
    // A thread with no tasks must still announce its end, or whoever waits for that signal would
    // wait forever.
    QuarnActiveThread empty;
    QSignalSpy emptyFinished(&empty, &QuarnActiveThread::signalActiveTaskFinished);
    empty.start();
    QVERIFY(emptyFinished.wait(2000));

    QuarnActiveThread thread;
    QStringList order;
    // With this as the context object the three lambdas run in the test's thread, while
    // finished.wait() turns the event loop. The list therefore needs no lock and shows the order
    // of delivery.
    connect(&thread, &QuarnActiveThread::signalActiveSuccess, this, [&order](const QVariant &data) {
        order << QStringLiteral("ok ") + data.value<QuarnOperateInfo>().deviceInfo.serialNo;
    });
    connect(&thread, &QuarnActiveThread::signalActiveResult, this,
            [&order](QString ip, int, int type, int, int) { order << QStringLiteral("fail %1 %2").arg(ip).arg(type); });
    connect(&thread, &QuarnActiveThread::signalActiveTaskFinished, this, [&order] { order << QStringLiteral("end"); });
    // Device 13 is already activated and fails at stage 0. It stands between two devices that
    // succeed, so the expected order also shows that a failure does not end the queue.
    for (int device : {4, 13, 5}) {
        QuarnActiveTaskInfo info;
        info.serial = quarnSerial(record(device));
        info.ip = address(device);
        info.password = QStringLiteral("Fresh12345");
        thread.addActiveTaskInfo(info);
    }
    QSignalSpy finished(&thread, &QuarnActiveThread::signalActiveTaskFinished);
    thread.start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(order,
             (QStringList{QStringLiteral("ok TS504"), QStringLiteral("fail 127.0.60.14 0"), QStringLiteral("ok TS505"),
                          QStringLiteral("end")}));

    // Stopped before it ran: the finished notice still comes, and no device was asked.
    QuarnModifyThread stopped;
    QuarnModifyTaskInfo info;
    info.mac = quarnText(record(14).macAddress);
    info.password = QStringLiteral("Start12345");
    netParamFromRecord(record(14), info.netParam);
    stopped.addModifyTaskInfo(info);
    // The stop comes before start() and must outlast it. If starting cleared the request,
    // modifyNetParam would appear in the log of device 14, which is expected to stay empty.
    stopped.stop();
    QSignalSpy stoppedFinished(&stopped, &QuarnModifyThread::signalModifyTaskFinished);
    stopped.start();
    QVERIFY(stoppedFinished.wait(2000));
    QCOMPARE(commands(14), QStringList());
}

void TestDiscoveryTasks::guidExportWritesOwnerOnlyFiles()
{
    QTemporaryDir folder;
    QVector<QUARN_DEVICE_INFO_V40> devices{record(15), record(22), record(6), record(16)};
    QuarnGuidExporter exporter;
    QSignalSpy results(&exporter, &QuarnGuidExporter::signalExportGuidFileResult);
    QVector<QuarnGuidExportResult> ends;
    // The lambda is called during run(), so the result is in the list as soon as run() returns.
    QVERIFY(connect(&exporter, &QuarnGuidExporter::signalExportFinished, this,
                    [&ends](const QuarnGuidExportResult &result) { ends << result; }));
    exporter.run(devices, folder.path(), QStringLiteral("Start12345"));
    // 22 offers no GUID reset; 6 is not activated (passed over); 15 and 16 are written.
    QCOMPARE(results.count(), 1);
    // The end names the files written, under their own names, counts the failure and names the device passed over.
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends[0].folder, folder.path());
    QCOMPARE(ends[0].failed, 1);
    QCOMPARE(ends[0].notActivated, QStringList{address(6)});
    QCOMPARE(ends[0].files.size(), 2);
    for (const QuarnExportFile::Written &written : qAsConst(ends[0].files)) {
        QVERIFY(QFileInfo(written.path).isFile());
        QCOMPARE(written.number, 0);
    }
    QCOMPARE(results[0][0].toString(), address(22));
    QCOMPARE(results[0][2].toInt(), 1);
    QCOMPARE(results[0][4].toInt(), 8000);
    // Sorted by name, so the first file belongs to device 15: TS515 comes before TS516.
    const QFileInfoList files = QDir(folder.path()).entryInfoList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    QVERIFY(files[0].fileName().startsWith(serial(15) + QLatin1Char('-')));
    QCOMPARE(files[0].size(), 128);
    // Only the read and write bits of group and others are masked out and compared with none; the
    // owner's bits may be anything.
    QCOMPARE(files[0].permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QFile file(files[0].filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Together with the size of 128 this rules out a file filled up with zero bytes after a
    // shorter text.
    QVERIFY(!file.readAll().contains('\0'));

    // A folder that cannot be written reports every exportable device; a wrong password is the device's refusal.
    results.clear();
    // The missing folder is not expected to be created: the device is reported with 8007. Clearing
    // the spy first makes results 0 and 1 belong to these two runs.
    exporter.run({record(15)}, folder.path() + QStringLiteral("/missing"), QStringLiteral("Start12345"));
    exporter.run({record(16)}, folder.path(), QStringLiteral("Wrong12345"));
    QCOMPARE(results.count(), 2);
    QCOMPARE(results[0][4].toInt(), 8007);
    QCOMPARE(results[1][4].toInt(), static_cast<int>(QUARN_ERROR_DEVICE_DENY));
}

void TestDiscoveryTasks::questionsAreWrittenOrReported()
{
    QuarnQuestionWriter writer;
    QSignalSpy results(&writer, &QuarnQuestionWriter::signalExportGuidFileResult);
    QSignalSpy finished(&writer, &QuarnQuestionWriter::signalFinished);
    // The numbers have gaps, so the count of 3 checked at the end can only be the number of
    // questions and not the highest number, 9.
    const QVector<QuestionInfo> questions{
        {2, QStringLiteral("first")}, {5, QStringLiteral("second")}, {9, QStringLiteral("third")}};
    // 7 is not activated: the device refuses, which is reported as stage 2.
    writer.run({record(17), record(7)}, questions, QStringLiteral("Start12345"));
    // The end is signalled once for the whole run, not once per device, and a refusal by one
    // device does not suppress it.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(results.count(), 1);
    QCOMPARE(results[0][0].toString(), address(7));
    QCOMPARE(results[0][2].toInt(), 2);
    QCOMPARE(responder(17).toJson()["questionCount"].asInt(), 3);
}

// Supplies main() with an application object, which the waits on signals need for their event
// loop. The moc file is included below because the class with Q_OBJECT is declared in a source
// file.
QTEST_MAIN(TestDiscoveryTasks)
#include "tst_discovery_tasks.moc"
