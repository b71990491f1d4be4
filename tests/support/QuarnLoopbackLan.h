#pragma once

#include "QuarnDeviceInfo.h"
#include "QuarnMessage.h"

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// A socket on 127.0.0.1 that speaks for devices on the discovery protocol: it learns where the library is from its
// inquiries without target, announces there, and hands requests and inquiries to its owner on a thread of its own.
// Datagrams from anywhere but loopback are ignored, and nothing is sent anywhere else.
class QuarnLoopbackLan
{
public:
    using Handler = std::function<void(const QuarnWire::Message &, const sockaddr_in &)>;
    struct Handlers
    {
        Handler request;
        Handler inquiry;            // after an inquiry without target has made its sender the library
        std::function<void()> idle; // every turn of the thread, at least every 10 ms
    };

    explicit QuarnLoopbackLan(Handlers handlers);
    ~QuarnLoopbackLan();
    QuarnLoopbackLan(const QuarnLoopbackLan &) = delete;
    QuarnLoopbackLan &operator=(const QuarnLoopbackLan &) = delete;

    // Binds a free port and starts the thread; false when it cannot.
    bool open();
    std::string target() const { return "127.0.0.1:" + std::to_string(m_port); }
    bool knowsLibrary() const { return m_knowsLibrary; }
    // Until the next inquiry without target: the library restarts on another port.
    void forgetLibrary() { m_knowsLibrary = false; }

    // The record with the key, flags as the protocol has them; false before an inquiry came or when sending failed.
    bool announce(const QUARN_DEVICE_INFO_V40 &record, const std::string &publicKey, uint16_t flags);
    static std::string announcement(const QUARN_DEVICE_INFO_V40 &record, const std::string &publicKey, uint16_t flags);
    void sendTo(const sockaddr_in &to, const std::string &datagram) const;

private:
    void run();

    Handlers m_handlers;
    int m_socket = -1;
    uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    sockaddr_in m_library{};
    std::atomic<bool> m_knowsLibrary{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
