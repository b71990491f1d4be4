#ifndef DEVSIM_SHARED_PLACES_H
#define DEVSIM_SHARED_PLACES_H

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace devsim {

// Who is served at each place of the ports a large fleet shares. A place is an IPv4 loopback address and a port;
// its route is what takes that place's traffic. Endpoints asking for any port share the free ports of their kind:
// an address takes the first one it has no route at yet, so two of its endpoints never meet on one port. The shared
// listeners and the shared UDP sockets keep one each. Not thread-safe: its owner holds a lock.
template <typename Route>
class SharedPlaces
{
public:
    using Place = std::pair<uint32_t, uint16_t>; // address in host order, port

    // An IPv4 loopback address and a port as a place; false for any other address.
    static bool placeOf(const std::string &address, uint16_t port, Place &place)
    {
        boost::system::error_code ec;
        const boost::asio::ip::address ip = boost::asio::ip::make_address(address, ec);
        if (ec || !ip.is_v4() || !ip.is_loopback())
            return false;
        place = Place(ip.to_v4().to_uint(), port);
        return true;
    }

    // The route living at place, or null.
    const Route *find(const Place &place) const
    {
        const auto found = m_routes.find(place);
        return found != m_routes.end() && lives(found->second) ? &found->second : nullptr;
    }
    bool taken(const Place &place) const { return find(place) != nullptr; }
    void set(const Place &place, Route route) { m_routes[place] = std::move(route); }
    // Takes the route out of place; false when there was none.
    bool take(const Place &place, Route &route)
    {
        const auto found = m_routes.find(place);
        if (found == m_routes.end())
            return false;
        route = std::move(found->second);
        m_routes.erase(found);
        return true;
    }

    // A free port of the kind with no route of address at it yet; 0 when every one has (open another).
    uint16_t freePortFor(const std::string &kind, uint32_t address) const
    {
        const auto ports = m_freePorts.find(kind);
        if (ports == m_freePorts.end())
            return 0;
        for (const uint16_t port : ports->second) {
            if (!taken({address, port}))
                return port;
        }
        return 0;
    }
    void addFreePort(const std::string &kind, uint16_t port) { m_freePorts[kind].push_back(port); }
    // Whether the socket at port must stay open: a route lives there or it is one of the free ports.
    bool inUse(uint16_t port) const { return routed(port) || isFreePort(port); }
    void clear()
    {
        m_routes.clear();
        m_freePorts.clear();
    }

private:
    template <typename T>
    static bool lives(const std::weak_ptr<T> &route)
    {
        return !route.expired();
    }
    template <typename T>
    static bool lives(const T &)
    {
        return true;
    }
    bool routed(uint16_t port) const
    {
        return std::any_of(m_routes.begin(), m_routes.end(),
                           [port](const auto &route) { return route.first.second == port && lives(route.second); });
    }
    bool isFreePort(uint16_t port) const
    {
        return std::any_of(m_freePorts.begin(), m_freePorts.end(), [port](const auto &kind) {
            return std::find(kind.second.begin(), kind.second.end(), port) != kind.second.end();
        });
    }

    std::map<Place, Route> m_routes;
    std::map<std::string, std::vector<uint16_t>> m_freePorts;
};

} // namespace devsim

#endif
