/*
 * Lets many loopback addresses share one listener per port number. add() records a route for an
 * address and port, opening a listener if none exists; dispatch() looks up an accepted
 * connection's local address there and hands the socket to that route. move() changes several
 * routes as one step. The listeners and routes are guarded by one mutex, which is released before
 * a route's own functions run.
 */
#include "SharedPorts.h"

#include <algorithm>

namespace devsim {

namespace {
using Place = SharedPlaces<int>::Place;
} // namespace

SharedPorts::~SharedPorts()
{
    // Closed explicitly because their serve functions hold a plain pointer to this object.
    for (auto &listener : m_listeners)
        listener.second->close();
    m_udp->close();
}

uint16_t SharedPorts::add(const std::string &address, uint16_t port, const std::string &kind, Listener::Serve serve,
                          Gate gate, std::string &error)
{
    Place place;
    if (!SharedPlaces<Route>::placeOf(address, port, place)) {
        error = address + ": shared ports take IPv4 loopback addresses only";
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::shared_ptr<Listener> listener = listenerFor(place.first, port, kind, error);
    if (!listener)
        return 0;
    const uint16_t opened = listener->port();
    // The key uses the port really opened, not the 0 that may have been asked for. Adding the same
    // address and port again replaces the earlier route.
    m_places.set({place.first, opened}, Route{std::move(serve), std::move(gate)});
    return opened;
}

// Call with m_mutex held.
std::shared_ptr<Listener> SharedPorts::listenerFor(uint32_t address, uint16_t port, const std::string &kind,
                                                   std::string &error)
{
    // Stays 0 when the address already has a route at each free port of this kind; a further free
    // port is then opened and remembered for the kind.
    if (port == 0)
        port = m_places.freePortFor(kind, address);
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
    if (port == 0)
        m_places.addFreePort(kind, listener->port());
    m_listeners[listener->port()] = listener;
    return listener;
}

// Runs per accepted connection. The route is copied under the lock and called after it, so a gate
// or serve function that calls back into this class does not deadlock on the mutex.
void SharedPorts::dispatch(uint16_t port, tcp::socket socket)
{
    beast::error_code ec;
    const asio::ip::address local = socket.local_endpoint(ec).address();
    Route route;
    if (!ec && local.is_v4()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (const Route *found = m_places.find({local.to_v4().to_uint(), port}))
            route = *found;
    }
    if (route.serve && (!route.gate || route.gate())) {
        route.serve(std::move(socket));
        return;
    }
    // No device (or none at home) there: a reset, the nearest a shared listener comes to a refusal.
    beast::error_code ignored;
    // Linger with a zero timeout makes close() send a reset instead of an orderly end.
    socket.set_option(asio::socket_base::linger(true, 0), ignored);
    socket.close(ignored);
}

bool SharedPorts::move(const std::vector<Move> &moves, std::string &error)
{
    std::vector<std::pair<Place, Place>> places;
    for (const Move &move : moves) {
        Place from, to;
        if (!SharedPlaces<Route>::placeOf(move.from, move.fromPort, from)
            || !SharedPlaces<Route>::placeOf(move.to, move.toPort, to)) {
            error = move.kind + move.to + ": shared ports take IPv4 loopback addresses only";
            return false;
        }
        places.emplace_back(from, to);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto leaving = [&places](const Place &place) {
        return std::any_of(places.begin(), places.end(), [&](const auto &move) { return move.first == place; });
    };
    // Every route is checked before a listener opens: a refused change opens nothing.
    for (size_t i = 0; i < moves.size(); ++i) {
        if (m_places.taken(places[i].second) && !leaving(places[i].second)) {
            error = moves[i].kind + moves[i].to + ":" + std::to_string(moves[i].toPort) + ": another device's";
            return false;
        }
    }
    // Ports opened by this call, closed again if a later one fails. No route has changed by then,
    // so the old state holds.
    std::vector<uint16_t> opened;
    for (size_t i = 0; i < moves.size(); ++i) {
        const Move &move = moves[i];
        const bool known = m_listeners.count(move.toPort) != 0;
        if (!listenerFor(places[i].second.first, move.toPort, move.kind, error)) {
            error = "shared " + move.kind + error;
            for (const uint16_t port : opened)
                closeListener(port);
            return false;
        }
        if (!known)
            opened.push_back(move.toPort);
    }
    // All routes are taken out before one is put back; moving them singly would overwrite one half
    // of a trade. A source without a route is skipped.
    std::vector<std::pair<Place, Route>> moved;
    for (const auto &move : places) {
        Route route;
        if (m_places.take(move.first, route))
            moved.emplace_back(move.second, std::move(route));
    }
    for (auto &route : moved)
        m_places.set(route.first, std::move(route.second));
    // A port the move left without a device closes, unless it is the one all devices of a kind share.
    for (const Move &move : moves) {
        // Tested after the new routes are set, so a port that another move has just filled stays
        // open.
        if (!m_places.inUse(move.fromPort))
            closeListener(move.fromPort);
    }
    return true;
}

// Does nothing for a port already closed, as when two moves leave the same one.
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
