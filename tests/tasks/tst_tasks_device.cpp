// Every device-control task against the simulated fleet: the failed-login matrix, the rows of each outcome, what
// the device holds afterwards, and no login left open after any of them.
#include "Common/Device/DeviceFacts.h"
#include "TestTime.h"
#include "Common/Device/DeviceTask.h"
#include "controller/BatchControl/AppUploadTask.h"
#include "controller/BatchControl/BatchControlManager.h"
#include "controller/BatchControl/CertDownloadTask.h"
#include "controller/BatchControl/CgiConfigTask.h"
#include "controller/BatchControl/GB28181ParaCfgTask.h"
#include "controller/BatchControl/IpConfigTask.h"
#include "controller/BatchControl/OsdAlignTask.h"
#include "controller/BatchControl/OsdConfigTask.h"
#include "controller/BatchControl/ParloParaCfgTask.h"
#include "controller/BatchControl/SetVideoParaTask.h"
#include "controller/BatchControl/UpnpConfigTask.h"
#include "controller/BatchControl/OnvifConfigTask.h"
#include "controller/BatchControl/RebootTask.h"
#include "controller/BatchControl/RestoreTask.h"
#include "controller/BatchControl/SchoolTimeTask.h"
#include "controller/BatchControl/SetConfigFileTask.h"
#include "controller/BatchControl/WiperTask.h"

#include "HostileXml.h"
#include "RowSpy.h"
#include "TaskFleet.h"

#include <QSignalSpy>
#include <QTextCodec>
#include <QtConcurrent>
#include <QtTest>

#include <functional>
#include <memory>
#include <mutex>

using namespace CorvexPlugin;

namespace {

// All three are loopback addresses. The tests expect a normal login from the first two and
// OVRIN_ERROR_CONNECT from kOffline, so a test that needs a device to act on must not use the
// third.
const char *const kCamera = "127.0.81.1";
const char *const kRecorder = "127.0.81.2";
const char *const kOffline = "127.0.81.3";
// One document holds both the CGI and the ONVIF switch, so the tests of both tasks prepare it with
// setDocument and count its writes under the same counter, integrateWrites.
const char *const kIntegrate = "/ORDAL/System/Network/Integrate";

using Row = TaskRow;

using TaskFactory = std::function<DeviceTask *(const DeviceInfo &)>;

// A task of a template row naming the device.
template <typename Task, typename Row>
Task *rowTask(const DeviceInfo &device, std::function<void(Row &)> fill = nullptr)
{
    // Row is the template parameter here and hides the TaskRow alias above. Each caller names it
    // explicitly, for example IPTaskInfo for IpConfigTask.
    Row row = TaskFleet::templateRow<Row>(device);
    // The template row is complete before fill runs, so fill can override any of its fields. An
    // empty function means the template is used as it is.
    if (fill)
        fill(row);
    // The caller owns the returned task. In failedLoginMatrix a unique_ptr takes it over.
    auto *task = new Task;
    task->setTaskInfo(row);
    return task;
}

QByteArray integrateDocument(const QByteArray &blocks)
{
    // The SNMP block is a bystander: no expected document in this file contains it, so a task that
    // copied the whole device document back would fail the comparison. The line ends here are
    // plain \n, whereas the written documents are expected with \r\n.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Integrate version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\n"
        + blocks + "<SNMP><enable>true</enable></SNMP>\n</Integrate>\n";
}

} // namespace

// QTest::addColumn and QFETCH pass values through QVariant, which needs the type declared as a
// metatype. It must stand at global scope, before the first use in the class.
Q_DECLARE_METATYPE(TaskFactory)

class TestTasksDevice : public QObject, public TaskFleet
{
    Q_OBJECT

public:
    TestTasksDevice()
        : TaskFleet(kCamera, kRecorder, kOffline)
    {
    }

private slots:
    void initTestCase() { startFleet(); }
    void cleanupTestCase() { stopFleet(); }
    // Qt Test calls cleanup after every data row as well as after every plain test function, so a
    // row that leaves a login open is reported under its own name.
    void cleanup() { checkNoLoginAndReset(); }

