#include "QuarnDiscovery.h"

#include "QuarnLog.h"
#include "QuarnReportFilter.h"
#include "ShownText.h"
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
// Beyond the spread: until the answers to an inquiry have come in.
constexpr auto kAnswerTransit = std::chrono::milliseconds(100);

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
        followSettings();
        awaitInquiry(true);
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
    uint64_t round;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        settings = m_settings;
        round = m_round;
    }
    const std::string datagram = inquiry(false, std::string(), settings.spreadMs);
    bool sent = false;
    for (const QuarnEndpoint &target : settings.targets)
        sent = m_socket.sendTo(target, datagram) || sent;
    if (sent) {
        // The first inquiry since a start or clear-up has left: its answers are in once the spread is over.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_inquiryAwaited && m_round == round) {
            m_inquiryAwaited = false;
            m_trust.settleFrom(answersDue(Clock::now()));
        }
    }
    return sent ? QUARN_ERROR_NONE : QUARN_ERROR_SOCKET;
}

int QuarnDiscovery::clearup()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    followSettings();
    m_known.clear();
    m_trust.clear();
    ++m_round;
    awaitInquiry(m_running);
    return QUARN_ERROR_NONE;
}

int QuarnDiscovery::reportIsCurrent() const
{
    if (t_deliveringRound == kNotDelivering)
        return -1;
    return t_deliveringRound == m_round ? 1 : 0;
}

QuarnTrust::Verdict QuarnDiscovery::findContact(bool bySerial, const std::string &target, QuarnContact &contact,
                                                Clock::time_point &settled)
{
    std::string reason;
    QuarnTrust::Verdict verdict;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        followSettings();
        verdict = m_trust.find(bySerial, target, Clock::now(), contact, reason, settled);
    }
    // Logged after letting go: a log write that blocks must not stop the receiving thread.
    if (verdict == QuarnTrust::Verdict::Refused || verdict == QuarnTrust::Verdict::Crowded)
        QUARN_LOG(1,
                  std::string(bySerial ? "Request refused: serial " : "Request refused: MAC ") + shownText(target) + " "
                      + reason);
    return verdict;
}

void QuarnDiscovery::hearAnswer(const QUARN_DEVICE_INFO_V40 &record, const QuarnContact &contact,
                                Clock::time_point settled, uint64_t round)
{
    std::string note;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        followSettings();
        // It answers an inquiry sent before a clear-up, and no inquiry of discovery follows to hear every device
        // again: the device's own answer may have gone with the clear-up, so this one never counts on its own.
        if (round != m_round && !m_running)
            settled = Clock::time_point::max();
        note = hear(record, contact, settled);
    }
    if (!note.empty())
        QUARN_LOG(1, note);
}

void QuarnDiscovery::followSettings()
{
    if (!m_running)
        m_settings = QuarnSettings::current();
    m_trust.setLimits(std::chrono::milliseconds(m_settings.offlineMs), 4 * static_cast<size_t>(m_settings.maxDevices));
}

void QuarnDiscovery::awaitInquiry(bool running)
{
    // Nothing heard counts until every device has had the time to answer the inquiry that follows: however late it
    // leaves, or if sending it fails, nothing counts before it has left (sendInquiryLocked sets the end then).
    m_inquiryAwaited = running;
    m_trust.settleUntil(running ? Clock::time_point::max() : answersDue(Clock::now()));
}

Clock::time_point QuarnDiscovery::answersDue(Clock::time_point now) const
{
    return now + std::chrono::milliseconds(m_settings.spreadMs) + kAnswerTransit;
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
    std::string trustNote;
    std::string listNote;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        trustNote = hear(record, contact, Clock::now());
        listNote = list(message, record, contact, reports);
    }
    // Logged after letting go of the lock that requests need too.
    if (!trustNote.empty())
        QUARN_LOG(1, trustNote);
    if (!listNote.empty())
        QUARN_LOG(1, listNote);
}

