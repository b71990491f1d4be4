// The batch upgrade engine against simulated devices: file, module and online upgrades end to end, faults,
// stopping, and the local mode's daily windows.
#include "Rolvane/DownLoadUpgradeMode.h"
#include "Rolvane/FileUpgradeMode.h"
#include "Rolvane/UpgradeManager.h"

#include "DeviceRecords.h"
#include "LoopbackHttpsServer.h"
#include "SimulatorFixture.h"
#include "areas/upgrade/FirmwareImage.h"

#include <QtTest>

#include <atomic>
#include <memory>

using Rolvane::DownLoadUpgradeMode;
using Rolvane::FileUpgradeMode;
using Rolvane::UpgradeManager;
using Period = Vornith::ThreadManager::UpgradePeriodTime;
// Needed for the periods column of localWindows_data. Declaring the element type is enough, as Qt
// derives the metatype of a QVector from it.
Q_DECLARE_METATYPE(Period)

namespace {

// The top byte is the major number, the next the minor and the low half the last, so these words
// are V5.4.5 and V5.5.1. A device still reporting the first was not upgraded.
const uint32_t kOldVersion = 0x05040005;
const uint32_t kNewVersion = 0x05050001;

// Every report of a manager, in arrival order.
struct Reports
{
    // One shape for three signals: kind tells which signal arrived and therefore how a and b are
    // to be read.
    struct Report
    {
        QString kind; // "progress", "result", "state"
        int row;
        QString ip;
        int port;
        // The percentage for "progress", the step for "result", and 1 or 0 for "state".
        int a;
        // The code of a "result"; 0 for the other two kinds.
        int b;
    };
    QList<Report> all;

    // The connections keep a pointer to this object, so it must stay where it is while the manager
    // can still send.
    void watch(UpgradeManager &manager)
    {
        QObject::connect(&manager, &UpgradeManager::signalUpgradeProgress,
                         [this](int row, QString ip, int port, int percent) {
                             all.append({"progress", row, ip, port, percent, 0});
                         });
        QObject::connect(&manager, &UpgradeManager::signalUpgradeResult,
                         [this](int row, QString ip, int port, int step, int code) {
                             all.append({"result", row, ip, port, step, code});
                         });
        QObject::connect(&manager, &UpgradeManager::signalTaskState, [this](int row, QString ip, int port, bool ok) {
            all.append({"state", row, ip, port, ok ? 1 : 0, 0});
        });
    }
    // Counts "result" and "state" reports. A device is expected to end with exactly one of them,
    // so this is the number of finished devices and the value most tests wait for.
    int terminal() const
    {
        int count = 0;
        for (const Report &report : all)
            count += report.kind != "progress";
        return count;
    }
    // Keeps the order of arrival, so last() on the returned list is the device's closing report.
    // Matching by address alone works because each simulated device has its own.
    QList<Report> of(const QString &ip) const
    {
        QList<Report> found;
        for (const Report &report : all) {
            if (report.ip == ip)
                found.append(report);
        }
        return found;
    }
};

// A manager running one mode, with every report kept.
struct Run
{
    // The mode is only referred to, not owned, so tests declare it before the Run and it outlives
    // the manager.
    UpgradeManager manager;
    Reports reports;

    // Reports are connected before the mode is added and long before start(), so that none is
    // missed. The default of 8 is more than the number of devices in those tests that do not
    // examine the limit.
    explicit Run(Rolvane::UpgradeMode &mode, int atOnce = 8)
    {
        manager.init(atOnce);
        manager.setExecUpgradeNumber(atOnce);
        reports.watch(manager);
        manager.addUpgradeMode(&mode);
    }
};

} // namespace

// Sixteen cameras are started once and shared by all tests; init() resets them before each test,
// so a test may use the same addresses as another and still find the old firmware and zeroed
// counters. Each test fills a mode with devices, starts it through a Run, waits for the expected
// number of closing reports, and then compares the reports with what the simulated device itself
// recorded. That second look matters: a success report alone does not show that the device
// changed.
class TestUpgradeEngine : public QObject
{
    Q_OBJECT

private:
    devsim::Simulator m_simulator;
    // Holds the images written by writeImage() until the test object is destroyed, so m_image
    // stays valid for all tests.
    QTemporaryDir m_dir;
    QString m_image;    // firmware for the cameras' code, version kNewVersion
    std::string m_code; // the cameras' firmware code

