#include "QuarnDiscovery.h"

#include "QuarnLog.h"
#include "QuarnReportFilter.h"
#include "wire/QuarnEnvelope.h"
#include "wire/QuarnRecordCodec.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kExpireCheck = std::chrono::milliseconds(100);

// The round of the report the library's thread is delivering; none outside a delivery.
constexpr uint64_t kNotDelivering = UINT64_MAX;
thread_local uint64_t t_deliveringRound = kNotDelivering;

int toMs(Clock::duration duration)
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

bool sameReport(const QUARN_DEVICE_INFO_V40 &a, const QUARN_DEVICE_INFO_V40 &b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

std::string serialOf(const QUARN_DEVICE_INFO_V40 &record)
{
    return QuarnWire::fieldText(record.serialNumber);
}

} // namespace

QuarnDiscovery &QuarnDiscovery::instance()
{
    static QuarnDiscovery *discovery = new QuarnDiscovery; // never destroyed: callers may outlive static teardown
    return *discovery;
}

QuarnDiscovery::QuarnDiscovery() = default;

int QuarnDiscovery::start(QUARN_DEVICE_FIND_CALLBACK_V40 callback, void *user)
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycle);
    if (!callback)
        return QUARN_ERROR_PARAMETER;
    if (m_running)
        return QUARN_ERROR_ALREADY_STARTED;
    const QuarnSettings settings = QuarnSettings::current();
    if (!settings.valid || !m_socket.open(settings.bind))
        return QUARN_ERROR_SOCKET;
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_socket.close();
        return QUARN_ERROR_SOCKET;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_settings = settings;
    }
    m_callback = callback;
    m_user = user;
    m_running = true;
    m_thread = std::thread(&QuarnDiscovery::run, this);
    QUARN_LOG(2, "Start: " + std::to_string(settings.targets.size()) + " inquiry target(s)");
    return QUARN_ERROR_NONE;
}

int QuarnDiscovery::stop()
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycle);
    if (!m_running)
        return QUARN_ERROR_NOT_STARTED;
    if (std::this_thread::get_id() == m_thread.get_id())
        return QUARN_ERROR_WRONG_THREAD;
    m_running = false;
    const char wake = 1;
    if (write(m_wake[1], &wake, 1) < 0) {
        // The thread notices the flag at its next periodic check at the latest.
    }
    m_thread.join();
    m_socket.close();
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_wake[0] = m_wake[1] = -1;
    m_callback = nullptr;
    m_user = nullptr;
    QUARN_LOG(2, "Stop");
    return QUARN_ERROR_NONE;
}

int QuarnDiscovery::sendInquiry()
{
    std::lock_guard<std::mutex> lifecycle(m_lifecycle);
    if (!m_running)
        return QUARN_ERROR_NOT_STARTED;
    return sendInquiryLocked();
}

int QuarnDiscovery::sendInquiryLocked()
{
    QuarnSettings settings;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        settings = m_settings;
    }
    const std::string datagram = inquiry(false, std::string(), settings.spreadMs);
    bool sent = false;
    for (const QuarnEndpoint &target : settings.targets)
        sent = m_socket.sendTo(target, datagram) || sent;
    return sent ? QUARN_ERROR_NONE : QUARN_ERROR_SOCKET;
}

int QuarnDiscovery::clearup()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_known.clear();
    m_gone.clear();
    m_claims.clear();
    m_pinLostUntil = Clock::time_point();
    ++m_round;
    return QUARN_ERROR_NONE;
}

int QuarnDiscovery::reportIsCurrent() const
{
    if (t_deliveringRound == kNotDelivering)
        return -1;
    return t_deliveringRound == m_round ? 1 : 0;
}

QuarnDiscovery::Lookup QuarnDiscovery::findContact(bool bySerial, const std::string &key, QuarnContact &contact)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A request carries secrets: it goes only to a device nobody else claims. By serial, one known device may carry
    // it; by MAC, no other known device may carry the same MAC in other letter case. A device that said goodbye
    // still claims both until it would have expired: anyone can forge the goodbye, then copy the device under
    // another MAC text.
    const auto found = m_known.find(bySerial ? m_claims.knownMacOf(key) : key);
    if (found == m_known.end())
        return Lookup::Unknown;
    const Known *chosen = &found->second;
    const int claims = bySerial ? m_claims.serialClaims(key) : m_claims.macClaims(key);
    if (claims > 1 || chosen->keyConflict) {
        QUARN_LOG(1,
                  std::string(bySerial ? "Request refused: serial " : "Request refused: MAC ") + key
                      + (claims > 1 ? " is claimed by " + std::to_string(claims) + " devices"
                                    : " was announced with a second key"));
        return Lookup::InDoubt;
    }
    contact = chosen->contact;
    return Lookup::Found;
}

