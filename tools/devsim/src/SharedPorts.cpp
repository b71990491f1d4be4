/*
 * Lets many simulated devices share ports by giving each its own local address. add() registers a
 * route for an address and port and opens a listener when the port has none; dispatch() then finds
 * the route by the address a client connected to. move() changes several routes as one step. One
 * mutex guards the routes, listeners and free ports, and the private helpers expect it to be held
 * already.
 */
#include "SharedPorts.h"

#include <algorithm>

namespace devsim {

uint16_t SharedPorts::add(const std::string &address, uint16_t port, const std::string &kind, Listener::Serve serve,
                          Gate gate, std::string &error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::shared_ptr<Listener> listener = listenerFor(port, kind, error);
    if (!listener)
        return 0;
    const uint16_t opened = listener->port();
    // Adding the same address and port again replaces the earlier route.
    m_routes[{address, opened}] = Route{std::move(serve), std::move(gate)};
    return opened;
}

std::shared_ptr<Listener> SharedPorts::listenerFor(uint16_t port, const std::string &kind, std::string &error)
{
    // Port 0 asks for the port its kind shares. The first such call lets the system pick one, say
    // 50123, and later calls of that kind get 50123 again.
    if (port == 0) {
        const auto free = m_freePorts.find(kind);
        if (free != m_freePorts.end())
            port = free->second;
    }
    const auto found = m_listeners.find(port);
    if (port != 0 && found != m_listeners.end())
        return found->second;
    // The serve function needs the port, known only once the listener is open.
    auto opened = std::make_shared<uint16_t>(0);
    auto listener = std::make_shared<Listener>(
        m_io, [this, opened](tcp::socket socket) { dispatch(*opened, std::move(socket)); });
    if (!listener->openOnLoopback(port, error))
        return nullptr;
    *opened = listener->port();
    // Still 0 only when this kind had no shared port yet, so the chosen one is remembered.
    if (port == 0)
        m_freePorts[kind] = listener->port();
    m_listeners[listener->port()] = listener;
    return listener;
}

void SharedPorts::dispatch(uint16_t port, tcp::socket socket)
{
    beast::error_code ec;
    const std::string address = socket.local_endpoint(ec).address().to_string();
    Route route;
    {
        // The route is copied under the lock and used after it, so gate and serve may take their
        // time or call back into this class without a deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_routes.find({address, port});
        if (!ec && found != m_routes.end())
            route = found->second;
    }
    if (route.serve && (!route.gate || route.gate())) {
        route.serve(std::move(socket));
        return;
    }
    // No device (or none at home) there: a reset, the nearest a shared listener comes to a refusal.
    beast::error_code ignored;
    socket.set_option(asio::socket_base::linger(true, 0), ignored);
    socket.close(ignored);
}

bool SharedPorts::move(const std::vector<Move> &moves, std::string &error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A taken target is fine if its holder moves away in the same change, as when two devices swap
    // addresses.
    const auto leaving = [&moves](const std::string &address, uint16_t port) {
        return std::any_of(moves.begin(), moves.end(),
                           [&](const Move &move) { return move.from == address && move.fromPort == port; });
    };
    // Every route is checked before a listener opens: a refused change opens nothing.
    for (const Move &move : moves) {
        if (m_routes.count({move.to, move.toPort}) != 0 && !leaving(move.to, move.toPort)) {
            error = move.kind + move.to + ":" + std::to_string(move.toPort) + ": another device's";
            return false;
        }
    }
    std::vector<uint16_t> opened;
    for (const Move &move : moves) {
        // Noted before listenerFor() adds the port, so a rollback closes just the listeners opened
        // here.
        const bool known = m_listeners.count(move.toPort) != 0;
        if (!listenerFor(move.toPort, move.kind, error)) {
            error = "shared " + move.kind + error;
            for (const uint16_t port : opened)
                closeListener(port);
            return false;
        }
        if (!known)
            opened.push_back(move.toPort);
    }
    // All routes are taken out before any is put back; in a swap, the first would otherwise
    // overwrite the second.
    std::vector<std::pair<std::pair<std::string, uint16_t>, Route>> moved;
    for (const Move &move : moves) {
        const auto found = m_routes.find({move.from, move.fromPort});
        if (found == m_routes.end())
            continue;
        moved.emplace_back(std::make_pair(move.to, move.toPort), std::move(found->second));
        m_routes.erase(found);
    }
    for (auto &route : moved)
        m_routes[route.first] = std::move(route.second);
    // A port the move left without a device closes, unless it is the one all devices of a kind share.
    for (const Move &move : moves) {
        // Two moves may leave the same port; the second closeListener() then finds nothing and
        // returns.
        if (!routed(move.fromPort) && !isFreePort(move.fromPort))
            closeListener(move.fromPort);
    }
    return true;
}

bool SharedPorts::routed(uint16_t port) const
{
    return std::any_of(m_routes.begin(), m_routes.end(),
                       [port](const auto &route) { return route.first.second == port; });
}

bool SharedPorts::isFreePort(uint16_t port) const
{
    return std::any_of(m_freePorts.begin(), m_freePorts.end(),
                       [port](const auto &free) { return free.second == port; });
}

void SharedPorts::closeListener(uint16_t port)
{
    const auto found = m_listeners.find(port);
    if (found == m_listeners.end())
        return;
    found->second->close();
    m_listeners.erase(found);
}

size_t SharedPorts::listenerCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_listeners.size();
}

} // namespace devsim
