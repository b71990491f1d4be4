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
    m_routes[{address, opened}] = Route{std::move(serve), std::move(gate)};
    return opened;
}

std::shared_ptr<Listener> SharedPorts::listenerFor(uint16_t port, const std::string &kind, std::string &error)
{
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
    if (!listener->openOnLoopback(port, error)) {
        error = "shared " + kind + " port " + error;
        return nullptr;
    }
    *opened = listener->port();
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
    const auto leaving = [&moves](const std::string &address, uint16_t port) {
        return std::any_of(moves.begin(), moves.end(),
                           [&](const Move &move) { return move.from == address && move.fromPort == port; });
    };
    for (const Move &move : moves) {
        if (m_routes.count({move.to, move.toPort}) != 0 && !leaving(move.to, move.toPort)) {
            error = move.kind + move.to + ":" + std::to_string(move.toPort) + ": another device's";
            return false;
        }
        if (!listenerFor(move.toPort, move.kind, error))
            return false;
    }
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
    return true;
}

size_t SharedPorts::listenerCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_listeners.size();
}

} // namespace devsim
