#pragma once

// Echo for a ping group on its virtual clock: every host answers at once, unless it is silent (never answers) or
// its sends fail with an errno of the test's choosing. Notes when each echo left, by host.
#include "PingGroup.h"

#include <arpa/inet.h>

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <vector>

class EchoSimulation
{
public:
    static uint32_t address(const char *dotted)
    {
        in_addr parsed{};
        inet_pton(AF_INET, dotted, &parsed);
        return parsed.s_addr;
    }

    // Set before open().
    std::set<uint32_t> silent;
    std::map<uint32_t, int> sendErrors;

    bool open(ICMP::PingGroup &group)
    {
        ICMP::PingGroup::SimulatedEcho echo;
        echo.send = [this, &group](uint32_t destination, uint16_t sequence, const QByteArray &) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sends[destination].push_back(group.now());
            const auto error = sendErrors.find(destination);
            if (error != sendErrors.end())
                return error->second;
            if (!silent.count(destination))
                m_replies.push_back({true, destination, sequence});
            return 0;
        };
        echo.receive = [this](ICMP::EchoSocket::Reply &reply) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_replies.empty())
                return false;
            reply = m_replies.front();
            m_replies.pop_front();
            return true;
        };
        return group.openSimulated(echo);
    }

    // The virtual times the echoes to a host left at.
    std::vector<qint64> sendsTo(const char *host) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_sends.find(address(host));
        return found == m_sends.end() ? std::vector<qint64>() : found->second;
    }

private:
    mutable std::mutex m_mutex;
    std::map<uint32_t, std::vector<qint64>> m_sends;
    std::deque<ICMP::EchoSocket::Reply> m_replies;
};
