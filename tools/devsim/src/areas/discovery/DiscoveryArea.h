#ifndef DEVSIM_DISCOVERY_AREA_H
#define DEVSIM_DISCOVERY_AREA_H

#include "DiscoveryStation.h"

#include <boost/asio.hpp>
#include <json/json.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace devsim {

class Device;

// LAN discovery for the whole fleet: one station per device on the device's own address, and the group endpoint
// that stands in for the protocol's multicast group on loopback (an inquiry sent there reaches every device, and
// each answers from its own address).
class DiscoveryArea
{
public:
    using udp = boost::asio::ip::udp;

    explicit DiscoveryArea(boost::asio::io_context &io);
    ~DiscoveryArea();

    // Port 0 takes a free port; a negative port switches the group off.
    void setGroup(const std::string &address, int port);
    // Opens the group and one station per device; ports that cannot be opened are added to failures.
    bool open(const std::vector<std::unique_ptr<Device>> &devices, std::vector<std::string> &failures,
              std::string &error);
    void close();
    uint16_t groupPort() const;

    DiscoveryStation *station(const Device &device) const;

    // Control interface: GET and PUT /devices/<key>/discovery, GET and DELETE /devices/<key>/discovery/log.
    bool control(Device &device, const std::string &action, const std::string &method, const Json::Value &body,
                 Json::Value &reply, std::string &error);
    void reset(Device &device);

private:
    void receiveGroup();

    boost::asio::io_context &m_io;
    std::string m_groupAddress = "127.0.0.1";
    int m_groupPort = -1;               // off until set (corvex-devsim sets 37020)
    std::shared_ptr<udp::socket> m_group;
    udp::endpoint m_groupFrom;
    std::vector<char> m_groupBuffer;
    std::map<const Device *, std::shared_ptr<DiscoveryStation>> m_stations;
};

} // namespace devsim

#endif
