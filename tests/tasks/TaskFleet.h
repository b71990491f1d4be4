#pragma once

// The task tests' fleet: a camera, a recorder with four analogue and eight IP channels and a camera that never
// answers, simulated in-process on loopback with the SDK started, the helpers that read and change what a
// simulated device holds, and the result rows a task gives. A test class derives from QObject first, then from
// this.
#include "Common/Device/DeviceInfo.h"
#include "Common/Device/DeviceResult.h"
#include "Common/Device/DeviceTask.h"

#include "Ovrin.h"
#include "SimulatedDeviceRecord.h"
#include "SimulatorFixture.h"
#include "TestProgramFolder.h"

#include <QtTest>

#include <memory>
#include <mutex>
#include <string>

constexpr const char *kUser = "admin";
constexpr const char *kPassword = "Good-Pass1";

// One result row, or a progress row with its percentage; percent is -1 for a result row.
struct TaskRow
{
    int kind, item, channel, percent, code;
    bool operator==(const TaskRow &other) const
    {
        return kind == other.kind && item == other.item && channel == other.channel && percent == other.percent
            && code == other.code;
    }
};
using TaskRows = QVector<TaskRow>;

inline QString rowText(const TaskRow &row)
{
    return QStringLiteral("(kind %1, item %2, channel %3, percent %4, code %5)")
        .arg(row.kind)
        .arg(row.item)
        .arg(row.channel)
        .arg(row.percent)
        .arg(row.code);
}
inline char *toString(const TaskRow &row)
{
    return qstrdup(rowText(row).toUtf8());
}
inline char *toString(const TaskRows &rows)
{
    QStringList text;
    for (const TaskRow &row : rows)
        text << rowText(row);
    return qstrdup(text.isEmpty() ? "(no rows)" : text.join(QLatin1Char(' ')).toUtf8().constData());
}

Q_DECLARE_METATYPE(TaskRow)
Q_DECLARE_METATYPE(TaskRows)

class TaskFleet
{
public:
    // A template row naming the device.
    template <typename Row>
    static Row templateRow(const CorvexPlugin::DeviceInfo &device)
    {
        Row row;
        row.ip = device.ip;
        row.port = device.port;
        row.userName = device.userName;
        row.password = device.password;
        return row;
    }

    // The result row of a finished item (kind 4).
    static TaskRow itemRow(int item, int channel, int code)
    {
        return {CorvexPlugin::KindItemFinished, item, channel, -1, code};
    }

    // Runs the task on this thread and collects its rows in order.
    // The rows of a run; in `details` the reason of each row that has one, as "<request>: <reason>".
    static TaskRows run(CorvexPlugin::DeviceTask &task, QStringList &details)
    {
        const QMetaObject::Connection detail = QObject::connect(
            &task, &CorvexPlugin::DeviceTask::signalChannelControlResult, [&](const CorvexPlugin::ResultRow &said) {
                if (said.hasReason())
                    details << QStringLiteral("%1: %2").arg(said.request, said.reason);
            });
        const TaskRows rows = run(task);
        QObject::disconnect(detail);
        return rows;
    }

    static TaskRows run(CorvexPlugin::DeviceTask &task)
    {
        TaskRows rows;
        QObject::connect(&task, &CorvexPlugin::DeviceTask::signalChannelControlResult,
                         [&rows](const CorvexPlugin::ResultRow &row) {
                             rows.append({row.kind, row.item, row.channel, -1, row.code});
                         });
        QObject::connect(&task, &CorvexPlugin::DeviceTask::signalChannelConfigProgressResult,
                         [&rows](QString, int, int kind, int item, int channel, int percent, int code) {
                             rows.append({kind, item, channel, percent, code});
                         });
        task.execute();
        return rows;
    }

protected:
    TaskFleet(const char *camera, const char *recorder, const char *offline)
        : m_camera(camera)
        , m_recorder(recorder)
        , m_offline(offline)
    {
    }

    devsim::Simulator m_simulator;
    std::unique_ptr<TestProgramFolder> m_folder;

    devsim::DeviceState &state(const char *address) { return m_simulator.device(address)->state(); }
    // Runs what under the device's lock.
    template <typename Read>
    auto read(const char *address, Read what)
    {
        devsim::DeviceState &device = state(address);
        std::lock_guard<std::mutex> lock(device.mutex());
        return what(device);
    }

    // For initTestCase: short SDK time-outs, a program folder and the three devices.
    void startFleet()
    {
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "800");
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "500");
        m_folder = std::make_unique<TestProgramFolder>();
        std::vector<devsim::FleetEntry> fleet;
        fleet.push_back(SimulatorFixture::entry(m_camera, "camera", {{kUser, kPassword}}));
        fleet.push_back(SimulatorFixture::entry(m_recorder, "recorder", {{kUser, kPassword}}));
        fleet.back().analogChannels = 4;
        fleet.back().ipChannels = 8;
        fleet.push_back(SimulatorFixture::entry(m_offline, "camera", {{kUser, kPassword}}));
        fleet.back().faults.offline = true;
        for (devsim::FleetEntry &entry : fleet)
            entry.lockAfterFailures = 1000;
        std::string error;
        QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
        QVERIFY(OVRIN_Init());
    }
    void stopFleet()
    {
        OVRIN_Cleanup();
        m_simulator.stop();
    }
    // For cleanup: no test leaves a login open; every test starts from the fleet's own state.
    void checkNoLoginAndReset()
    {
        for (const char *address : {m_camera, m_recorder}) {
            const int sessions = read(address, [](devsim::DeviceState &device) {
                return device.sessionCount(devsim::DeviceState::Clock::now());
            });
            QCOMPARE(sessions, 0);
            m_simulator.resetDevice(*m_simulator.device(address));
        }
    }

    CorvexPlugin::DeviceInfo device(const char *address, const char *password = kPassword)
    {
        CorvexPlugin::DeviceInfo info = simulatedDeviceRecord(m_simulator, address, kUser, password);
        info.httpPort = m_simulator.device(address)->httpPort();
        return info;
    }
    template <typename Row>
    Row templateRow(const char *address, const char *password = kPassword)
    {
        return templateRow<Row>(device(address, password));
    }

    void setFaults(const char *address, const char *json)
    {
        std::string error;
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, address, json, error), error.c_str());
    }
    // The record as the device holds it (its default until written).
    QByteArray record(const char *address, uint32_t command, int channel)
    {
        return QByteArray::fromStdString(SimulatorFixture::record(m_simulator, address, command, channel));
    }
    void setRecord(const char *address, uint32_t command, int channel, const QByteArray &bytes)
    {
        SimulatorFixture::setRecord(m_simulator, address, command, channel, bytes.toStdString());
    }
    QByteArray document(const char *address, const std::string &path)
    {
        return read(address, [&](devsim::DeviceState &device) {
            const std::string *text = device.document(path);
            return text ? QByteArray::fromStdString(*text) : QByteArray();
        });
    }
    void setDocument(const char *address, const std::string &path, const QByteArray &text)
    {
        read(address, [&](devsim::DeviceState &device) {
            device.setDocument(path, text.toStdString());
            return 0;
        });
    }
    int counter(const char *address, const char *name)
    {
        return read(address, [&](devsim::DeviceState &device) { return device.counters[name]; });
    }
    // A file of the program folder with these bytes; its full path.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        m_folder->writeFile(name, bytes);
        return m_folder->filePath(name);
    }

private:
    const char *m_camera;
    const char *m_recorder;
    const char *m_offline;
};
