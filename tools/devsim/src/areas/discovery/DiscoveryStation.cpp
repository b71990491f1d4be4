/*
 * Puts the responder's outgoing datagrams on the wire for one device: a received datagram goes
 * through deliver to the responder, and send transmits the resulting items now or schedules them
 * on the device's timers. Answers to inquiries take their own path, sendAnswer, which keeps at
 * most one waiting per asker. A network change runs in two steps, prepareMove before its reply and
 * completeMove after it, with m_endpoint staying on the old address in between. Timer callbacks
 * hold the station weakly and take m_mutex before they touch the shared maps.
 */
#include "DiscoveryStation.h"

#include "Device.h"

#include <algorithm>

namespace devsim {

DiscoveryStation::DiscoveryStation(Device &device, const DiscoveryProfile &profile)
    : m_device(device)
    , m_responder(device, profile)
{
    m_responder.setMove(
        [this](const std::string &address, uint16_t sdkPort, uint16_t httpPort, std::function<void()> &complete,
               std::string &error) { return prepareMove(address, sdkPort, httpPort, complete, error); });
}

bool DiscoveryStation::open(uint16_t port, std::string &error)
{
    auto endpoint = openAt(m_device.address(), port, error);
    if (!endpoint)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_endpoint = endpoint;
    return true;
}

std::shared_ptr<UdpEndpoint> DiscoveryStation::openAt(const std::string &address, uint16_t port, std::string &error)
{
    // shared_from_this needs a shared_ptr that already owns the station, so no endpoint can be
    // opened from the constructor.
    std::shared_ptr<DiscoveryStation> self = shared_from_this();
    return m_device.openUdp(
        address, port,
        [self](UdpEndpoint &at, const udp::endpoint &from, const std::string &data) { self->deliver(data, from, &at); },
        error);
}

uint16_t DiscoveryStation::port() const
{
    const auto current = endpoint();
    return current ? current->port() : 0;
}

bool DiscoveryStation::moving() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_moving;
}

bool DiscoveryStation::leaving(const UdpEndpoint *at) const
{
    if (!at)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // An expired entry locks to null and cannot match, since a null pointer was turned away above.
    return std::any_of(m_leaving.begin(), m_leaving.end(),
                       [at](const auto &endpoint) { return endpoint.lock().get() == at; });
}

std::shared_ptr<UdpEndpoint> DiscoveryStation::endpoint() const
{
    // The shared_ptr handed out keeps the endpoint alive while the caller uses it after the lock
    // is released.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_endpoint.lock();
}

size_t DiscoveryStation::pendingAnswers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pendingAnswers.size();
}

void DiscoveryStation::deliver(const std::string &datagram, const udp::endpoint &from, const UdpEndpoint *at)
{
    if (leaving(at))
        return;
    std::vector<DiscoveryResponder::Outgoing> out;
    std::function<void()> afterReply;
    m_responder.onDatagram(datagram, from, out, afterReply);
    send(out, std::move(afterReply));
}

void DiscoveryStation::send(std::vector<DiscoveryResponder::Outgoing> &out, std::function<void()> afterReply)
{
    const auto current = endpoint();
    // Finds the longest delay among the replies, leaving answers out, because afterReply must wait
    // for the last reply. With replies at 0, 200 and 500 ms, latest is 500 and the 500 ms item
    // carries afterReply; with none delayed it stays 0 and afterReply runs at the end of this
    // method.
    int latest = 0;
    for (const DiscoveryResponder::Outgoing &item : out) {
        if (!item.answer)
            latest = std::max(latest, item.delayMs);
    }
    for (DiscoveryResponder::Outgoing &item : out) {
        if (!current)
            break;
        if (item.answer) {
            sendAnswer(current, item);
            continue;
        }
        if (item.delayMs <= 0) {
            current->sendTo(item.to, std::move(item.datagram));
            continue;
        }
        // A late reply leaves from where the request came in, and a move waits for it.
        std::function<void()> then;
        // The swap empties afterReply, so it runs once even when several replies share the longest
        // delay, and the call at the end is skipped.
        if (item.delayMs == latest)
            then.swap(afterReply);
        std::weak_ptr<UdpEndpoint> weak = current;
        std::weak_ptr<DiscoveryStation> station = shared_from_this();
        auto datagram = std::make_shared<std::string>(std::move(item.datagram));
        const udp::endpoint to = item.to;
        // Serves only as a key into m_lateReplies and is never dereferenced, so it may outlast the
        // endpoint.
        const UdpEndpoint *from = current.get();
        {
            // Counted before scheduling, so the callback finds its entry however soon it runs.
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_lateReplies[from];
        }
        m_device.timers().schedule(std::chrono::milliseconds(item.delayMs), [station, weak, from, datagram, to, then] {
            if (const auto endpoint = weak.lock())
                endpoint->sendTo(to, *datagram);
            // The count drops before then runs: completeMove must not see this reply as still
            // waiting, or it would keep the old endpoint open for it.
            if (const auto self = station.lock())
                self->lateReplyLeft(from);
            if (then)
                then();
        });
    }
    // Also reached when there is no endpoint and the loop broke off, so a prepared move still
    // completes.
    if (afterReply)
        afterReply();
}

