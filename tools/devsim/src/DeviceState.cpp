/*
 * Keeps what one simulated device remembers while it runs: its entry, records, documents, faults,
 * sessions and failed logins. Nothing here takes the mutex, so callers hold it during a call and
 * for as long as they use a pointer from record() or document(). Lock and session expiry are
 * worked out from the time passed in; no timer runs, so an idle session stays in the map until a
 * call finds it.
 */
#include "DeviceState.h"

#include <openssl/rand.h>

#include <algorithm>
#include <random>

namespace devsim {

namespace {
constexpr auto kSessionIdle = std::chrono::minutes(10);
}

// Gives two digits per byte, so 16 bytes make a 32-digit token. If OpenSSL's generator fails, a
// generator owned by the calling thread fills the bytes, so the text has its full length either
// way.
std::string randomHex(size_t bytes)
{
    std::vector<unsigned char> raw(bytes);
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) {
        thread_local std::mt19937_64 fallback{std::random_device{}()};
        for (auto &b : raw)
            b = static_cast<unsigned char>(fallback());
    }
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : raw) {
        text += hex[b >> 4];
        text += hex[b & 15];
    }
    return text;
}

DeviceState::DeviceState(const FleetEntry &entry)
    : m_entry(entry)
    , m_initial(entry)
    , m_faults(entry.faults)
{
}

// With 2 analog and 4 IP channels, 1, 2 and 33 to 36 exist, while 3 to 32 and 37 do not.
bool DeviceState::hasChannel(int channel) const
{
    if (channel >= 1 && channel <= m_entry.analogChannels)
        return true;
    return channel >= ipChannelStart() && channel < ipChannelStart() + m_entry.ipChannels;
}

// The pointer leads into the map: it dangles once the record is erased, and its text changes when
// setRecord replaces it. Null means nothing is stored yet.
const std::string *DeviceState::record(uint32_t command, int channel) const
{
    const auto it = m_records.find({command, channel});
    return it == m_records.end() ? nullptr : &it->second;
}

void DeviceState::setRecord(uint32_t command, int channel, std::string bytes)
{
    m_records[{command, channel}] = std::move(bytes);
}

void DeviceState::forgetRecords(uint32_t command)
{
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
    for (auto it = m_records.begin(); it != m_records.end();)
        it = it->first.first == command ? m_records.erase(it) : std::next(it);
}

const std::string *DeviceState::document(const std::string &path) const
{
    const auto it = m_documents.find(path);
    return it == m_documents.end() ? nullptr : &it->second;
}

void DeviceState::setDocument(const std::string &path, std::string text)
{
    m_documents[path] = std::move(text);
}

// Compares nothing: it hands out the stored password for the caller to check. For an unknown user
// the output is left untouched.
bool DeviceState::checkPassword(const std::string &user, std::string &password) const
{
    for (const UserAccount &account : m_entry.users) {
        if (account.name == user) {
            password = account.password;
            return true;
        }
    }
    return false;
}

// The fault locks with no end time, while the lock from failed logins ends by itself at
// m_lockedUntil.
bool DeviceState::locked(Clock::time_point now) const
{
    return m_faults.lockedOut || now < m_lockedUntil;
}

int DeviceState::remainingLockSeconds(Clock::time_point now) const
{
    // The fault has no end to count down to, so the full lock time is reported each time.
    if (m_faults.lockedOut)
        return m_entry.lockSeconds;
    if (now >= m_lockedUntil)
        return 0;
    // The cast drops fractions, so one is added: 0.4 s left reads as 1, and 0 is not reported
    // while the lock holds.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(m_lockedUntil - now).count()) + 1;
}

int DeviceState::loginsLeft() const
{
    // No limit is set; 255 is also the most that loginInfo can send.
    if (m_entry.lockAfterFailures <= 0)
        return 255;
    return std::max(0, m_entry.lockAfterFailures - m_failedLogins);
}