std::string QuarnDiscovery::inquiry(bool bySerial, const std::string &key, int spreadMs)
{
    QuarnWire::Message message;
    message.type = QuarnWire::MessageType::Inquiry;
    if (!key.empty())
        message.add(bySerial ? QuarnWire::TagTargetSerial : QuarnWire::TagTargetMac, key);
    message.addU32(QuarnWire::TagSpreadMs, static_cast<uint32_t>(spreadMs));
    return message.encode();
}

bool QuarnDiscovery::readAnnounce(const QuarnWire::Message &message, const QuarnEndpoint &from,
                                  QUARN_DEVICE_INFO_V40 &record, QuarnContact &contact)
{
    if (message.type != QuarnWire::MessageType::Announce || !QuarnWire::messageToRecord(message, record))
        return false;
    const std::string *key = message.find(QuarnWire::TagDeviceKey);
    if (!key || key->size() != QuarnWire::kKeySize || QuarnWire::fieldText(record.macAddress).empty())
        return false;
    contact.endpoint = from;
    contact.publicKey = *key;
    return true;
}

void QuarnDiscovery::run()
{
    Clock::time_point nextInquiry = Clock::now();
    Clock::time_point nextExpiry = nextInquiry + kExpireCheck;
    Reports reports;
    while (m_running) {
        const Clock::time_point now = Clock::now();
        if (now >= nextInquiry) {
            sendInquiryLocked();
            std::lock_guard<std::mutex> lock(m_mutex);
            nextInquiry = now + std::chrono::milliseconds(m_settings.inquiryMs);
        }
        const int waitMs = std::max(0, std::min(toMs(nextInquiry - now), toMs(kExpireCheck)));
        pollfd items[2] = {{m_socket.descriptor(), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(items, 2, waitMs) > 0 && (items[0].revents & POLLIN))
            receiveAll(reports);
        // The walk over every known device runs on its period, not after every datagram: a flood of announces
        // would otherwise cost each one the whole list.
        const Clock::time_point checked = Clock::now();
        if (checked >= nextExpiry) {
            expire(checked, reports);
            nextExpiry = checked + kExpireCheck;
        }
        deliver(reports);
    }
}

void QuarnDiscovery::receiveAll(Reports &reports)
{
    std::string datagram;
    QuarnEndpoint from;
    // Bounded, so that a flood cannot starve the expiry and the inquiry.
    for (int i = 0; i < 4096 && m_running && m_socket.receive(datagram, from); ++i)
        handleDatagram(datagram, from, reports);
}

void QuarnDiscovery::handleDatagram(const std::string &datagram, const QuarnEndpoint &from, Reports &reports)
{
    QuarnWire::Message message;
    QUARN_DEVICE_INFO_V40 record;
    QuarnContact contact;
    if (!QuarnWire::Message::decode(reinterpret_cast<const uint8_t *>(datagram.data()), datagram.size(), message)
        || !readAnnounce(message, from, record, contact))
        return;
    const std::string mac = QuarnWire::fieldText(record.macAddress);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_known.find(mac);
    if (found != m_known.end() && found->second.contact.publicKey != contact.publicKey) {
        // Its key is pinned: another key for the MAC is someone else speaking for the device. It changes nothing,
        // not even the silence that lets the device expire, and requests to the device are refused until then.
        if (!found->second.keyConflict)
            QUARN_LOG(1,
                      "MAC " + mac + " announced with a second key from " + from.text()
                          + ": requests to it refused until it expires or the list is cleared");
        found->second.keyConflict = true;
        return;
    }
    if (message.flags & QuarnWire::FlagGoodbye) {
        if (found != m_known.end())
            forget(found, reports);
        return;
    }
    if (found == m_known.end()) {
        QUARN_DEVICE_INFO_V40 report = record;
        report.resultKind = (message.flags & QuarnWire::FlagAnswer) ? 4 : 1;
        // Devices the plug-in would drop are not kept either: they take no place under the bound.
        if (!QuarnReportFilter::accepts(report))
            return;
        // A flood of forged devices must not take the memory: past the bound a new device is not kept, and it is
        // heard again at its next answer, once others have gone.
        if (m_known.size() >= static_cast<size_t>(m_settings.maxDevices)) {
            if (!m_full)
                QUARN_LOG(
                    1, "Device list full: " + std::to_string(m_known.size()) + " devices known, new ones turned away");
            m_full = true;
            return;
        }
        m_full = false;
        Known &known = m_known[mac];
        known.record = record;
        known.contact = contact;
        known.lastHeard = Clock::now();
        // A goodbye does not end the pin: another key before the device would have expired is a conflict too.
        const auto pinned = m_gone.find(mac);
        known.keyConflict = Clock::now() < m_pinLostUntil;
        if (pinned != m_gone.end()) {
            known.keyConflict = pinned->second.publicKey != contact.publicKey;
            if (known.keyConflict)
                QUARN_LOG(1,
                          "MAC " + mac + " announced after its goodbye with a second key from " + from.text()
                              + ": requests to it refused until it expires or the list is cleared");
            m_claims.removeGone(mac, pinned->second.serial);
            m_gone.erase(pinned);
        }
        m_claims.addKnown(mac, serialOf(record));
        gather(reports, record, report.resultKind);
        return;
    }
    Known &known = found->second;
    known.contact = contact; // the same key from wherever the device now is
    known.lastHeard = Clock::now();
    if (sameReport(known.record, record))
        return;
    QUARN_DEVICE_INFO_V40 change = record;
    change.resultKind = 2;
    if (!QuarnReportFilter::accepts(change)) {
        // The plug-in would drop the change and go on showing the device as it was. Kept as a new device would not
        // be, it is forgotten and reported gone (as last accepted); an acceptable record later lists it anew.
        forget(found, reports);
        return;
    }
    m_claims.removeKnown(mac, serialOf(known.record));
    m_claims.addKnown(mac, serialOf(record));
    known.record = record;
    gather(reports, record, 2);
}

void QuarnDiscovery::gather(Reports &reports, const QUARN_DEVICE_INFO_V40 &record, int kind)
{
    reports.push_back(Report{record, m_round});
    reports.back().record.resultKind = kind;
}

void QuarnDiscovery::forget(std::map<std::string, Known>::iterator found, Reports &reports)
{
    gather(reports, found->second.record, 3);
    const std::string serial = serialOf(found->second.record);
    m_claims.removeKnown(found->first, serial);
    if (m_gone.size() < static_cast<size_t>(m_settings.maxDevices)) {
        m_gone[found->first] = Pin{found->second.contact.publicKey, serial, Clock::now()};
        m_claims.addGone(found->first, serial);
    } else {
        // A peer may have filled the pins with goodbyes of its own devices to free this MAC for its key.
        if (Clock::now() >= m_pinLostUntil)
            QUARN_LOG(1, "No room to pin the key of a gone device: devices new meanwhile are in doubt");
        m_pinLostUntil = Clock::now() + std::chrono::milliseconds(m_settings.offlineMs);
    }
    m_known.erase(found);
}

void QuarnDiscovery::expire(Clock::time_point now, Reports &reports)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto limit = std::chrono::milliseconds(m_settings.offlineMs);
    for (auto it = m_gone.begin(); it != m_gone.end();) {
        if (now - it->second.lastHeard > limit) {
            m_claims.removeGone(it->first, it->second.serial);
            it = m_gone.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_known.begin(); it != m_known.end();) {
        if (now - it->second.lastHeard > limit) {
            gather(reports, it->second.record, 3);
            m_claims.removeKnown(it->first, serialOf(it->second.record));
            it = m_known.erase(it);
        } else {
            ++it;
        }
    }
}

void QuarnDiscovery::deliver(Reports &reports)
{
    // Outside the lock: the callback may call back into the library.
    for (const Report &report : reports) {
        if (!m_running)
            break;
        // Gathered before a clear-up: it speaks of a device the library has forgotten since.
        if (report.round != m_round)
            continue;
        t_deliveringRound = report.round;
        m_callback(&report.record, m_user);
        t_deliveringRound = kNotDelivering;
    }
    reports.clear();
}