void DiscoveryStation::sendAnswer(const std::shared_ptr<UdpEndpoint> &current, DiscoveryResponder::Outgoing &item)
{
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(item.delayMs);
    bool atOnce = item.delayMs <= 0;
    uint64_t token = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_pendingAnswers.find(item.to);
        if (found != m_pendingAnswers.end()) {
            // One answer an asker: the one waiting tells the news as of when it leaves, so it serves this inquiry
            // too, unless this one wants it sooner.
            if (found->second.due <= due)
                return;
            m_device.timers().cancel(found->second.timer);
            m_pendingAnswers.erase(found);
        }
        // Checked after the replaced entry is gone, so an asker that only wants its answer sooner
        // doesn't count against the limit twice.
        if (!atOnce && m_pendingAnswers.size() >= kMaxPendingAnswers)
            atOnce = true;
        if (!atOnce) {
            token = ++m_nextAnswer;
            // Entered before the timer exists, with id 0, because the callback may run before
            // schedule returns and must find its token.
            m_pendingAnswers[item.to] = PendingAnswer{token, 0, due};
        }
    }
    if (atOnce) {
        std::string datagram = item.datagram.empty() ? m_responder.answer() : std::move(item.datagram);
        if (!datagram.empty())
            current->sendTo(item.to, std::move(datagram));
        return;
    }
    std::weak_ptr<DiscoveryStation> station = shared_from_this();
    const udp::endpoint to = item.to;
    const DeviceTimers::Id timer = m_device.timers().schedule(
        std::chrono::milliseconds(item.delayMs), [station, to, token] {
            const auto self = station.lock();
            if (!self)
                return;
            {
                std::lock_guard<std::mutex> lock(self->m_mutex);
                const auto found = self->m_pendingAnswers.find(to);
                // The token tells this answer from a later one to the same asker, in case the
                // timer was already firing when it was cancelled.
                if (found == self->m_pendingAnswers.end() || found->second.token != token)
                    return; // a sooner answer took its place
                self->m_pendingAnswers.erase(found);
            }
            // Composed as it leaves, from where the device is by then.
            const std::string datagram = self->m_responder.answer();
            const auto endpoint = self->endpoint();
            if (endpoint && !datagram.empty())
                endpoint->sendTo(to, datagram);
        });
    // Stores the timer id for a later cancel, unless the answer has meanwhile left or been
    // replaced; the token check keeps the id off another answer's entry.
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_pendingAnswers.find(to);
    if (found != m_pendingAnswers.end() && found->second.token == token)
        found->second.timer = timer;
}

bool DiscoveryStation::prepareMove(const std::string &address, uint16_t sdkPort, uint16_t httpPort,
                                   std::function<void()> &complete, std::string &error)
{
    // One change at a time: a second one while the first waits for its reply would take the same old endpoint
    // and leave the first new one open at a place the device gave up.
    if (moving()) {
        error = "a network change is still under way";
        return false;
    }
    // Everything opens at the new place before anything closes at the old one.
    const auto old = endpoint();
    std::shared_ptr<UdpEndpoint> next;
    // When the address stays the same, next remains null and completeMove keeps the current
    // endpoint.
    if (old && address != m_device.address()) {
        next = openAt(address, old->port(), error);
        if (!next) {
            error = "discovery port " + error;
            return false;
        }
    }
    if (!m_device.move(address, sdkPort, httpPort, error)) {
        // The device refused the move, so the endpoint just opened is closed and the station stays
        // as it was.
        if (next)
            next->close();
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_moving = true;
    }
    std::weak_ptr<DiscoveryStation> station = shared_from_this();
    // Holds both endpoints strongly, so they last until the reply has left and completeMove has
    // run.
    complete = [station, old, next] {
        if (const auto self = station.lock())
            self->completeMove(old, next);
    };
    return true;
}

void DiscoveryStation::lateReplyLeft(const UdpEndpoint *from)
{
    std::shared_ptr<UdpEndpoint> done;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_lateReplies.find(from);
        if (found == m_lateReplies.end() || --found->second > 0)
            return;
        // The entry goes at zero because completeMove reads a missing entry as no late replies
        // waiting.
        m_lateReplies.erase(found);
        const auto leaving = std::find_if(m_leaving.begin(), m_leaving.end(),
                                          [from](const auto &endpoint) { return endpoint.lock().get() == from; });
        // The endpoint is still in use, so its last late reply closes nothing.
        if (leaving == m_leaving.end())
            return;
        done = leaving->lock();
        m_leaving.erase(leaving);
    }
    if (done)
        done->close();
}

void DiscoveryStation::completeMove(const std::shared_ptr<UdpEndpoint> &old, const std::shared_ptr<UdpEndpoint> &next)
{
    // The reply has left from the old address; from now on the device lives at the new one and says so there.
    // The old endpoint closes once the last late reply to a request that came in there has left too.
    bool closeOld = false;
    {
        // The endpoint switch and the end of the move happen under one lock, so no other thread
        // sees one without the other.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (next)
            m_endpoint = next;
        m_moving = false;
        if (next && old) {
            // Counting and listing under the same lock keeps a reply that leaves just now from
            // slipping between them, which would leave the old endpoint open.
            closeOld = m_lateReplies.count(old.get()) == 0;
            if (!closeOld)
                m_leaving.push_back(old);
        }
    }
    if (closeOld)
        old->close();
    std::vector<DiscoveryResponder::Outgoing> out;
    m_responder.announce(out);
    send(out, nullptr);
}

} // namespace devsim
