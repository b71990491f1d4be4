#pragma once

#include "QuarnDeviceInfo.h"

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

// A network of many devices, or a hostile host, on loopback: waits for the discovery library's inquiry on a free
// UDP port of 127.0.0.1, then announces distinct devices at a fixed rate to the address the inquiry came from (only
// when that is a loopback address). Every loop is bounded; the flood stops by itself.
class QuarnFloodPeer
{
public:
    QuarnFloodPeer();
    ~QuarnFloodPeer();
    QuarnFloodPeer(const QuarnFloodPeer &) = delete;
    QuarnFloodPeer &operator=(const QuarnFloodPeer &) = delete;

    // Binds 127.0.0.1 on a free port; false when it cannot.
    bool open();
    uint16_t port() const { return m_port; }

    // On a thread of its own: waits up to waitMs for an inquiry, then announces devices 0 to count - 1, perSecond
    // of them a second.
    void start(int count, int perSecond, int waitMs = 20000);
    // After a flood: goodbyes of devices 0, step, 2 step ... below count, perSecond of them a second, to the
    // library the flood reached.
    void startGoodbyes(int count, int perSecond, int step = 1);
    // Waits for the flood to end; the number of announces sent.
    int wait();
    // From the first announce to the last.
    double sendingSeconds() const { return m_seconds; }
    // The last flood or goodbyes have been sent (or given up).
    bool finished() const { return m_finished; }

    // Device i: serial "FL" and eight digits, a MAC of its own, not activated when i is a multiple of 3.
    static QUARN_DEVICE_INFO_V40 device(int i);
    static std::string macOf(int i);
    // One announce (or a goodbye) after the flood's inquiry was seen; false when none was or sending failed. Every
    // device of the flood has the same public key unless another is given.
    bool announce(const QUARN_DEVICE_INFO_V40 &record, bool goodbye = false, const std::string &publicKey = {});
    // Waits up to waitMs for an inquiry (discovery started anew) and announces to where it came from from then on.
    bool waitForInquiry(int waitMs);

private:
    void run(int count, int perSecond, int waitMs);
    void send(int count, int perSecond, bool goodbyes, int step = 1);

    int m_socket = -1;
    uint16_t m_port = 0;
    sockaddr_in m_library{};
    std::atomic<bool> m_knowsLibrary{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
    int m_sent = 0;
    double m_seconds = 0;
};