// With a limit of 5, the fifth failure starts the lock and clears the count. loginsLeft() then
// gives 5 again even during the lock, so ask locked() first.
void DeviceState::noteFailedLogin(Clock::time_point now)
{
    ++m_failedLogins;
    if (m_entry.lockAfterFailures > 0 && m_failedLogins >= m_entry.lockAfterFailures) {
        m_lockedUntil = now + std::chrono::seconds(m_entry.lockSeconds);
        m_failedLogins = 0;
    }
}

void DeviceState::unlock()
{
    m_lockedUntil = Clock::time_point{};
    m_failedLogins = 0;
    m_faults.lockedOut = false;
}

void DeviceState::expireSessions(Clock::time_point now)
{
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        // Exactly ten minutes idle still counts as alive, here and in touchSession.
        if (now - it->second.lastUse > kSessionIdle)
            it = m_sessions.erase(it);
        else
            ++it;
    }
}

std::string DeviceState::openSession(const std::string &user, Clock::time_point now)
{
    // Idle sessions go first, so that they do not hold places against the limit.
    expireSessions(now);
    if (static_cast<int>(m_sessions.size()) >= m_entry.maxSessions)
        return std::string();
    std::string token = randomHex(16);
    m_sessions[token] = Session{user, now};
    ++logins;
    return token;
}

bool DeviceState::touchSession(const std::string &token, Clock::time_point now)
{
    const auto it = m_sessions.find(token);
    if (it == m_sessions.end())
        return false;
    // Checked here too, because expireSessions runs only when sessions are opened or counted.
    if (now - it->second.lastUse > kSessionIdle) {
        m_sessions.erase(it);
        return false;
    }
    it->second.lastUse = now;
    return true;
}

bool DeviceState::closeSession(const std::string &token)
{
    return m_sessions.erase(token) != 0;
}

int DeviceState::sessionCount(Clock::time_point now)
{
    expireSessions(now);
    return static_cast<int>(m_sessions.size());
}

// Also undoes changes to the entry, such as a new address, but moves no listener. The web port
// source stays, since it reads the device's current port and is not remembered state.
void DeviceState::reset()
{
    m_entry = m_initial;
    m_faults = m_initial.faults;
    m_records.clear();
    m_documents.clear();
    m_sessions.clear();
    m_failedLogins = 0;
    m_lockedUntil = Clock::time_point{};
    reboots = restores = configFileImports = logins = 0;
    lastLoginMode = -1;
    uploads.clear();
    counters.clear();
    areaData.clear();
}

// Only empties the maps, so records built later come from the entry as it is now, with its changes
// kept.
void DeviceState::restoreDefaults()
{
    m_records.clear();
    m_documents.clear();
}

// Not const, because counting the sessions drops the idle ones. Records are listed by size and
// documents by path, without their contents.
Json::Value DeviceState::toJson(Clock::time_point now)
{
    Json::Value value = m_entry.toJson();
    value["sessions"] = sessionCount(now);
    value["failedLogins"] = m_failedLogins;
    value["locked"] = locked(now);
    value["lockSecondsLeft"] = remainingLockSeconds(now);
    value["reboots"] = reboots;
    value["logins"] = logins;
    value["restores"] = restores;
    value["configFileImports"] = configFileImports;
    value["lastLoginMode"] = lastLoginMode;
    Json::Value uploadList(Json::arrayValue);
    for (const auto &upload : uploads) {
        Json::Value item;
        item["name"] = upload.first;
        item["size"] = static_cast<Json::UInt64>(upload.second);
        uploadList.append(item);
    }
    value["uploads"] = uploadList;
    Json::Value counterMap(Json::objectValue);
    for (const auto &counter : counters)
        counterMap[counter.first] = counter.second;
    value["counters"] = counterMap;
    value["faults"] = m_faults.toJson();
    Json::Value records(Json::arrayValue);
    for (const auto &record : m_records) {
        Json::Value item;
        item["command"] = record.first.first;
        item["channel"] = record.first.second;
        item["size"] = static_cast<Json::UInt>(record.second.size());
        records.append(item);
    }
    value["records"] = records;
    Json::Value documents(Json::arrayValue);
    for (const auto &document : m_documents)
        documents.append(document.first);
    value["documents"] = documents;
    return value;
}

} // namespace devsim
