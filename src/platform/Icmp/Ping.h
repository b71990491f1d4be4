#pragma once

#include "IcmpGlobal.h"
#include "PingGroup.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace ICMP {

// How reliably one host answers ICMP echo over a test period: one request after another with a one-second pause,
// counting the requests sent and lost. Lives on the thread that runs start(); stop() may come from any thread,
// at any time (also before start), and makes start() return within one echo time-out. The echoes go through a
// group of its own (PingGroup, which tests many hosts at once); sendPingResult leaves from the group's thread.
class ICMP_EXPORT Ping : public QObject
{
    Q_OBJECT

public:
    enum EchoResult { Answered, Lost, Failed };
    // Test hooks: one echo, a monotonic clock in ms, and the pause between echoes (which must end early on stop).
    using EchoFunction = std::function<EchoResult(uint32_t destination, const QByteArray &payload, int timeoutMs)>;
    using Clock = std::function<qint64()>;
    using Pause = std::function<void(int ms)>;

    Ping();
    ~Ping() override;

    bool initIcmp();
    bool isReady() const { return m_ready; }

    void setTimeOut(int ms) { m_timeOut = ms; }
    int timeOut() const { return m_timeOut; }
    void setTestPeriod(int minutes) { m_testPeriod = minutes; }
    int testPeriod() const { return m_testPeriod; }
    void setPacketSize(int bytes) { m_packetSize = bytes; }
    int packetSize() const { return m_packetSize; }
    int lostCount() const { return m_lostCount; }
    int totalCount() const { return m_totalCount; }
    // Why the last start() returned false; empty after a test that ran.
    QString errorString() const { return m_error; }

    void setEchoFunction(const EchoFunction &echo);
    void setClock(const Clock &clock);
    void setPause(const Pause &pause);

    // First IPv4 address of a name or dotted address (thread-safe); false when it does not resolve.
    static bool resolve(const QByteArray &host, uint32_t &address);

public slots:
    bool start(char *host);
    void stop();

signals:
    void sendPingResult(QString host, int lost, int total);

private:
    bool fail(const QString &text);
    void pause(int ms);
    bool runHooked(const QByteArray &name);
    bool runOnGroup(const QByteArray &name);

    int m_timeOut = 4000;
    int m_testPeriod = 10;
    int m_packetSize = 50;
    int m_lostCount = 0;
    int m_totalCount = 0;
    bool m_ready = false;
    QString m_error;
    std::unique_ptr<PingGroup> m_group;
    // The group's id of the running test, 0 when none; guarded by m_pauseMutex.
    int m_runningId = 0;
    EchoFunction m_echo;
    Clock m_clock;
    Pause m_pause;
    std::atomic<bool> m_stopRequested{false};
    std::mutex m_pauseMutex;
    std::condition_variable m_pauseWake;
};

} // namespace ICMP
