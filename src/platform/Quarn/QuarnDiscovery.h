#pragma once

#include "Quarn.h"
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

    // A known device by serial or by MAC text.
    bool findContact(bool bySerial, const std::string &key, QuarnContact &contact);

    // Builds an inquiry, targeted at one device when key is not empty.
    static std::string inquiry(bool bySerial, const std::string &key, int spreadMs);
    // Reads an announce: record, contact and flags; false for anything else or a malformed one.
    static bool readAnnounce(const QuarnWire::Message &message, const QuarnEndpoint &from,
                             QUARN_DEVICE_INFO_V40 &record, QuarnContact &contact);

private:
    struct Known
    {
        QUARN_DEVICE_INFO_V40 record;
        QuarnContact contact;
        std::chrono::steady_clock::time_point lastHeard;
    };
    using Reports = std::vector<QUARN_DEVICE_INFO_V40>;

    QuarnDiscovery();
    void run();
    void receiveAll(Reports &reports);
    void handleDatagram(const std::string &datagram, const QuarnEndpoint &from, Reports &reports);
    void expire(std::chrono::steady_clock::time_point now, Reports &reports);
    void deliver(Reports &reports);
    int sendInquiryLocked();

    std::mutex m_lifecycle;               // start, stop
    std::mutex m_mutex;                   // m_known, m_settings
    std::map<std::string, Known> m_known; // by MAC text
    bool m_full = false;                  // a new device was turned away since the list was last below its bound
    QuarnSettings m_settings;
    QuarnSocket m_socket;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    QUARN_DEVICE_FIND_CALLBACK_V40 m_callback = nullptr;
    void *m_user = nullptr;
};