    // Hands out the state without locking. The simulator's own threads use it too, so callers take
    // its mutex before touching a field.
    devsim::DeviceState &state(const QString &ip) { return m_simulator.device(ip.toStdString())->state(); }
    // Locks the state itself. The mutex is not recursive, so neither this nor reboots() may be
    // called while the caller already holds the same device's lock.
    uint32_t version(const QString &ip)
    {
        std::lock_guard<std::mutex> lock(state(ip).mutex());
        return state(ip).entry().versionWord;
    }
    int reboots(const QString &ip)
    {
        std::lock_guard<std::mutex> lock(state(ip).mutex());
        return state(ip).reboots;
    }
    // A failing QVERIFY2 leaves only this helper. The test is marked as failed, but the calling
    // code goes on.
    void setFaults(const QString &ip, const char *json)
    {
        std::string error;
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, ip.toStdString(), json, error), error.c_str());
    }
    int sdkPort(const QString &ip) { return m_simulator.device(ip.toStdString())->sdkPort(); }
    // Returns an empty path when the file cannot be opened or is written only in part, so that
    // callers can tell failure from a usable image.
    QString writeImage(const QString &name, const std::string &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            return QString();
        return path;
    }
    // The row serves as both id and rowIndex, which lets a test trace a report back to its device.
    // The fields not set here keep their defaults; tests change them on the returned copy.
    FileUpgradeMode::FileUpgradeInfo info(const QString &ip, int row, const QString &file)
    {
        FileUpgradeMode::FileUpgradeInfo device;
        device.id = row;
        device.ip = ip;
        device.port = sdkPort(ip);
        device.userName = "admin";
        device.password = "Admin12345";
        device.filePath = file;
        device.rowIndex = row;
        return device;
    }

