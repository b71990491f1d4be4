#pragma once

#include "QuarnSettings.h"

#include <chrono>
#include <string>

// A non-blocking IPv4 UDP socket of the library.
class QuarnSocket
{
public:
    QuarnSocket() = default;
    ~QuarnSocket();
    QuarnSocket(const QuarnSocket &) = delete;
    QuarnSocket &operator=(const QuarnSocket &) = delete;

    bool open(const QuarnEndpoint &bind);
    void close();
    int descriptor() const { return m_fd; }

    bool sendTo(const QuarnEndpoint &to, const std::string &datagram) const;
    // One datagram if one is queued; false when none is (never blocks).
    bool receive(std::string &datagram, QuarnEndpoint &from) const;
    // Waits until a datagram is queued or the deadline passes; false at the deadline.
    bool waitReadable(std::chrono::steady_clock::time_point deadline) const;

private:
    int m_fd = -1;
};
