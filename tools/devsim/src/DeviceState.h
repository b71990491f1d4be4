#ifndef DEVSIM_DEVICE_STATE_H
#define DEVSIM_DEVICE_STATE_H

#include "DeviceRecords.h"
#include "FleetEntry.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace devsim {

// Everything one simulated device remembers. Every member is guarded by mutex(); handlers registered in the
// registries are called with it held and must not block.
class DeviceState
{
public:
    using Clock = std::chrono::steady_clock;

    explicit DeviceState(const FleetEntry &entry);

    std::mutex &mutex() const { return m_mutex; }
    const FleetEntry &entry() const { return m_entry; }
    FleetEntry &entry() { return m_entry; }
    // The fleet entry the device started from, which reset() returns to.
    const FleetEntry &initialEntry() const { return m_initial; }
    Faults &faults() { return m_faults; }
    const Faults &faults() const { return m_faults; }
    // The port the device's web service listens on now (0 while closed); the device sets where it is read.
    uint16_t webPort() const { return m_webPort ? m_webPort() : 0; }
    void setWebPortSource(std::function<uint16_t()> source) { m_webPort = std::move(source); }

    // Channels: analog 1..analogChannels, IP channels from ipChannelStart().
    int ipChannelStart() const { return kFirstIpChannel; }
    bool hasChannel(int channel) const;
    int analogChannels() const { return m_entry.analogChannels; }
    int ipChannels() const { return m_entry.ipChannels; }

    // Records by (command, channel); built lazily by the command registry.
    const std::string *record(uint32_t command, int channel) const;
    void setRecord(uint32_t command, int channel, std::string bytes);
    // Drops every channel's record of a command, so the next read builds it from the entry again.
    void forgetRecords(uint32_t command);

    // Device-API documents by path.
    const std::string *document(const std::string &path) const;
    void setDocument(const std::string &path, std::string text);
    size_t documentCount() const { return m_documents.size(); }

    // Logins.
    bool checkPassword(const std::string &user, std::string &password) const; // password of a known user
    bool locked(Clock::time_point now) const;
    int remainingLockSeconds(Clock::time_point now) const;
    int loginsLeft() const;
    void noteFailedLogin(Clock::time_point now);
    void noteGoodLogin() { m_failedLogins = 0; }
    void unlock();
    // Opens a session; empty token when the session limit is reached.
    std::string openSession(const std::string &user, Clock::time_point now);
    bool touchSession(const std::string &token, Clock::time_point now);
    bool closeSession(const std::string &token);
    void closeAllSessions() { m_sessions.clear(); }
    int sessionCount(Clock::time_point now);
    int failedLogins() const { return m_failedLogins; }

    // Counters of what the device has been asked to do.
    int reboots = 0;
    int restores = 0;
    int logins = 0; // sessions opened
    int configFileImports = 0;
    int lastLoginMode = -1; // login mode of the last good login (-1: none yet; 0 when not sent)
    std::vector<std::pair<std::string, size_t>> uploads; // file name, size
    std::map<std::string, int> counters;                 // free use by handlers ("ptz", "preview", ...)
    // State an area keeps for itself, by area name (cast back by that area only).
    std::map<std::string, std::shared_ptr<void>> areaData;

    // Back to the state of the fleet entry: records, documents, sessions, lock and faults.
    void reset();
    // Records and documents back to defaults (restore of factory settings); keeps network and users.
    void restoreDefaults();

    Json::Value toJson(Clock::time_point now);

private:
    struct Session {
        std::string user;
        Clock::time_point lastUse;
    };
    void expireSessions(Clock::time_point now);

    mutable std::mutex m_mutex;
    FleetEntry m_entry;
    const FleetEntry m_initial;
    Faults m_faults;
    std::function<uint16_t()> m_webPort;
    std::map<std::pair<uint32_t, int>, std::string> m_records;
    std::map<std::string, std::string> m_documents;
    std::map<std::string, Session> m_sessions;
    int m_failedLogins = 0;
    Clock::time_point m_lockedUntil{};
};

// Random hex text of the given number of bytes (session tokens, nonces).
std::string randomHex(size_t bytes);

} // namespace devsim

#endif