private slots:
    void initTestCase()
    {
        // Waiting times are shortened before any simulator or manager exists. The reboot wait of
        // 2500 ms still leaves ample room for the 300 ms a simulated reboot takes.
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "1500");
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "500");
        qputenv("CORVEX_ROLVANE_POLL_MS", "50");
        qputenv("CORVEX_ROLVANE_RETRY_MS", "100");
        qputenv("CORVEX_ROLVANE_REBOOT_WAIT_MS", "2500");
        QVERIFY(m_dir.isValid());
        std::vector<devsim::FleetEntry> fleet;
        for (int i = 1; i <= 16; ++i) {
            fleet.push_back(
                SimulatorFixture::entry("127.0.61." + std::to_string(i), "camera", {{"admin", "Admin12345"}}));
            fleet.back().versionWord = kOldVersion;
            fleet.back().firmwareCode = "CAMCODE-A";
            fleet.back().faults.areaFaults["flashKBps"] = 1024; // 128 KiB image: about 130 ms of writing
            fleet.back().faults.areaFaults["rebootMs"] = 300;
        }
        // The simulator's package server uses the same certificate as LoopbackHttpsServer, so a
        // single CA file makes either of them acceptable to the download code.
        m_simulator.setPackageServer("127.0.0.1", 0, LoopbackHttpsServer::certificatePath().toStdString(),
                                     LoopbackHttpsServer::keyPath().toStdString());
        std::string error;
        QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
        m_code = "CAMCODE-A";
        // The third argument is 0 for firmware; modulesAndApplications passes a module type there.
        // At 1024 KiB per second, 128 KiB take 125 ms to write.
        m_image = writeImage("camera.dav", devsim::FirmwareImage::build(m_code, kNewVersion, 0, 128 * 1024));
        QVERIFY(!m_image.isEmpty());
    }

    void cleanupTestCase() { m_simulator.stop(); }

    // Takes back faults, firmware versions and counters. Without it, a camera upgraded by one test
    // would already run the new version in the next, and counts expected to be exactly 1 would add
    // up.
    void init()
    {
        for (const auto &device : m_simulator.devices())
            m_simulator.resetDevice(*device);
    }

    void fileUpgradeEndToEnd()
    {
        const QStringList ips{"127.0.61.1", "127.0.61.2", "127.0.61.3"};
        FileUpgradeMode mode;
        QVector<FileUpgradeMode::FileUpgradeInfo> devices;
        for (int i = 0; i < ips.size(); ++i)
            devices.append(info(ips[i], 10 + i, m_image));
        mode.setDeviceInfo(devices);
        // Two at once for three devices, so one of them has to wait its turn.
        Run run(mode, 2);
        QVERIFY(run.manager.start());
        QTRY_COMPARE_WITH_TIMEOUT(run.reports.terminal(), 3, 15000);
        // Reaching three is not enough: the extra time would let a surplus closing report arrive
        // and be counted.
        QTest::qWait(200);
        QCOMPARE(run.reports.terminal(), 3);
        for (int i = 0; i < ips.size(); ++i) {
            const auto mine = run.reports.of(ips[i]);
            QVERIFY(!mine.isEmpty());
            // Starting from 0 with a strict comparison, progress has to begin above 0 and rise
            // with every report; the check after the loop then requires it to end at 100.
            int last = 0;
            for (const auto &report : mine) {
                QCOMPARE(report.row, 10 + i);
                QCOMPARE(report.port, sdkPort(ips[i]));
                if (report.kind == "progress") {
                    QVERIFY(report.a > last && report.a <= 100);
                    last = report.a;
                }
            }
            QCOMPARE(mine.last().kind, QString("state"));
            QCOMPARE(mine.last().a, 1);
            QCOMPARE(last, 100);
            QCOMPARE(version(ips[i]), kNewVersion);
            // Exactly one: a second reboot would mean that the upgrade had been repeated.
            QCOMPARE(reboots(ips[i]), 1);
        }
        // Never more than two at once: a device counts from its first report to its last.
        QSet<QString> started;
        // Example: progress A, progress B, state A, progress C gives 1, 2, 1, 2 devices under way,
        // so the peak is 2. Three devices running together would give 3.
        int ended = 0;
        int most = 0;
        for (const auto &report : run.reports.all) {
            started.insert(report.ip);
            ended += report.kind != "progress";
            most = std::max(most, started.size() - ended);
        }
        // Equality checks both sides: the limit was kept, and two devices did run side by side.
        QCOMPARE(most, 2);
        QCOMPARE(run.manager.pendingCount(), 0);
        run.manager.deleteTasks();
    }

    void restoreAfterUpgrade()
    {
        // Simple and complete restore after the upgrade; a restore the device refuses fails at step 2.
        FileUpgradeMode mode;
        QVector<FileUpgradeMode::FileUpgradeInfo> devices;
        // Restore types 1 and 2 go to cameras 1 and 2, with the type doubling as the row.
        for (int type = 1; type <= 2; ++type) {
            auto device = info(QString("127.0.61.%1").arg(type), type, m_image);
            device.restoreType = type;
            devices.append(device);
        }
        auto refused = info("127.0.61.3", 3, m_image);
        refused.restoreType = 2;
        // Only this camera gets the fault. Its upgrade itself goes through, so the failure is
        // reported for step 2 and not for step 1.
        setFaults("127.0.61.3", "{\"refuseCommands\": [3420]}");
        devices.append(refused);
        mode.setDeviceInfo(devices);
        Run run(mode);
        QVERIFY(run.manager.start());
        // Three closing reports are expected: two successes and one failed restore, since a
        // refused restore also ends its device.
        QTRY_COMPARE_WITH_TIMEOUT(run.reports.terminal(), 3, 10000);
        for (int type = 1; type <= 2; ++type) {
            const QString ip = QString("127.0.61.%1").arg(type);
            QCOMPARE(run.reports.of(ip).last().kind, QString("state"));
            // Locked in the scope of the loop, so the mutex is free again before the next camera
            // is looked at.
            std::lock_guard<std::mutex> lock(state(ip).mutex());
            QCOMPARE(state(ip).restores, 1);
        }
        const auto last = run.reports.of("127.0.61.3").last();
        QCOMPARE(last.kind, QString("result"));
        QCOMPARE(last.a, 2);
        QCOMPARE(last.b, 23);
    }

    // Each row combines a device fault, an image and a password with the step and code that must
    // be reported. The step is needed as well as the code, because some failures share a code.
    void failures_data()
    {
        QTest::addColumn<QString>("faults");
        QTest::addColumn<QString>("image"); // "good", "wrongCode", "corrupt", "missing"
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("code");

        QTest::newRow("image for another code") << "{}"
                                                << "wrongCode"
                                                << "Admin12345" << 1 << 20007;
        // The damaged file and the device's own refusal in the next row lead to the same step and
        // code, so the report does not tell them apart.
        QTest::newRow("corrupt image") << "{}"
                                       << "corrupt"
                                       << "Admin12345" << 1 << 20003;
        QTest::newRow("device refuses the image") << R"({"upgradeFault":"refuseImage"})"
                                                  << "good"
                                                  << "Admin12345" << 1 << 20003;
        QTest::newRow("low flash") << R"({"upgradeFault":"lowFlash"})"
                                   << "good"
                                   << "Admin12345" << 1 << 20006;
        QTest::newRow("upload broken midway") << R"({"upgradeFault":"brokenUpload"})"
                                              << "good"
                                              << "Admin12345" << 1 << 20004;
        // The upload succeeds, but the camera stays away until the 2500 ms reboot wait runs out.
        // The code equals that of the broken upload; step 3 in place of 1 makes the difference.
        QTest::newRow("never returns") << R"({"upgradeFault":"neverReturns"})"
                                       << "good"
                                       << "Admin12345" << 3 << 20004;
        // Coming back is not taken as success: the camera returns with its old version and this is
        // reported as a failure of step 1.
        QTest::newRow("old firmware after the reboot") << R"({"upgradeFault":"oldFirmwareBack"})"
                                                       << "good"
                                                       << "Admin12345" << 1 << 20011;
        // Fails at step 0, before anything is sent to the camera's flash.
        QTest::newRow("wrong password") << "{}"
                                        << "good"
                                        << "wrong" << 0 << 1;
        QTest::newRow("no such file") << "{}"
                                      << "missing"
                                      << "Admin12345" << 4 << 20009;
    }

    void failures()
    {
        QFETCH(QString, faults);
        QFETCH(QString, image);
        QFETCH(QString, password);
        QFETCH(int, step);
        QFETCH(int, code);

        const QString ip = "127.0.61.4";
        // An empty JSON object sets no fault, so rows about images and passwords run against a
        // healthy camera.
        setFaults(ip, faults.toUtf8().constData());
        QString file = m_image;
        if (image == "wrongCode") {
            file = writeImage("other.dav", devsim::FirmwareImage::build("OTHER", kNewVersion, 0, 4096));
        } else if (image == "corrupt") {
            std::string bytes = devsim::FirmwareImage::build(m_code, kNewVersion, 0, 4096);
            // Changes a single byte near the end and leaves the length as it was, so that only a
            // check of the content can notice it. XOR with a non-zero value is certain to alter
            // the byte.
            bytes[bytes.size() - 10] ^= 0x55;
            file = writeImage("corrupt.dav", bytes);
        } else if (image == "missing") {
            // The path lies in the valid test folder, but nothing is written there.
            file = m_dir.filePath("missing.dav");
        }
        FileUpgradeMode mode;
        auto device = info(ip, 7, file);
        device.password = password;
        mode.setDeviceInfo({device});
        Run run(mode);
        QVERIFY(run.manager.start());
        // Ten seconds leave room for the slowest row, which has to sit out the whole reboot wait.
        QTRY_COMPARE_WITH_TIMEOUT(run.reports.terminal(), 1, 10000);
        // Time for a second closing report, for instance from a retry after the failure was
        // already reported.
        QTest::qWait(300);
        QCOMPARE(run.reports.terminal(), 1);
        const auto last = run.reports.all.last();
        QCOMPARE(last.kind, QString("result"));
        QCOMPARE(last.row, 7);
        QCOMPARE(last.ip, ip);
        QCOMPARE(last.a, step);
        QCOMPARE(last.b, code);
        // Whatever went wrong, the camera must still run the firmware it started with.
        QCOMPARE(version(ip), kOldVersion);
    }

    void modulesAndApplications()
    {
        // Modules and application packages: no reboot unless asked, firmware version unchanged.
        FileUpgradeMode mode;
        QVector<FileUpgradeMode::FileUpgradeInfo> devices;
        // Types 1 to 5 run on cameras 5 to 9, one type per camera, so the counters of one type
        // cannot hide those of another.
        for (int type = 1; type <= 5; ++type) {
            const QString ip = QString("127.0.61.%1").arg(4 + type);
            auto device = info(ip, type,
                               writeImage(QString("module%1.bin").arg(type),
                                          devsim::FirmwareImage::build("", kNewVersion, type, 2048)));
            device.moduleType = type;
            // Only type 2 carries a number other than 0, which shows that the number reaches the
            // device: its counter is "module2.3", while type 1 counts under "module1.0".
            device.moduleNumber = type == 2 ? 3 : 0;
            // Only type 5 asks for a reboot, so the same loop checks that the others leave the
            // camera running.
            device.reboot = type == 5;
            devices.append(device);
        }
        mode.setDeviceInfo(devices);
        Run run(mode);
        QVERIFY(run.manager.start());
        QTRY_COMPARE_WITH_TIMEOUT(run.reports.terminal(), 5, 10000);
        for (int type = 1; type <= 5; ++type) {
            const QString ip = QString("127.0.61.%1").arg(4 + type);
            QCOMPARE(run.reports.of(ip).last().kind, QString("state"));
            QCOMPARE(version(ip), kOldVersion);
            QCOMPARE(reboots(ip), type == 5 ? 1 : 0);
            // Taken only after version() and reboots() have returned, as both lock this same mutex
            // and would otherwise wait for ever.
            std::lock_guard<std::mutex> lock(state(ip).mutex());
            const std::string key = "module" + std::to_string(type) + "." + (type == 2 ? "3" : "0");
            QCOMPARE(state(ip).counters[key], 1);
        }
    }

    void stopSendsNothingMore()
    {
        const QStringList ips{"127.0.61.10", "127.0.61.11", "127.0.61.12", "127.0.61.13"};
        FileUpgradeMode mode;
        QVector<FileUpgradeMode::FileUpgradeInfo> devices;
        for (int i = 0; i < ips.size(); ++i) {
            // 128 KiB at 64 KiB per second keep an upload busy long enough for the stop to fall
            // into the middle of it.
            setFaults(ips[i], R"({"flashKBps":64})"); // two seconds of writing
            devices.append(info(ips[i], i, m_image));
        }
        mode.setDeviceInfo(devices);
        Run run(mode, 2);
        QVERIFY(run.manager.start());
        // The first report proves that work is under way; stopping earlier would test a manager
        // that had not begun.
        QTRY_VERIFY_WITH_TIMEOUT(!run.reports.all.isEmpty(), 5000);
        run.manager.stop();
        // Taken directly after stop() returns: from here on not a single report may be added.
        const int seen = run.reports.all.size();
        // Counts uploads as the cameras saw them, so it also notices work that the manager starts
        // without reporting it.
        const auto started = [&] {
            int count = 0;
            for (const QString &ip : ips) {
                std::lock_guard<std::mutex> lock(state(ip).mutex());
                count += static_cast<int>(state(ip).uploads.size());
            }
            return count;
        };
        const int startedAtStop = started();
        // At least one upload led to the first report, and the limit allows no more than two.
        QVERIFY(startedAtStop >= 1 && startedAtStop <= 2);
        // Many times the 50 ms poll interval, so a waiting camera or a poll still running would
        // show itself.
        QTest::qWait(1500);
        QCOMPARE(run.reports.all.size(), seen);
        // A stopped device gets no closing report, neither success nor failure.
        QCOMPARE(run.reports.terminal(), 0);
        QCOMPARE(started(), startedAtStop);
    }

    void stopOneDevice()
    {
        const QString stopped = "127.0.61.14";
        const QString other = "127.0.61.15";
        // Slows this camera to about one second of writing, while the other needs about 130 ms.
        // That leaves time to stop it part way.
        setFaults(stopped, R"({"flashKBps":128})");
        FileUpgradeMode mode;
        mode.setDeviceInfo({info(stopped, 1, m_image), info(other, 2, m_image)});
        Run run(mode);
        QVERIFY(run.manager.start());
        QTRY_VERIFY_WITH_TIMEOUT(!run.reports.of(stopped).isEmpty(), 5000);
        // The address and port together name the device; the rest of the run goes on.
        run.manager.stop(stopped, sdkPort(stopped));
        const int seen = run.reports.of(stopped).size();
        // One closing report, not two, because the stopped camera ends silently.
        QTRY_COMPARE_WITH_TIMEOUT(run.reports.terminal(), 1, 10000);
        // Longer than the second its upload would have taken, so an upload that had gone on
        // unnoticed would have finished and changed the version by now.
        QTest::qWait(1200);
        QCOMPARE(run.reports.of(stopped).size(), seen);
        QCOMPARE(run.reports.of(other).last().kind, QString("state"));
        QCOMPARE(version(stopped), kOldVersion);
    }

    void localWindows_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QVector<Period>>("periods");
        QTest::addColumn<bool>("runs");

        // Ten to eleven o'clock. The rows place the clock inside, exactly at the end, which still
        // counts as inside, and beyond it.
        const Period morning{QTime(10, 0), QTime(11, 0)};
        QTest::newRow("inside") << QTime(10, 30) << QVector<Period>{morning} << true;
        QTest::newRow("at the end") << QTime(11, 0) << QVector<Period>{morning} << true;
        QTest::newRow("outside") << QTime(12, 0) << QVector<Period>{morning} << false;
        // No window means no restriction, so the upgrade starts at once.
        QTest::newRow("no window") << QTime(12, 0) << QVector<Period>{} << true;
        // At 23:00 the time is after 22:00 but not before 06:00. The two ends are compared within
        // one day, so this window holds at no time.
        QTest::newRow("passing midnight never holds")
            << QTime(23, 0) << QVector<Period>{{QTime(22, 0), QTime(6, 0)}} << false;
    }

    void localWindows()
    {
        QFETCH(QTime, now);
        QFETCH(QVector<Period>, periods);
        QFETCH(bool, runs);

        const QString ip = "127.0.61.16";
        FileUpgradeMode mode;
        // A local run names no file: the lookup finds the package.
        mode.setDeviceInfo({info(ip, 3, QString())});
        const QString image = m_image;
        // Answers only for row 3, the row given to info() above, so a successful run also shows
        // that the lookup received the right device.
        mode.setLocalLookup([image](const FileUpgradeMode::FileUpgradeInfo &device) {
            return device.rowIndex == 3 ? image : QString();
        });
        Run run(mode);
        // Shared with the function given to the manager, so the value lives as long as either side
        // needs it. It is atomic because the test may change it while the manager is reading.
        auto clock = std::make_shared<std::atomic<int>>(now.msecsSinceStartOfDay());
        run.manager.setClock([clock] { return QTime::fromMSecsSinceStartOfDay(clock->load()); });
        // Clock, local mode and windows are all in place before start(), so the first decision is
        // already made with them.
        run.manager.setLocalUpgrade(true);
        run.manager.setUpgradeTimePeriod(periods);
        QVERIFY(run.manager.start());
        if (runs) {
            QTRY_COMPARE_WITH_TIMEOUT(run.reports.terminal(), 1, 10000);
            QCOMPARE(run.reports.all.last().kind, QString("state"));
            return;
        }
        // Silence is the expected result here. The wait is many poll intervals long, so an upgrade
        // started outside its window would have reported by then.
        QTest::qWait(1200);
        QVERIFY(run.reports.all.isEmpty());
        // The window opens: the waiting device starts.
        clock->store(QTime(10, 15).msecsSinceStartOfDay());
        // At 10:15 the "outside" row is already within its own window; the row with 22:00 to 06:00
        // needs this new one. The change also reaches a manager that is already running.
        run.manager.setUpgradeTimePeriod({{QTime(10, 0), QTime(11, 0)}});
        QTRY_COMPARE_WITH_TIMEOUT(run.reports.terminal(), 1, 10000);
        QCOMPARE(run.reports.all.last().kind, QString("state"));
    }

    void onlineUpgrade()
    {
        LoopbackHttpsServer server;
        QVERIFY(server.start());
        // Makes the test server's certificate acceptable. The variable holds for the whole
        // process, so it stays set for later tests unless they change it.
        qputenv("CORVEX_OVRIX_CA_FILE", LoopbackHttpsServer::certificatePath().toUtf8());
        const std::string image = devsim::FirmwareImage::build(m_code, kNewVersion, 0, 64 * 1024);
        // The only path with a package behind it; gone.dav has no reply prepared and has to fail.
        server.setReply("/packages/cam-5.5.1.dav", 200, QByteArray(image.data(), static_cast<int>(image.size())));
        const QString base = QString("https://127.0.0.1:%1/packages/").arg(server.serverPort());

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        DownLoadUpgradeMode mode;
        mode.setPackageServerAdd("127.0.0.1");
        QVector<DownLoadUpgradeMode::DownLoadUpgradeInfo> devices;
        const QStringList ips{"127.0.61.1", "127.0.61.2", "127.0.61.3"};
        for (int i = 0; i < ips.size(); ++i) {
            DownLoadUpgradeMode::DownLoadUpgradeInfo device;
            device.ip = ips[i];
            device.port = sdkPort(ips[i]);
            device.userName = "admin";
            device.password = "Admin12345";
            // Cameras 1 and 2 share code and package, so one download should serve both. Camera 3
            // stands alone with the address that leads nowhere.
            device.firmwareCode = i < 2 ? "CAMCODE-A" : "CODE-GONE";
            device.newVersion = "V5.5.1";
            device.packageUrl = base + (i < 2 ? "cam-5.5.1.dav" : "gone.dav");
            device.rowIndex = 20 + i;
            devices.append(device);
        }
        mode.setDeviceInfo(devices, folder.path());
        QList<DownloadInfo> succeeded;
        QList<QPair<DownloadInfo, int>> failed;
        int progressReports = 0;
        connect(&mode, &DownLoadUpgradeMode::signalDownloadSuccess,
                [&](const QString &, const QString &, const DownloadInfo &info) { succeeded.append(info); });
        connect(&mode, &DownLoadUpgradeMode::signalDownloadError,
                [&](const QString &, const QString &, const DownloadInfo &info, int error) {
                    failed.append({info, error});
                });
        // Progress may be reported for the existing package alone. A failing check in here leaves
        // just this function, but still marks the test as failed.
        connect(&mode, &DownLoadUpgradeMode::signalDownloadProgress,
                [&](const QString &, const QString &, const DownloadInfo &info, qint64 received, qint64 total) {
                    QCOMPARE(info.code, QString("CAMCODE-A"));
                    QVERIFY(received > 0 && received <= total);
                    ++progressReports;
                });
        Run run(mode);
        QVERIFY(run.manager.start());
        // Two, although three devices were given: a failed download is announced by the mode's own
        // signal and yields no report from the manager.
        QTRY_COMPARE_WITH_TIMEOUT(run.reports.terminal(), 2, 15000);
        // Waited for separately, because the failure does not depend on when the two upgrades
        // finish.
        QTRY_COMPARE(failed.size(), 1);
        QTest::qWait(300);
        QCOMPARE(run.reports.terminal(), 2);
        // Success is announced once per package and not once per device.
        QCOMPARE(succeeded.size(), 1);
        QCOMPARE(succeeded.first().code, QString("CAMCODE-A"));
        QCOMPARE(succeeded.first().version, QString("V5.5.1"));
        QVERIFY(progressReports >= 1);
        QCOMPARE(failed.first().first.code, QString("CODE-GONE"));
        QCOMPARE(failed.first().second, 11);
        QVERIFY(run.reports.of("127.0.61.3").isEmpty());
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(run.reports.of(ips[i]).last().kind, QString("state"));
            QCOMPARE(run.reports.of(ips[i]).last().row, 20 + i);
            QCOMPARE(version(ips[i]), kNewVersion);
        }
        // One download for both devices, complete, and nothing left half-written.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"cam-5.5.1.dav"});
        // The server's own record settles it: a package fetched twice to the same name would still
        // leave a single file behind.
        int packageRequests = 0;
        for (const auto &request : server.requests())
            packageRequests += request.path == "/packages/cam-5.5.1.dav";
        QCOMPARE(packageRequests, 1);
    }

    void onlineUpgradeFromTheSimulatedPackageServer()
    {
        // The package server's table names a newer package; its address serves the image itself.
        qputenv("CORVEX_OVRIX_CA_FILE", LoopbackHttpsServer::certificatePath().toUtf8());
        const std::string url = "https://127.0.0.1:" + std::to_string(m_simulator.packageServerPort())
            + "/fw/camera-5.6.0.dav";
        // The entry ties the cameras' firmware code to the version and the address from which the
        // same server delivers the image.
        m_simulator.setPackages({{m_code, "", "V5.6.0", url}});
        QTemporaryDir folder;
        DownLoadUpgradeMode mode;
        QVector<DownLoadUpgradeMode::DownLoadUpgradeInfo> devices;
        for (const QString &ip : {QString("127.0.61.5"), QString("127.0.61.6")}) {
            DownLoadUpgradeMode::DownLoadUpgradeInfo device;
            device.ip = ip;
            device.port = sdkPort(ip);
            device.userName = "admin";
            device.password = "Admin12345";
            device.firmwareCode = QString::fromStdString(m_code);
            device.newVersion = "V5.6.0";
            device.packageUrl = QString::fromStdString(url);
            // Read before the append, so the rows are 0 and 1.
            device.rowIndex = devices.size();
            devices.append(device);
        }
        mode.setDeviceInfo(devices, folder.path());
        Run run(mode);
        QVERIFY(run.manager.start());
        QTRY_COMPARE_WITH_TIMEOUT(run.reports.terminal(), 2, 15000);
        for (const QString &ip : {QString("127.0.61.5"), QString("127.0.61.6")}) {
            QCOMPARE(run.reports.of(ip).last().kind, QString("state"));
            // V5.6.0 as a version word: 0x05, 0x06 and 0x0000. The image comes from the simulator,
            // which shows that the version is carried from the table entry to the camera.
            QCOMPARE(version(ip), 0x05060000u);
        }
    }

    void untrustedServerFailsTheDownload()
    {
        LoopbackHttpsServer server;
        QVERIFY(server.start());
        qunsetenv("CORVEX_OVRIX_CA_FILE"); // the fixture's own authority is not trusted then
        // The reply itself is in order, so an untrusted certificate is the only thing left to make
        // the download fail.
        server.setReply("/p.dav", 200, "x");
        QTemporaryDir folder;
        DownLoadUpgradeMode mode;
        // No account is given: the download fails before the camera would be contacted.
        DownLoadUpgradeMode::DownLoadUpgradeInfo device;
        device.ip = "127.0.61.1";
        device.port = sdkPort(device.ip);
        device.firmwareCode = "CAMCODE-A";
        device.packageUrl = QString("https://127.0.0.1:%1/p.dav").arg(server.serverPort());
        mode.setDeviceInfo({device}, folder.path());
        int error = 0;
        connect(&mode, &DownLoadUpgradeMode::signalDownloadError,
                [&](const QString &, const QString &, const DownloadInfo &, int code) { error = code; });
        Run run(mode);
        QVERIFY(run.manager.start());
        // The code differs from the 11 of the missing package, so a distrusted server and an
        // absent file can be told apart.
        QTRY_COMPARE_WITH_TIMEOUT(error, 12, 10000);
        // Not even a partial file may stay behind, where a later run could take it for a package.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    void downloadInfoCrossesThreads()
    {
        // A queued connection stores copies of its arguments, for which Qt must know the type at
        // run time.
        Rolvane::registerDownloadInfo();
        DownloadInfo sent;
        sent.url = "https://127.0.0.1/x.dav";
        sent.version = "V1";
        sent.filePath = "/tmp/x.dav";
        sent.code = "C";
        sent.resume = 3;
        DownloadInfo copy = sent;
        // Changing the copy must leave the original alone; a DownloadInfo that shared its fields
        // would break reports already on their way.
        copy.code = "D";
        QCOMPARE(sent.code, QString("C"));
        DownLoadUpgradeMode mode;
        DownloadInfo received;
        // The mode is the context object, so the function runs in the test's thread and received
        // needs no lock.
        connect(
            &mode, &DownLoadUpgradeMode::signalDownloadSuccess, &mode,
            [&](const QString &, const QString &, const DownloadInfo &info) { received = info; }, Qt::QueuedConnection);
        QThread thread;
        // Exists only to have code run in the other thread: invokeMethod() queues the function for
        // the thread its object lives in, which makes the signal start from there.
        QObject emitter;
        emitter.moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(&emitter, [&] { emit mode.signalDownloadSuccess("", "", sent); });
        QTRY_COMPARE(received.code, QString("C"));
        QCOMPARE(received.resume, 3);
        QCOMPARE(received.url, sent.url);
        // The thread has to be finished before its object is destroyed at the end of this
        // function; Qt aborts the program if a running QThread is destroyed.
        thread.quit();
        thread.wait();
    }
};

QTEST_MAIN(TestUpgradeEngine)
#include "tst_upgrade_engine.moc"
