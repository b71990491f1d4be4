#pragma once

#include "Quarn.h"
#include "QuarnSettings.h"
#include "QuarnSocket.h"
#include "QuarnTrust.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace QuarnWire {
class Message;
}

// The discovery side of the library: one receive thread, the devices it knows by MAC, the periodic inquiry.
class QuarnDiscovery
{
public:
    static QuarnDiscovery &instance();

    int start(QUARN_DEVICE_FIND_CALLBACK_V40 callback, void *user);
    int stop();
    int sendInquiry();
    int clearup();
    // On the library's thread during the callback: 1 when the record being delivered was gathered after the last
    // clear-up, 0 when a clear-up has come since; -1 anywhere else.
    int reportIsCurrent() const;

    // The one device a request by serial or by MAC text may be sealed for (see QuarnTrust).
    QuarnTrust::Verdict findContact(bool bySerial, const std::string &target, QuarnContact &contact,
                                    std::chrono::steady_clock::time_point &settled);
    // Clear-ups so far: a locate notes it before its inquiry leaves.
    uint64_t round() const { return m_round; }
    // Takes an answer heard outside discovery (a request locating its device) into what discovery has heard.
    // What it tells counts from settled on: the end of that request's listening. round: round() before the
    // inquiry it answers left.
    void hearAnswer(const QUARN_DEVICE_INFO_V40 &record, const QuarnContact &contact,
                    std::chrono::steady_clock::time_point settled, uint64_t round);

    // Builds an inquiry, targeted at one device when key is not empty.
    static std::string inquiry(bool bySerial, const std::string &key, int spreadMs);
    // Reads an announce: record, contact and flags; false for anything else or a malformed one.
    static bool readAnnounce(const QuarnWire::Message &message, const QuarnEndpoint &from,
                             QUARN_DEVICE_INFO_V40 &record, QuarnContact &contact);

private:
    // A listed device: its record follows announces with the key it was first listed with. Other keys for its MAC
    // change nothing in the list; what they mean for requests is QuarnTrust's.
    struct Known
    {
        QUARN_DEVICE_INFO_V40 record;
        std::string publicKey;
        std::chrono::steady_clock::time_point lastHeard;
    };
    // A report with the number of clear-ups done when it was gathered.
    struct Report
    {
        QUARN_DEVICE_INFO_V40 record;
        uint64_t round;
    };
    using Reports = std::vector<Report>;

    QuarnDiscovery();
    void run();
    void receiveAll(Reports &reports);
    void handleDatagram(const std::string &datagram, const QuarnEndpoint &from, Reports &reports);
    // Under m_mutex: the list's side of an announce; returns what to log once the lock is let go.
    std::string list(const QuarnWire::Message &message, const QUARN_DEVICE_INFO_V40 &record,
                     const QuarnContact &contact, Reports &reports);
    // Under m_mutex: what the trust table is told of every announce; returns what to log.
    std::string hear(const QUARN_DEVICE_INFO_V40 &record, const QuarnContact &contact,
                     std::chrono::steady_clock::time_point settled);
    // Under m_mutex: the settings of requests made while discovery does not run.
    void followSettings();
    // Under m_mutex, after a start or clear-up: what is heard counts once the answers to the next inquiry are in.
    void awaitInquiry(bool running);
    // Under m_mutex: when every device has answered an inquiry sent now.
    std::chrono::steady_clock::time_point answersDue(std::chrono::steady_clock::time_point now) const;
    void expire(std::chrono::steady_clock::time_point now, Reports &reports);
    // Under m_mutex: reports the device gone.
    void forget(std::map<std::string, Known>::iterator found, Reports &reports);
    // Under m_mutex.
    void gather(Reports &reports, const QUARN_DEVICE_INFO_V40 &record, int kind);
    void deliver(Reports &reports);
    int sendInquiryLocked();

    std::mutex m_lifecycle;               // start, stop
    std::mutex m_mutex;                   // m_known, m_trust, m_settings
    std::map<std::string, Known> m_known; // by MAC text
    QuarnTrust m_trust;
    bool m_full = false;              // a new device was turned away since the list was last below its bound
    bool m_inquiryAwaited = false;    // no inquiry has left since the last start or clear-up
    std::atomic<uint64_t> m_round{0}; // clear-ups so far; changed under m_mutex
    QuarnSettings m_settings;
    QuarnSocket m_socket;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    QUARN_DEVICE_FIND_CALLBACK_V40 m_callback = nullptr;
    void *m_user = nullptr;
};