    // A device that refuses the login (wrong password, error 1) or cannot be reached (error 7) gives exactly one
    // row and nothing else.
    void failedLoginMatrix_data()
    {
        QTest::addColumn<TaskFactory>("factory");
        // The kind and item columns exist because tasks differ in how they report the same
        // failure: some give a login row for the whole device, others a finished row for their own
        // item.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("progressForm");
        // Each lambda returns a pointer to its own task class. Wrapping it in TaskFactory converts
        // that to DeviceTask *, so tasks of different classes fit one table.
        const auto with = [](auto make) { return TaskFactory(make); };
        const struct
        {
            const char *name;
            TaskFactory factory;
            int kind, item;
            bool progress;
        } tasks[] = {
            {"reboot", with([](const DeviceInfo &d) {
                 auto *t = new RebootTask;
                 t->setDeviceInfo(d);
                 return t;
             }),
             KindLoginFailed, ItemWholeDevice, false},
            {"time", with([](const DeviceInfo &d) {
                 auto *t = new SchoolTimeTask;
                 t->setDeviceInfo(d);
                 return t;
             }),
             KindLoginFailed, ItemWholeDevice, false},
            {"simple restore", with([](const DeviceInfo &d) {
                 auto *t = new RestoreTask;
                 // Type 1 is the simple restore and type 2 the complete one. Both report a failed
                 // login as a finished ItemRestore row, not as KindLoginFailed.
                 t->setRestoreInfo(d, 1, true);
                 return t;
             }),
             KindItemFinished, ItemRestore, false},
            {"complete restore", with([](const DeviceInfo &d) {
                 auto *t = new RestoreTask;
                 t->setRestoreInfo(d, 2, true);
                 return t;
             }),
             KindItemFinished, ItemRestore, false},
            {"wiper", with([](const DeviceInfo &d) {
                 auto *t = new WiperTask;
                 // The wiper is the only entry with the progress form: its rows carry a
                 // percentage, so its failed login is expected with 0 where the others have -1.
                 t->setWiperInfo(d, true);
                 return t;
             }),
             KindLoginFailed, ItemWholeDevice, true},
            {"configuration file", with([](const DeviceInfo &d) {
                 auto *t = new SetConfigFileTask;
                 t->setDeviceInfo(d);
                 // The path is not meant to exist. The expected row still carries the login's
                 // error, so the task must not report the file before it has tried to log in.
                 t->setFileInfo(QStringLiteral("/nonexistent.bin"), QString());
                 return t;
             }),
             KindLoginFailed, ItemWholeDevice, false},
            {"app upload", with([](const DeviceInfo &d) {
                 auto *t = new AppUploadTask;
                 t->setDeviceInfo(d);
                 t->setFilePath(QStringLiteral("/nonexistent.pkg"));
                 return t;
             }),
             KindLoginFailed, ItemWholeDevice, false},
            {"CGI", with([](const DeviceInfo &d) {
                 auto *t = new CgiConfigTask;
                 t->setDeviceInfo(d);
                 return t;
             }),
             KindLoginFailed, ItemWholeDevice, false},
            {"ONVIF", with([](const DeviceInfo &d) {
                 auto *t = new OnvifConfigTask;
                 t->setDeviceInfo(d);
                 t->setOnvifSetting(true, 3, true, 0, QStringLiteral("u"), QStringLiteral("p"));
                 return t;
             }),
             KindLoginFailed, ItemWholeDevice, false},
            {"platform access", with([](const DeviceInfo &d) { return rowTask<ParloParaCfgTask, ParloTaskInfo>(d); }),
             KindLoginFailed, ItemWholeDevice, false},
            {"certificate", with([](const DeviceInfo &d) {
                 auto *t = new CertDownloadTask;
                 t->setDeviceInfo(d);
                 return t;
             }),
             KindLoginFailed, ItemWholeDevice, false},
            {"network address", with([](const DeviceInfo &d) {
                 auto *t = rowTask<IpConfigTask, IPTaskInfo>(d, [](IPTaskInfo &row) { row.targetIp = "127.0.81.9"; });
                 return t;
             }),
             KindLoginFailed, ItemWholeDevice, false},
            {"GB28181", with([](const DeviceInfo &d) { return rowTask<GB28181ParaCfgTask, GB28181TaskInfo>(d); }),
             KindLoginFailed, ItemWholeDevice, false},
            {"OSD alignment", with([](const DeviceInfo &d) {
                 auto *t = new OsdAlignTask;
                 t->setDeviceInfo(d);
                 return t;
             }),
             KindLoginFailed, ItemWholeDevice, false},
            {"OSD configuration", with([](const DeviceInfo &d) {
                 return rowTask<OsdConfigTask, OsdTaskInfo>(d, [](OsdTaskInfo &row) { row.configOsd = 1; });
             }),
             KindLoginFailed, ItemWholeDevice, false},
            {"video parameters", with([](const DeviceInfo &d) {
                 auto *t = new SetVideoParaTask;
                 t->setDeviceInfo(d);
                 return t;
             }),
             KindItemFinished, ItemVideoParameter, false},
            {"UPnP", with([](const DeviceInfo &d) {
                 auto *t = new UpnpConfigTask;
                 t->setDeviceInfo(d);
                 return t;
             }),
             KindItemFinished, ItemUpnp, false},
        };
        // Each table entry becomes a data row of its own, so a failure names the task and the
        // remaining tasks are still run.
        for (const auto &task : tasks)
            QTest::newRow(task.name) << task.factory << task.kind << task.item << task.progress;
    }
    // Every task is built twice from its factory, once with a wrong password and once for the
    // unreachable address, because both failures must give the same row with only the code
    // changed.
    void failedLoginMatrix()
    {
        QFETCH(TaskFactory, factory);
        QFETCH(int, kind);
        QFETCH(int, item);
        QFETCH(bool, progressForm);
        const int percent = progressForm ? 0 : -1;
        std::unique_ptr<DeviceTask> refused(factory(device(kCamera, "Wrong-Pass9")));
        // The fields are kind, item, channel, percent and code, with -1 where there is no channel
        // or percentage. Comparing whole vectors also catches a surplus row. The parentheses
        // around Row{...} keep the preprocessor from splitting the macro argument at the commas.
        QCOMPARE(run(*refused), QVector<Row>{(Row{kind, item, -1, percent, OVRIN_ERROR_WRONG_PASSWORD})});
        std::unique_ptr<DeviceTask> unreachable(factory(device(kOffline)));
        QCOMPARE(run(*unreachable), QVector<Row>{(Row{kind, item, -1, percent, OVRIN_ERROR_CONNECT})});
        // The sum of the three counters is 0 only if none of these actions reached the camera, so
        // one comparison covers the reboot, restore and configuration file entries of the table.
        QCOMPARE(read(kCamera, [](devsim::DeviceState &d) { return d.reboots + d.restores + d.configFileImports; }), 0);
    }