std::string QuarnDiscovery::hear(const QUARN_DEVICE_INFO_V40 &record, const QuarnContact &contact,
                                 Clock::time_point settled)
{
    // Every announce counts here, goodbyes and devices the list turns away included.
    const std::string serial = serialOf(record);
    const std::string mac = QuarnWire::fieldText(record.macAddress);
    const QuarnTrust::Heard heard = m_trust.hear(serial, mac, contact.publicKey, contact.endpoint, Clock::now(),
                                                 settled);
    // Logged once a spell: a flood goes on losing pairs.
    if (heard.crowded)
        return "Serial " + shownText(serial) + " or MAC " + shownText(mac) + " from " + contact.endpoint.text()
            + " found no room in the table for a key (more devices answered than it holds): requests to the serials "
              "and MACs that lost a key, and by the other kind to the keys heard with them, refused until they have "
              "been silent for the offline time or the list is cleared (while the record of what lacked room is "
              "full, also to every device that comes meanwhile, until nothing that found no room in the record has "
              "been heard for the offline time); a device the table holds stays trusted while every pair with its "
              "serial, its MAC or its key finds room, a copy of its key under another serial or MAC included, and so "
              "does every pair of a serial or MAC heard with its key; further "
              "ones are not logged until nothing has lacked room for the offline time";
    if (heard.doubted)
        return "Serial " + shownText(serial) + " or MAC " + shownText(mac) + " answered with another key from "
            + contact.endpoint.text()
            + ": requests to it refused until nothing has been heard for it for the offline time or the list is "
              "cleared";
    return std::string();
}

std::string QuarnDiscovery::list(const QuarnWire::Message &message, const QUARN_DEVICE_INFO_V40 &record,
                                 const QuarnContact &contact, Reports &reports)
{
    const std::string mac = QuarnWire::fieldText(record.macAddress);
    auto found = m_known.find(mac);
    // Someone else speaks for the listed device: the list stays as the device's own key left it.
    if (found != m_known.end() && found->second.publicKey != contact.publicKey)
        return std::string();
    if (message.flags & QuarnWire::FlagGoodbye) {
        if (found != m_known.end())
            forget(found, reports);
        return std::string();
    }
    if (found == m_known.end()) {
        QUARN_DEVICE_INFO_V40 report = record;
        report.resultKind = (message.flags & QuarnWire::FlagAnswer) ? 4 : 1;
        // Devices the plug-in would drop are not kept either: they take no place under the bound.
        if (!QuarnReportFilter::accepts(report))
            return std::string();
        // A flood of forged devices must not take the memory: past the bound a new device is not kept, and it is
        // heard again at its next answer, once others have gone.
        if (m_known.size() >= static_cast<size_t>(m_settings.maxDevices)) {
            const bool first = !m_full;
            m_full = true;
            return first
                ? "Device list full: " + std::to_string(m_known.size()) + " devices known, new ones turned away"
                : std::string();
        }
        m_full = false;
        Known &known = m_known[mac];
        known.record = record;
        known.publicKey = contact.publicKey;
        known.lastHeard = Clock::now();
        gather(reports, record, report.resultKind);
        return std::string();
    }
    Known &known = found->second;
    known.lastHeard = Clock::now();
    if (sameReport(known.record, record))
        return std::string();
    QUARN_DEVICE_INFO_V40 change = record;
    change.resultKind = 2;
    if (!QuarnReportFilter::accepts(change)) {
        // The plug-in would drop the change and go on showing the device as it was. Kept as a new device would not
        // be, it is forgotten and reported gone (as last accepted); an acceptable record later lists it anew.
        forget(found, reports);
        return std::string();
    }
    known.record = record;
    gather(reports, record, 2);
    return std::string();
}

void QuarnDiscovery::gather(Reports &reports, const QUARN_DEVICE_INFO_V40 &record, int kind)
{
    reports.push_back(Report{record, m_round});
    reports.back().record.resultKind = kind;
}

void QuarnDiscovery::forget(std::map<std::string, Known>::iterator found, Reports &reports)
{
    gather(reports, found->second.record, 3);
    m_known.erase(found);
}

void QuarnDiscovery::expire(Clock::time_point now, Reports &reports)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_trust.expire(now); // what fell silent is let go of while no datagram comes too
    const auto limit = std::chrono::milliseconds(m_settings.offlineMs);
    for (auto it = m_known.begin(); it != m_known.end();) {
        if (now - it->second.lastHeard > limit) {
            gather(reports, it->second.record, 3);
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
