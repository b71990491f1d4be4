#ifndef DEVSIM_DISCOVERY_STATION_H
#define DEVSIM_DISCOVERY_STATION_H

#include "DiscoveryResponder.h"

#include "roles/DeviceTimers.h"
#include "roles/UdpEndpoint.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace devsim {

class Device;

// The discovery side of one device on its own address: its UDP endpoint hands every datagram to the responder,
// sends the answers (late ones on the device's timers) and moves to a new address when a network change says so.
class DiscoveryStation : public std::enable_shared_from_this<DiscoveryStation>
{
public:
    DiscoveryStation(Device &device, const DiscoveryProfile &profile);

    // Opens the endpoint on the device's address (on the fleet's shared sockets when the device shares its ports);
    // port 0 takes a free port.
    bool open(uint16_t port, std::string &error);
    uint16_t port() const;
    DiscoveryResponder &responder() { return m_responder; }

    // A datagram for the device, arrived at its own endpoint (at) or at the group (null); answered from the device's
    // address. One that reaches an endpoint a network change gave up is dropped: only the late replies scheduled
    // before still leave from there.
    void deliver(const std::string &datagram, const udp::endpoint &from, const UdpEndpoint *at = nullptr);
    // Answers to inquiries waiting for their time: at most one for each asker.
    size_t pendingAnswers() const;
    // Between a network change carried out and the move done, just after its reply left; another change is refused
    // then.
    bool moving() const;

    // Askers one device keeps an answer waiting for; an inquiry past them is answered at once.
    static constexpr size_t kMaxPendingAnswers = 256;

private:
    struct PendingAnswer {
        uint64_t token = 0;
        DeviceTimers::Id timer = 0;
        std::chrono::steady_clock::time_point due;
    };

    void send(std::vector<DiscoveryResponder::Outgoing> &out, std::function<void()> afterReply);
    void sendAnswer(const std::shared_ptr<UdpEndpoint> &current, DiscoveryResponder::Outgoing &item);
    void sendLater(int delayMs, std::function<void()> work);
    // With the device state's mutex held (the responder's network change).
    bool prepareMove(const std::string &address, uint16_t sdkPort, uint16_t httpPort, std::function<void()> &complete,
                     std::string &error);
    void completeMove(const std::shared_ptr<UdpEndpoint> &old, const std::shared_ptr<UdpEndpoint> &next);
    // A late reply has left from (or was dropped with) this endpoint; a given-up one closes after its last.
    void lateReplyLeft(const UdpEndpoint *from);
    std::shared_ptr<UdpEndpoint> openAt(const std::string &address, uint16_t port, std::string &error);
    std::shared_ptr<UdpEndpoint> endpoint() const;
    // Whether this is an endpoint a network change gave up (waiting for its last late reply to leave).
    bool leaving(const UdpEndpoint *at) const;

    Device &m_device;
    DiscoveryResponder m_responder;
    // Guards m_endpoint, m_moving, m_lateReplies, m_leaving and m_pendingAnswers; taken after the device state's mutex,
    // never before it.
    mutable std::mutex m_mutex;
    // The device owns its endpoints and the endpoint owns the station (through its receive function), so the
    // station goes with the device's roles and never outlives the I/O it was opened on.
    std::weak_ptr<UdpEndpoint> m_endpoint;
    bool m_moving = false;
    // Late replies waiting to leave, by the endpoint they leave from.
    std::map<const UdpEndpoint *, int> m_lateReplies;
    // Endpoints a network change gave up that still have late replies to send.
    std::vector<std::weak_ptr<UdpEndpoint>> m_leaving;
    std::map<udp::endpoint, PendingAnswer> m_pendingAnswers;
    uint64_t m_nextAnswer = 0;
};

} // namespace devsim

#endif