    void rebootRow()
    {
        RebootTask task;
        task.setDeviceInfo(device(kCamera));
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemReboot, -1, -1, 0})});
        // The row only shows what the task claims. The device's own counter shows that the reboot
        // arrived, and that it was sent once.
        QCOMPARE(read(kCamera, [](devsim::DeviceState &d) { return d.reboots; }), 1);
    }

    // The device clock record is replaced by exactly the computer's local time.
    void timeSetWritesTheWholeRecord()
    {
        SchoolTimeTask task;
        task.setDeviceInfo(device(kCamera));
        // The fixed clock makes the expected record exact. Its 500 ms have no place in the record:
        // 8:07:06.500 must be written as second 6, neither rounded up nor stored.
        task.setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(8, 7, 6, 500)); });
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemTimeCorrection, -1, -1, 0})});
        const std::string record = read(kCamera, [](devsim::DeviceState &d) {
            // The pointer is null when the device holds no such record. The empty string then
            // makes the comparison below fail instead of the test crashing.
            const std::string *bytes = d.record(OVRIN_GET_TIMECFG, 0);
            return bytes ? *bytes : std::string();
        });
        // The record is compared as raw memory: six 32-bit words, 24 bytes, in the order year,
        // month, day, hour, minute, second. The year is the full 2024 and March is 3, not counted
        // from zero.
        const uint32_t expected[6] = {2024, 3, 5, 8, 7, 6};
        QCOMPARE(QByteArray::fromStdString(record), QByteArray(reinterpret_cast<const char *>(expected), 24));

        // With the write made to fail, the row keeps its kind and item, and only the code changes,
        // to the device's 29.
        setFaults(kCamera, R"({"failWriteCommands": [119]})");
        SchoolTimeTask refused;
        refused.setDeviceInfo(device(kCamera));
        QCOMPARE(run(refused), QVector<Row>{(Row{KindItemFinished, ItemTimeCorrection, -1, -1, 29})});
    }

    // Restore: type x reboot flag x outcome gives the exact row; a complete restore never reboots.
    void restoreOutcomes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("reboot");
        QTest::addColumn<QString>("faults");
        QTest::addColumn<int>("code");
        // The restores and reboots columns are counts read from the device, not from the row. They
        // tell a step that was carried out from one that was only reported.
        QTest::addColumn<int>("restores");
        QTest::addColumn<int>("reboots");
        QTest::newRow("simple, reboot") << 1 << true << QString() << 0 << 1 << 1;
        QTest::newRow("simple, no reboot") << 1 << false << QString() << 0 << 1 << 0;
        // The flag is set, yet the expected reboot count is 0. A simple restore with the same flag
        // expects 1.
        QTest::newRow("complete, reboot flag ignored") << 2 << true << QString() << 0 << 1 << 0;
        QTest::newRow("simple refused by the device")
            << 1 << true << QStringLiteral(R"({"refuseResources": ["/ORDAL/System/factoryReset"]})") << 23 << 0 << 0;
        QTest::newRow("complete refused")
            << 2 << false << QStringLiteral(R"({"refuseCommands": [3420]})") << 23 << 0 << 0;
        // A device too busy restoring to answer in time has restored all the same.
        QTest::newRow("simple, time-out counts as done")
            << 1 << true << QStringLiteral(R"({"failCalls": {"ordal:PUT /ORDAL/System/factoryReset": 10}})") << 0 << 0
            << 0;
        // Only the time-out, code 10, is taken as success. Failing the same call with 7 must be
        // reported as 7. In both cases the counters stay at 0, because the call that is made to
        // fail changes nothing on the simulated device.
        QTest::newRow("simple, cannot connect")
            << 1 << true << QStringLiteral(R"({"failCalls": {"ordal:PUT /ORDAL/System/factoryReset": 7}})") << 7 << 0
            << 0;
        // The restore has already happened, so its counter is 1, but the failed reboot still turns
        // the single ItemRestore row into an error with code 29.
        QTest::newRow("simple, the reboot fails")
            << 1 << true << QStringLiteral(R"({"failCalls": {"reboot": 29}})") << 29 << 1 << 0;
        // A ResponseStatus is reported as 30000 plus its status number: status 4 gives 30004 here,
        // and the same sum gives 30006 and 30007 in the CGI and ONVIF tests.
        QTest::newRow("simple, refused by a ResponseStatus")
            << 1 << true << QStringLiteral(R"({"ordalStatus": {"PUT /ORDAL/System/factoryReset": 4}})") << 30004 << 0
            << 0;
        // The two restore types use different calls, so they need different fault names: the
        // simple one is a PUT to the factoryReset resource, the complete one goes through
        // remote-control.
        QTest::newRow("complete, time-out counts as done")
            << 2 << false << QStringLiteral(R"({"failCalls": {"remote-control": 10}})") << 0 << 0 << 0;
    }
    void restoreOutcomes()
    {
        QFETCH(int, type);
        QFETCH(bool, reboot);
        QFETCH(QString, faults);
        QFETCH(int, code);
        RestoreTask task;
        task.setRestoreInfo(device(kCamera), type, reboot);
        if (!faults.isEmpty())
            setFaults(kCamera, faults.toUtf8().constData());
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemRestore, -1, -1, code})});
        // QTEST takes the expected value from the data column of the given name, which is why
        // restores and reboots are not fetched above.
        QTEST(read(kCamera, [](devsim::DeviceState &d) { return d.restores; }), "restores");
        QTEST(read(kCamera, [](devsim::DeviceState &d) { return d.reboots; }), "reboots");
    }

    void wiperRows_data()
    {
        QTest::addColumn<bool>("recorder");
        QTest::addColumn<QVector<Row>>("rows");
        // One command is expected per channel row, so the count also shows a channel that was
        // wiped twice or reported without a command.
        QTest::addColumn<int>("commands");
        // Analog channels come first, then the IP channels counted from 33, so entries 0 and 2
        // become 33 and 35. Each row carries the share finished so far: with four channels that is
        // 25, 50, 75 and 100.
        QTest::newRow("analog 1 and 3 of 4, IP entries 0 and 2 from 33")
            << true
            << QVector<Row>{{KindItemFinished, ItemWiper, 1, 25, 0},
                            {KindItemFinished, ItemWiper, 3, 50, 0},
                            {KindItemFinished, ItemWiper, 33, 75, 0},
                            {KindItemFinished, ItemWiper, 35, 100, 0}}
            << 4;
        // A camera has no IP-channel record: the wiper of channel 1.
        QTest::newRow("no channel record") << false << QVector<Row>{{KindItemFinished, ItemWiper, 1, 100, 0}} << 1;
    }
    void wiperRows()
    {
        QFETCH(bool, recorder);
        QFETCH(int, commands);
        const char *address = recorder ? kRecorder : kCamera;
        if (recorder) {
            auto record = std::make_unique<OVRIN_IPPARACFG>();
            // Clearing the whole record means that only the entries set below count as channels in
            // use.
            memset(record.get(), 0, sizeof(OVRIN_IPPARACFG));
            record->size = sizeof(OVRIN_IPPARACFG);
            record->analogChannelCount = 4;
            record->ipChannelCount = 4;
            record->startIpChannel = 33;
            // The arrays count from 0 and the channels from 1, so entries 0 and 2 are channels 1
            // and 3. Entries 1 and 3 stay disabled and must give no row although
            // analogChannelCount is 4.
            record->analogChannelEnable[0] = record->analogChannelEnable[2] = 1;
            // A non-zero slot number marks an IP entry as used. Entries 1 and 3 stay zero and are
            // left out, both from the rows and from the total behind the percentages.
            record->streams[0].slotLow = 1;
            record->streams[2].slotLow = 3;
            setRecord(address, OVRIN_GET_IPPARACFG, 0,
                      QByteArray(reinterpret_cast<const char *>(record.get()), sizeof(OVRIN_IPPARACFG)));
        }
        WiperTask task;
        task.setWiperInfo(device(address), true);
        QTEST(run(task), "rows");
        QCOMPARE(counter(address, "ptz"), commands);
    }

    // A wiper command that fails on one channel is reported for that channel only.
    void wiperChannelFails()
    {
        // The fault is tied to channel 1, the camera's only wiper channel. The row must still
        // reach 100 percent, because the percentage counts channels dealt with, not channels that
        // succeeded.
        setFaults(kCamera, R"({"failCalls": {"ptz:1": 29}})");
        WiperTask task;
        task.setWiperInfo(device(kCamera), true);
        QCOMPARE(run(task), QVector<Row>{(Row{KindItemFinished, ItemWiper, 1, 100, 29})});
    }

    // A channel the device refuses fails alone, with the device's error, and still counts towards the share.
    void wiperChannelRefused()
    {
        auto record = std::make_unique<OVRIN_IPPARACFG>();
        memset(record.get(), 0, sizeof(OVRIN_IPPARACFG));
        record->analogChannelCount = 4;
        record->ipChannelCount = 16;
        record->startIpChannel = 33;
        // Analog entry 1 is channel 2, and IP entry 15 is 33 + 15 = 48. That makes two channels in
        // all, hence the shares 50 and 100 below.
        record->analogChannelEnable[1] = 1;
        record->streams[15].slotLow = 16; // channel 48: beyond the recorder's 8 IP channels
        setRecord(kRecorder, OVRIN_GET_IPPARACFG, 0,
                  QByteArray(reinterpret_cast<const char *>(record.get()), sizeof(OVRIN_IPPARACFG)));
        WiperTask task;
        task.setWiperInfo(device(kRecorder), false);
        // The good channel comes first and the refused one last, so this also shows that the final
        // row reaches 100 when its own command fails.
        QCOMPARE(run(task),
                 (QVector<Row>{{KindItemFinished, ItemWiper, 2, 50, 0},
                               {KindItemFinished, ItemWiper, 48, 100, OVRIN_ERROR_CHANNEL}}));
    }

    // Configuration file: the upload's end state decides the row; a device without the upload takes the file
    // through the direct import.
    void configurationFileOutcomes_data()
    {
        QTest::addColumn<QString>("faults");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("code");
        // The imports column counts what the device really took in, so a row with code 0 must go
        // with exactly one import and a failed one with none.
        QTest::addColumn<int>("imports");
        QTest::newRow("done") << QString() << QString() << 0 << 1;
        QTest::newRow("done with a key") << QString() << QStringLiteral("k3y") << 0 << 1;
        // The state in which the upload ends becomes the row's code unchanged, here 3. The
        // following rows do the same with 34, 4 and 57, the last standing for a state without a
        // special meaning to the task.
        QTest::newRow("failed") << QStringLiteral(R"({"uploadState": 3})") << QString() << 3 << 0;
        QTest::newRow("wrong key") << QStringLiteral(R"({"uploadState": 34})") << QStringLiteral("k") << 34 << 0;
        QTest::newRow("connection broken early") << QStringLiteral(R"({"uploadState": 4})") << QString() << 4 << 0;
        QTest::newRow("other state") << QStringLiteral(R"({"uploadState": 57})") << QString() << 57 << 0;
        // Refusing this command makes the device one without the upload. The task must then fall
        // back to the direct import, and success there hides the refusal: code 0 and one import.
        QTest::newRow("upload not supported, direct import")
            << QStringLiteral(R"({"refuseCommands": [3]})") << QString() << 0 << 1;
        QTest::newRow("upload not supported, direct import fails")
            << QStringLiteral(R"({"refuseCommands": [3], "failAllWrites": true})") << QString() << 23 << 0;
    }
    void configurationFileOutcomes()
    {
        QFETCH(QString, faults);
        QFETCH(QString, key);
        if (!faults.isEmpty())
            setFaults(kCamera, faults.toUtf8().constData());
        // The locale codec is a setting of the whole process. Its pointer is kept so that the last
        // line can check that the task leaves the same codec in place, whatever the outcome of the
        // upload.
        const QTextCodec *codec = QTextCodec::codecForLocale();
        SetConfigFileTask task;
        task.setDeviceInfo(device(kCamera));
        // The accented letters in the file name make the path depend on its encoding, which a
        // plain ASCII name would not test.
        task.setFileInfo(writeFile(QStringLiteral("configuration \u00e9t\u00e9.bin"), QByteArray(2048, 'c')), key);
        // value(0) returns a default row when the list is empty, whereas at(0) would stop the
        // program with an assertion in a debug build.
        QTEST(run(task).value(0).code, "code");
        QTEST(read(kCamera, [](devsim::DeviceState &d) { return d.configFileImports; }), "imports");
        QCOMPARE(QTextCodec::codecForLocale(), codec);
    }

    void appUploadOutcomes_data()
    {
        QTest::addColumn<QString>("faults");
        QTest::addColumn<QVector<Row>>("rows");
        QTest::newRow("done") << QString() << QVector<Row>{{KindItemFinished, ItemAppUpload, -1, -1, 0}};
        // This outcome gives two rows, and their order matters in the comparison: first the
        // general CodeNotSupported, then the device's own state 10.
        QTest::newRow("not supported") << QStringLiteral(R"({"uploadState": 10})")
                                       << QVector<Row>{{KindItemFinished, ItemAppUpload, -1, -1, CodeNotSupported},
                                                       {KindItemFinished, ItemAppUpload, -1, -1, 10}};
        QTest::newRow("failed") << QStringLiteral(R"({"uploadState": 3})")
                                << QVector<Row>{{KindItemFinished, ItemAppUpload, -1, -1, 3}};
        // Here the upload never starts, so there is no state to report and the row carries the 23
        // with which the start was refused.
        QTest::newRow("start refused") << QStringLiteral(R"({"refuseCommands": [51]})")
                                       << QVector<Row>{{KindItemFinished, ItemAppUpload, -1, -1, 23}};
    }
    void appUploadOutcomes()
    {
        QFETCH(QString, faults);
        if (!faults.isEmpty())
            setFaults(kCamera, faults.toUtf8().constData());
        AppUploadTask task;
        task.setDeviceInfo(device(kCamera));
        task.setFilePath(writeFile(QStringLiteral("app.pkg"), QByteArray(4096, 'p')));
        QTEST(run(task), "rows");
    }

    // The upload's states one after another, as the device reports them while it runs.
    void scriptedUploads_data()
    {
        QTest::addColumn<bool>("package");
        QTest::addColumn<QString>("faults");
        QTest::addColumn<QVector<int>>("codes");
        // Each step is a pair of state and percentage. The states used are 2 running, 1 done, 3
        // failed, 4 connection broken, 10 not supported and 34 wrong key. The steps are put into
        // the JSON text at %1, giving for example {"uploadScript": [[2, 30], [3, 30]]}.
        const auto script = [](const char *steps) { return QStringLiteral(R"({"uploadScript": %1})").arg(steps); };
        QTest::newRow("file: running, then done") << false << script("[[2, 0], [2, 50], [1, 100]]") << QVector<int>{0};
        QTest::newRow("file: running, then failed") << false << script("[[2, 30], [3, 30]]") << QVector<int>{3};
        QTest::newRow("file: wrong key") << false << script("[[2, 10], [34, 10]]") << QVector<int>{34};
        // A connection that breaks once all has been sent counts as done, so state 4 at 100 gives
        // code 0. The next row breaks at 80 and gives 4.
        QTest::newRow("file: broken at 100") << false << script("[[2, 50], [4, 100]]") << QVector<int>{0};
        QTest::newRow("file: broken at 80") << false << script("[[2, 50], [4, 80]]") << QVector<int>{4};
        // Here it is the query for the state that fails, with 9, and not the upload that reports
        // an end. The task must give the same code 4 as for a broken connection, not the 9.
        QTest::newRow("file: device gone while running")
            << false << QStringLiteral(R"({"uploadScript": [[2, 20]], "failCalls": {"upload-state": 9}})")
            << QVector<int>{4};
        // Either sign ends a package upload well: 100 percent while the state is still 2, as here,
        // or state 1 before 100 percent, as in the next row at 60.
        QTest::newRow("package: 100 while still running") << true << script("[[2, 40], [2, 100]]") << QVector<int>{0};
        QTest::newRow("package: done") << true << script("[[2, 40], [1, 60]]") << QVector<int>{0};
        QTest::newRow("package: not supported")
            << true << script("[[2, 10], [10, 10]]") << QVector<int>{CodeNotSupported, 10};
        QTest::newRow("package: failed") << true << script("[[2, 10], [3, 10]]") << QVector<int>{3};
        // Progress goes from 5 to 10 and then no further, without an end state. Only the stall
        // limit can end this upload, and it does so with CodeUploadFailed.
        QTest::newRow("package: stalls after some progress")
            << true << script("[[2, 5], [2, 10]]") << QVector<int>{CodeUploadFailed};
    }
    void scriptedUploads()
    {
        QFETCH(bool, package);
        QFETCH(QString, faults);
        QFETCH(QVector<int>, codes);
        setFaults(kCamera, faults.toUtf8().constData());
        std::unique_ptr<DeviceTask> task;
        if (package) {
            // The file and the stall limit are set through the concrete class before the pointer
            // goes to the unique_ptr, which knows the task only as a DeviceTask.
            auto *upload = new AppUploadTask;
            upload->setFilePath(writeFile(QStringLiteral("script.pkg"), "p"));
            // The short limit keeps the stalling row quick. It has to stay longer than the gap
            // between two scripted steps, or the other rows would end as stalled too.
            upload->setStallLimit(600);
            task.reset(upload);
        } else {
            auto *upload = new SetConfigFileTask;
            upload->setFileInfo(writeFile(QStringLiteral("script.bin"), "c"), QString());
            upload->setStallLimit(600);
            task.reset(upload);
        }
        task->setDeviceInfo(device(kCamera));
        QVector<Row> expected;
        // One row is expected per code, in order, so {CodeNotSupported, 10} becomes two
        // ItemAppUpload rows.
        for (int code : codes)
            expected.append({KindItemFinished, package ? ItemAppUpload : ItemConfigFile, -1, -1, code});
        QCOMPARE(run(*task), expected);
    }

    // An upload that never ends ends after the stall limit, or at once when the task is stopped.
    void stalledUploadEnds_data()
    {
        QTest::addColumn<bool>("package");
        QTest::addColumn<bool>("stop");
        QTest::newRow("configuration file, stall") << false << false;
        QTest::newRow("configuration file, stop") << false << true;
        QTest::newRow("package, stall") << true << false;
        QTest::newRow("package, stop") << true << true;
    }
    void stalledUploadEnds()
    {
        QFETCH(bool, package);
        QFETCH(bool, stop);
        // State 2 is running, and without a script it never changes, so the upload cannot end by
        // itself.
        setFaults(kCamera, R"({"uploadState": 2})");
        std::unique_ptr<DeviceTask> task;
        // When stop is tested the limit is far above the 5000 checked below, so only stop() can
        // end the task in time. Otherwise the limit of 400 has to end it, and nobody calls stop().
        const int limit = stop ? 60000 : 400;
        if (package) {
            auto *upload = new AppUploadTask;
            upload->setFilePath(writeFile(QStringLiteral("stall.pkg"), "p"));
            upload->setStallLimit(limit);
            task.reset(upload);
        } else {
            auto *upload = new SetConfigFileTask;
            upload->setFileInfo(writeFile(QStringLiteral("stall.bin"), "c"), QString());
            upload->setStallLimit(limit);
            task.reset(upload);
        }
        task->setDeviceInfo(device(kCamera));
        // The timer fires in the test's own thread and needs its event loop. stop() is therefore
        // called from a different thread than the one the task runs in.
        if (stop)
            QTimer::singleShot(300, [&task] { task->stop(); });
        QElapsedTimer clock;
        clock.start();
        QVector<Row> rows;
        // The task blocks while it runs, so it goes to a pool thread and leaves this one free for
        // the timer. The macro below keeps processing events while it waits, and rows is read only
        // after the future has finished.
        QFuture<void> running = QtConcurrent::run([&] { rows = run(*task); });
        QTRY_VERIFY_WITH_TIMEOUT(running.isFinished(), 10000);
        // Without this bound the stop rows would also pass if the task ignored stop() for several
        // seconds.
        QVERIFY(clock.elapsed() < TestTime::bound(5000));
        QCOMPARE(
            rows,
            QVector<Row>{(Row{KindItemFinished, package ? ItemAppUpload : ItemConfigFile, -1, -1, CodeUploadFailed})});
    }

    void cgiWritesOnlyItsSwitch_data()
    {
        QTest::addColumn<QByteArray>("blocks");
        // From the rows below: 0 writes digest, 1 writes digest/basic, and 2 keeps the type the
        // device already has.
        QTest::addColumn<int>("authentication");
        QTest::addColumn<int>("code");
        // This holds the exact document expected on the device afterwards. Empty means that
        // nothing may be written, and the word ordalStatus is a marker that the test function
        // turns into a fault.
        QTest::addColumn<QByteArray>("written");
        const QByteArray head = "<Integrate version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\r\n";
        const QByteArray both = "<CGI><enable>false</enable><certificateType>basic</certificateType></CGI>\n"
                                "<ONVIF><enable>true</enable></ONVIF>\n";
        // The CGI switch goes from false to true and basic becomes digest, while the ONVIF block
        // keeps its value. The SNMP block and the XML declaration of the device's document are not
        // sent back.
        QTest::newRow("digest") << both << 0 << 0
                                << head
                + "<CGI>\r\n<enable>true</enable>\r\n<certificateType>digest</certificateType>"
                  "\r\n</CGI>\r\n<ONVIF>\r\n<enable>true</enable>\r\n</ONVIF>\r\n</Integrate>";
        QTest::newRow("keep the certificate type") << both << 2 << 0
                                                   << head
                + "<CGI>\r\n<enable>true</enable>\r\n<certificateType>basic</certificateType>\r\n</CGI>\r\n"
                  "<ONVIF>\r\n<enable>true</enable>\r\n</ONVIF>\r\n</Integrate>";
        // Found by its name as written, as the device's own lookup finds it.
        QTest::newRow("CGI in a namespace of its own")
            << QByteArray("<CGI xmlns=\"urn:y\"><enable>false</enable><certificateType>basic</certificateType></CGI>\n"
                          "<ONVIF><enable>true</enable></ONVIF>\n")
            << 0 << 0
            << head
                + "<CGI>\r\n<enable>true</enable>\r\n<certificateType>digest</certificateType>"
                  "\r\n</CGI>\r\n<ONVIF>\r\n<enable>true</enable>\r\n</ONVIF>\r\n</Integrate>";
        // Raw, as a lenient reader takes it: no document holds it, so none is written; the device's own text, it is
        // refused as read. One the task replaces goes nowhere.
        QTest::newRow("a control character in the device's certificate type")
            << QByteArray("<CGI><enable>false</enable><certificateType>ba\x01sic</certificateType></CGI>\n") << 2
            << int(CodeDocumentNotKept) << QByteArray();
        // Authentication 1 replaces the type, so the bad character never enters the new document
        // and the write succeeds. With 2 the same text would have to be kept, and the task
        // refuses.
        QTest::newRow("a control character in a certificate type the task replaces")
            << QByteArray("<CGI><enable>false</enable><certificateType>ba\x01sic</certificateType></CGI>\n") << 1 << 0
            << head
                + "<CGI>\r\n<enable>true</enable>\r\n<certificateType>digest/basic</certificateType>\r\n</CGI>\r\n"
                  "</Integrate>";
        // Without a CGI block there is nothing to switch. The task must report CodeNotSupported
        // and not add a block of its own.
        QTest::newRow("no CGI on the device")
            << QByteArray("<ONVIF><enable>true</enable></ONVIF>\n") << 0 << int(CodeNotSupported) << QByteArray();
        // A write the device answers with a ResponseStatus other than OK has failed.
        QTest::newRow("write refused with status 6") << both << 0 << 30006 << QByteArray("ordalStatus");
    }
    void cgiWritesOnlyItsSwitch()
    {
        QFETCH(QByteArray, blocks);
        QFETCH(int, authentication);
        QFETCH(QByteArray, written);
        setDocument(kCamera, kIntegrate, integrateDocument(blocks));
        // The marker is cleared once the fault is set, so the checks below treat this row like one
        // without a write: the refused PUT must not raise integrateWrites.
        if (written == "ordalStatus") {
            setFaults(kCamera, R"({"ordalStatus": {"PUT /ORDAL/System/Network/Integrate": 6}})");
            written.clear();
        }
        CgiConfigTask task;
        task.setDeviceInfo(device(kCamera));
        task.setCgiSetting(true, authentication);
        const QVector<Row> rows = run(task);
        QCOMPARE(rows.size(), 1);
        QTEST(rows.at(0).code, "code");
        // The counter is checked apart from the text, because a second write of the same document
        // would leave the text unchanged.
        QCOMPARE(counter(kCamera, "integrateWrites"), written.isEmpty() ? 0 : 1);
        if (!written.isEmpty())
            QCOMPARE(document(kCamera, kIntegrate), written);
    }

    void onvifOutcomes_data()
    {
        QTest::addColumn<QByteArray>("blocks");
        QTest::addColumn<bool>("addUser");
        QTest::addColumn<QString>("faults");
        // There is one row per run, and its item tells how far the task came: ItemOnvifUser for a
        // failure at the user, ItemOnvifSwitch for a failure at the switch and for full success,
        // with or without a user.
        QTest::addColumn<Row>("row");
        QTest::addColumn<int>("writes");
        QTest::addColumn<int>("users");
        const QByteArray onvifOnly = "<ONVIF><enable>false</enable></ONVIF>\n";
        QTest::newRow("switch only") << onvifOnly << false << QString()
                                     << Row{KindItemFinished, ItemOnvifSwitch, -1, -1, 0} << 1 << 0;
        QTest::newRow("switch and user") << onvifOnly << true << QString()
                                         << Row{KindItemFinished, ItemOnvifSwitch, -1, -1, 0} << 1 << 1;
        // The switch is written before the user is added and is not taken back: one write and no
        // user. The fault names /ORDAL/Security/ONVIF, yet it also has to cover the users resource
        // below it.
        QTest::newRow("user refused") << onvifOnly << true
                                      << QStringLiteral(R"({"refuseResources": ["/ORDAL/Security/ONVIF"]})")
                                      << Row{KindItemFinished, ItemOnvifUser, -1, -1, 23} << 1 << 0;
        // With no ONVIF block the task stops at the switch, so no user is sent although addUser is
        // set.
        QTest::newRow("no ONVIF on the device") << QByteArray("<CGI><enable>true</enable></CGI>\n") << true << QString()
                                                << Row{KindItemFinished, ItemOnvifSwitch, -1, -1, 8000} << 0 << 0;
        QTest::newRow("user refused with a ResponseStatus")
            << onvifOnly << true << QStringLiteral(R"({"ordalStatus": {"POST /ORDAL/Security/ONVIF/users": 7}})")
            << Row{KindItemFinished, ItemOnvifUser, -1, -1, 30007} << 1 << 0;
        // A failed switch write ends the task too. The code is the call's 29, and the user count
        // shows that the second step was not carried out.
        QTest::newRow("switch write fails")
            << onvifOnly << true
            << QStringLiteral(R"({"failCalls": {"ordal:PUT /ORDAL/System/Network/Integrate": 29}})")
            << Row{KindItemFinished, ItemOnvifSwitch, -1, -1, 29} << 0 << 0;
        // The document has to be read before it can be changed, so a refused read is reported
        // under the switch item and nothing is written.
        QTest::newRow("read refused") << onvifOnly << false
                                      << QStringLiteral(R"({"refuseResources": ["/ORDAL/System/Network"]})")
                                      << Row{KindItemFinished, ItemOnvifSwitch, -1, -1, 23} << 0 << 0;
    }
    void onvifOutcomes()
    {
        QFETCH(QByteArray, blocks);
        QFETCH(bool, addUser);
        QFETCH(QString, faults);
        setDocument(kCamera, kIntegrate, integrateDocument(blocks));
        if (!faults.isEmpty())
            setFaults(kCamera, faults.toUtf8().constData());
        OnvifConfigTask task;
        task.setDeviceInfo(device(kCamera));
        // The password contains & and <, which must be escaped in XML. Placed raw in the request,
        // they would make it malformed.
        task.setOnvifSetting(true, 3, addUser, 1, QStringLiteral("viewer"), QStringLiteral("a&b<c"));
        QFETCH(Row, row);
        QCOMPARE(run(task), QVector<Row>{row});
        QTEST(counter(kCamera, "integrateWrites"), "writes");
        QTEST(counter(kCamera, "onvifUsersAdded"), "users");
        // The document is compared only after full success. The device starts with the switch off,
        // so the expected true can only come from the task's write, and SNMP must again be absent.
        if (row.code == 0)
            QCOMPARE(document(kCamera, kIntegrate),
                     QByteArray("<Integrate version=\"2.0\" xmlns=\"urn:corvex:ordal:ver20\">\r\n<ONVIF>\r\n"
                                "<enable>true</enable>\r\n</ONVIF>\r\n</Integrate>"));
    }

    // A user whose name or password holds a character XML does not allow is not sent: the switch is written, the
    // user's row says its document could not be made, naming the request and the character, in the log (with the
    // device) and on the row, and the device adds no user.
    void onvifUserWithACharacterXmlForbids_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("named");
        // A \x escape takes in every hex digit that follows. It ends here because w is not one; a
        // letter from a to f in that place would become part of the character.
        QTest::newRow("U+0001 in the password")
            << QStringLiteral("viewer") << QStringLiteral("pass\x01word") << "U+0001";
        QTest::newRow("U+FFFF in the name") << QStringLiteral("view\uffffer") << QStringLiteral("password") << "U+FFFF";
    }
    void onvifUserWithACharacterXmlForbids()
    {
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(QString, named);
        setDocument(kCamera, kIntegrate, integrateDocument("<ONVIF><enable>false</enable></ONVIF>\n"));
        OnvifConfigTask task;
        task.setDeviceInfo(device(kCamera));
        task.setOnvifSetting(true, 3, true, 1, userName, password);
        // This is the text expected on the row. It names the request and the code point but not
        // the user name or the password.
        const QString reason = "POST /ORDAL/Security/ONVIF/users: holds " + named + ", a character XML does not allow";
        const DeviceInfo camera = device(kCamera);
        // The expectation must be set before the task runs, and Qt Test fails the test if the
        // message does not come. The log line is made from the reason: its only ": " becomes "
        // refused, not sent (code): ", and the device's address and port go in front.
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(
                QStringLiteral("%1:%2 %3")
                    .arg(camera.ip)
                    .arg(camera.port)
                    .arg(QString(reason).replace(
                        QStringLiteral(": "), QStringLiteral(" refused, not sent (%1): ").arg(int(CodeBodyNotMade))))));
        QStringList details;
        QCOMPARE(run(task, details),
                 QVector<Row>{(Row{KindItemFinished, ItemOnvifUser, -1, -1, int(CodeBodyNotMade)})});
        QCOMPARE(details, QStringList{reason});
        // The switch was written before the user's document turned out to be impossible, so one
        // write together with no added user is the correct end state.
        QCOMPARE(counter(kCamera, "integrateWrites"), 1);
        QCOMPARE(counter(kCamera, "onvifUsersAdded"), 0);
    }

    // The panels' opening read of a switch: a reply that is not the document logs why, naming the device.
    void enableQueries_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("cgi");
        QTest::addColumn<bool>("onvif");
        QTest::addColumn<QString>("refused"); // the reason logged; empty: none
        QTest::newRow("both on") << integrateDocument("<CGI><enable>true</enable></CGI><ONVIF><enable>true</enable>"
                                                      "</ONVIF>")
                                 << true << true << QString();
        // Only the exact lower-case text true counts as on. True and TRUE are read as off, and
        // nothing is logged, because the document itself is sound.
        QTest::newRow("letter case") << integrateDocument("<CGI><enable>True</enable></CGI><ONVIF><enable>TRUE"
                                                          "</enable></ONVIF>")
                                     << false << false << QString();
        // The text is not trimmed either: a blank before or after true makes the switch read as
        // off.
        QTest::newRow("blanks") << integrateDocument("<CGI><enable> true</enable></CGI><ONVIF><enable>true "
                                                     "</enable></ONVIF>")
                                << false << false << QString();
        QTest::newRow("not XML") << QByteArray("CGI true ONVIF true") << false << false
                                 << "error occurred while parsing element at line 1, column 1";
        // The 300 levels exceed the limit of 256, so the reply is refused even though its nesting
        // is the only thing wrong with it.
        QTest::newRow("nested too deep") << nestedXml("Integrate", 300) << false << false
                                         << "nested deeper than 256 levels";
        // A missing block is an ordinary answer, read as switched off without a log line, and it
        // does not disturb the other switch in the same document.
        QTest::newRow("missing block") << integrateDocument("<ONVIF><enable>true</enable></ONVIF>") << false << true
                                       << QString();
    }
    void enableQueries()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, refused);
        setDocument(kCamera, kIntegrate, reply);
        const DeviceInfo camera = device(kCamera);
        // The CGI and the ONVIF query each read the document themselves and each log the refusal,
        // and one ignoreMessage accounts for one message, so two are needed. With an empty reason
        // the loop does not run.
        for (int panel = 0; panel < 2 && !refused.isEmpty(); ++panel)
            QTest::ignoreMessage(QtDebugMsg,
                                 qPrintable(QStringLiteral("%1:%2 GET %3 refused as read, not written (%4): %5")
                                                .arg(camera.ip)
                                                .arg(camera.port)
                                                .arg(QLatin1String(kIntegrate))
                                                .arg(int(CodeBadReply))
                                                .arg(refused)));
        CgiConfigTask cgi;
        cgi.setDeviceInfo(device(kCamera));
        // The query is called directly, without execute(), and logs in by itself. No row is
        // involved, so a failure shows only as false and in the log.
        QTEST(cgi.isCgiEnabled(), "cgi");
        OnvifConfigTask onvif;
        onvif.setDeviceInfo(device(kCamera));
        QTEST(onvif.isOnvifEnabled(), "onvif");
        // A device that cannot be reached counts as switched off.
        CgiConfigTask offline;
        offline.setDeviceInfo(device(kOffline));
        QVERIFY(!offline.isCgiEnabled());
    }

    // The facts re-read after a login: the record comes back with the device's model, serial number, version text
    // and firmware code, the rest as it was; a device without them keeps the record's values.
    void deviceFactsReread()
    {
        // Deriving from DeviceTask gives the test a task that does nothing but log in and report
        // the facts. A local class cannot have Q_OBJECT, and it needs none, as the signal belongs
        // to the base class.
        class FactsTask : public DeviceTask
        {
        public:
            void execute() override
            {
                // The guard holds the login until execute() returns, so the user id stays valid
                // during reportDeviceFacts. It converts to false after a failed login, and then no
                // facts are read.
                const DeviceLoginGuard login = loginOrReport();
                if (login)
                    reportDeviceFacts(login.userId());
            }
        };
        FactsTask task;
        DeviceInfo stale = device(kRecorder);
        // The wrong model name must be replaced by the device's own, while the id of 17 is
        // something the device does not know and must come through unchanged.
        stale.deviceName = QStringLiteral("old model");
        stale.id = 17;
        task.setDeviceInfo(stale);
        // The spy has to be connected before execute(). The task runs in this thread, so the
        // signal has been recorded when execute() returns and no waiting is needed.
        QSignalSpy facts(&task, &DeviceTask::signalDeviceAdded_OSD);
        task.execute();
        QCOMPARE(facts.count(), 1);
        const DeviceInfo fresh = facts.at(0).at(0).value<DeviceInfo>();
        // This is a copy of the entry, so it keeps the original serial when the device's own is
        // changed further down, and the later comparison can build on it.
        const devsim::FleetEntry entry = read(kRecorder, [](devsim::DeviceState &d) { return d.entry(); });
        QCOMPARE(fresh.deviceName, QString::fromStdString(entry.typeName));
        QCOMPARE(fresh.serialNo, QString::fromStdString(entry.serial));
        QCOMPARE(fresh.software, DeviceFacts::versionText(entry.versionWord, entry.buildWord));
        QCOMPARE(fresh.firmwareCode, QString::fromStdString(devsim::DeviceRecords::firmwareCode(entry)));
        QCOMPARE(fresh.id, 17);

        // A serial that ends in an invisible character comes back as the discovery page shows it, apart from the
        // serial without it.
        read(kRecorder, [](devsim::DeviceState &d) {
            d.forgetRecords(OVRIN_GET_DEVICECFG);
            // The three bytes are the UTF-8 form of U+200B, a zero-width space. Two serials that
            // differ only in it would look the same on screen.
            return d.entry().serial += "\xe2\x80\x8b";
        });
        FactsTask lookAlike;
        lookAlike.setDeviceInfo(stale);
        QSignalSpy apart(&lookAlike, &DeviceTask::signalDeviceAdded_OSD);
        lookAlike.execute();
        QCOMPARE(apart.count(), 1);
        QCOMPARE(apart.at(0).at(0).value<DeviceInfo>().serialNo,
                 QString::fromStdString(entry.serial) + QStringLiteral("\\u200B"));

        // With both calls failing, the login still works but the facts cannot be read. The signal
        // must come all the same, with the old model name and without a firmware code.
        setFaults(kRecorder, R"({"refuseCommands": [1100], "failCalls": {"std-config": 23}})");
        FactsTask refused;
        refused.setDeviceInfo(stale);
        QSignalSpy kept(&refused, &DeviceTask::signalDeviceAdded_OSD);
        refused.execute();
        QCOMPARE(kept.count(), 1);
        QCOMPARE(kept.at(0).at(0).value<DeviceInfo>().deviceName, QStringLiteral("old model"));
        QVERIFY(kept.at(0).at(0).value<DeviceInfo>().firmwareCode.isEmpty());
    }

    // Passwords and file keys reach neither the debug output nor the SDK's log, whatever the outcome.
    void secretsStayOutOfLogs()
    {
        // A Qt message handler is a plain function pointer, so the lambda cannot capture anything
        // and the list has to be static. It is cleared because a static list outlives one call of
        // the function.
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { messages.append(text); });
        QTemporaryDir logFolder;
        QVERIFY(OVRIN_SetLogToFile(3, logFolder.path().toUtf8().constData(), 0));
        // State 34, the wrong key, takes the upload down its failure path, where a message about
        // the key would be most likely to quote it.
        setFaults(kCamera, R"({"uploadState": 34})");
        SetConfigFileTask upload;
        upload.setDeviceInfo(device(kCamera));
        upload.setFileInfo(writeFile(QStringLiteral("secret.bin"), "c"), QStringLiteral("Key-Secret-4711"));
        run(upload);
        OnvifConfigTask onvif;
        onvif.setDeviceInfo(device(kCamera));
        onvif.setOnvifSetting(true, 3, true, 2, QStringLiteral("viewer"), QStringLiteral("Onvif-Secret-0815"));
        run(onvif);
        RebootTask refused;
        // The refused login covers a password that fails. The logins of the two tasks before it
        // use the fleet's regular password, which is searched for below as kPassword.
        refused.setDeviceInfo(device(kCamera, "Login-Secret-2342"));
        run(refused);
        // Both logs are ended before the checks. A failed QVERIFY returns from the function at
        // once, and the message handler would otherwise stay installed for the tests that follow.
        OVRIN_SetLogToFile(0, nullptr, 0);
        qInstallMessageHandler(previous);
        QByteArray logged = messages.join(QLatin1Char('\n')).toUtf8();
        QDirIterator files(logFolder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            logged += file.readAll();
        }
        // This shows that something was captured at all. With empty logs, the search for the
        // secrets would pass without proving anything.
        QVERIFY(logged.contains("upload"));
        for (const char *secret : {"Key-Secret-4711", "Onvif-Secret-0815", "Login-Secret-2342", kPassword})
            QVERIFY2(!logged.contains(secret), secret);
    }

    // A whole batch through the manager on the pool: one final row per device, nothing left open.
    void timeBatchOverTheFleet()
    {
        BatchControlManager manager;
        manager.initThreads(4);
        manager.setThreadsRunNumber(4);
        // Both spies are connected before the threads start, since a row sent earlier would be
        // lost.
        QSignalSpy finished(&manager, &BatchControlManager::signalFinished);
        RowSpy rows(&manager, &BatchControlManager::signalChannelControlResult);
        // The batch mixes two reachable devices with one that is offline, so it also shows that a
        // failure on one device neither stops the others nor keeps the batch from finishing.
        manager.addOperateDevice({device(kCamera), device(kRecorder), device(kOffline)}, ItemTimeCorrection);
        QVERIFY(manager.startThreads());
        // The wait runs the event loop of this thread, through which signals queued from the pool
        // threads arrive. It gives up after ten seconds.
        QVERIFY(finished.wait(10000));
        QCOMPARE(rows.count(), 3);
        // The devices are handled in parallel and their rows can come in any order, so the codes
        // are looked up by address: argument 0 of the signal is the address and argument 5 the
        // code.
        QMap<QString, int> codes;
        for (const QList<QVariant> &row : rows)
            codes.insert(row.at(0).toString(), row.at(5).toInt());
        QCOMPARE(codes.value(QString::fromLatin1(kCamera)), 0);
        QCOMPARE(codes.value(QString::fromLatin1(kRecorder)), 0);
        QCOMPARE(codes.value(QString::fromLatin1(kOffline)), int(OVRIN_ERROR_CONNECT));
    }
};

// No widgets are used, so a QCoreApplication is enough. It still provides the event loop that the
// timer and the signal waits above depend on.
QTEST_GUILESS_MAIN(TestTasksDevice)
#include "tst_tasks_device.moc"
