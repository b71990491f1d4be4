#pragma once

#include "Quarn.h"
#include "QuarnClaims.h"
#include "QuarnSettings.h"
#include "QuarnSocket.h"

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

// How a request reaches one device: where it answers and its public key.
struct QuarnContact
{
    QuarnEndpoint endpoint;
    std::string publicKey;
};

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

    enum class Lookup {
        Found,   // exactly one device, trusted: contact filled
        Unknown, // no device known by that serial or MAC
        InDoubt  // more than one device claims it, or its MAC was announced with a second key
    };
    // The one known device by serial or by MAC text, if it can be trusted.
    Lookup findContact(bool bySerial, const std::string &key, QuarnContact &contact);

    // Builds an inquiry, targeted at one device when key is not empty.
    static std::string inquiry(bool bySerial, const std::string &key, int spreadMs);
    // Reads an announce: record, contact and flags; false for anything else or a malformed one.
    static bool readAnnounce(const QuarnWire::Message &message, const QuarnEndpoint &from,
                             QUARN_DEVICE_INFO_V40 &record, QuarnContact &contact);

private:
    struct Known
    {
        QUARN_DEVICE_INFO_V40 record;
        QuarnContact contact; // its key pinned from the first announce until it expires or is cleared up
        std::chrono::steady_clock::time_point lastHeard;
        bool keyConflict = false; // announced with another key since: requests to it are refused
    };
    // The key of a device that said goodbye (or was forgotten for a change the plug-in drops), still pinned to its
    // MAC until the device would have expired; till then it still claims its serial too.
    struct Pin
    {
        std::string publicKey;
        std::string serial;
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
    void expire(std::chrono::steady_clock::time_point now, Reports &reports);
    // Under m_mutex: reports the device gone and keeps its key pinned.
    void forget(std::map<std::string, Known>::iterator found, Reports &reports);
    // Under m_mutex.
    void gather(Reports &reports, const QUARN_DEVICE_INFO_V40 &record, int kind);
    void deliver(Reports &reports);
    int sendInquiryLocked();

    std::mutex m_lifecycle;               // start, stop
    std::mutex m_mutex;                   // m_known, m_settings
    std::map<std::string, Known> m_known; // by MAC text
    std::map<std::string, Pin> m_gone;    // by MAC text; no more than maxDevices
    QuarnClaims m_claims;                 // who claims each serial and MAC among m_known and m_gone
    bool m_full = false;                  // a new device was turned away since the list was last below its bound
    // Till then a pin that found no room would have held: a device first heard before then may be the one it held.
    std::chrono::steady_clock::time_point m_pinLostUntil;
    std::atomic<uint64_t> m_round{0}; // clear-ups so far; changed under m_mutex
    QuarnSettings m_settings;
    QuarnSocket m_socket;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    QUARN_DEVICE_FIND_CALLBACK_V40 m_callback = nullptr;
    void *m_user = nullptr;
};
