#include "DiscoveryArea.h"

#include "Device.h"

#include "QuarnProtocol.h"

namespace devsim {

namespace asio = boost::asio;

DiscoveryArea::DiscoveryArea(asio::io_context &io) : m_io(io), m_groupBuffer(QuarnWire::kMaxDatagram + 1)
{
}

DiscoveryArea::~DiscoveryArea()
{
    close();
}

void DiscoveryArea::setGroup(const std::string &address, int port)
{
    m_groupAddress = address;
    m_groupPort = port;
}

bool DiscoveryArea::open(const std::vector<std::unique_ptr<Device>> &devices, std::vector<std::string> &failures,
                         std::string &error)
{
    if (m_groupPort >= 0) {
        boost::system::error_code code;
        const auto ip = asio::ip::make_address_v4(m_groupAddress, code);
        if (code || !ip.is_loopback()) {
            error = "discovery group " + m_groupAddress + ": not a loopback address";
            return false;
        }
        m_group = std::make_shared<udp::socket>(m_io);
        m_group->open(udp::v4(), code);
        if (!code)
            m_group->bind(udp::endpoint(ip, static_cast<uint16_t>(m_groupPort)), code);
        if (code) {
            error = "discovery group " + m_groupAddress + ":" + std::to_string(m_groupPort) + ": " + code.message();
            m_group.reset();
            return false;
        }
        receiveGroup();
    }
    for (const auto &device : devices) {
        DiscoveryProfile profile;
        std::string address;
        int port = 0;
        {
            std::lock_guard<std::mutex> lock(device->state().mutex());
            const FleetEntry &entry = device->state().entry();
            std::string ignored;
            if (entry.discovery.isObject())
                profile.merge(entry.discovery, ignored);   // checked when the fleet was read
            address = entry.address;
            port = entry.effectiveDiscoveryPort();
        }
        auto station = std::make_shared<DiscoveryStation>(m_io, *device, profile);
        std::string failure;
        if (station->open(address, static_cast<uint16_t>(port), failure))
            m_stations[device.get()] = station;
        else
            failures.push_back(failure);
    }
    return true;
}

void DiscoveryArea::close()
{
    if (m_group) {
        boost::system::error_code ignored;
        m_group->close(ignored);
        m_group.reset();
    }
    for (auto &item : m_stations)
        item.second->close();
}

uint16_t DiscoveryArea::groupPort() const
{
    boost::system::error_code code;
    return m_group ? m_group->local_endpoint(code).port() : 0;
}

DiscoveryStation *DiscoveryArea::station(const Device &device) const
{
    const auto found = m_stations.find(&device);
    return found == m_stations.end() ? nullptr : found->second.get();
}

void DiscoveryArea::receiveGroup()
{
    auto socket = m_group;
    if (!socket)
        return;
    socket->async_receive_from(asio::buffer(m_groupBuffer), m_groupFrom,
                               [this, socket](const boost::system::error_code &code, size_t size) {
                                   if (code == asio::error::operation_aborted || !socket->is_open())
                                       return;
                                   if (!code) {
                                       const std::string datagram(m_groupBuffer.data(), size);
                                       const udp::endpoint from = m_groupFrom;
                                       // Only inquiries travel through the group.
                                       if (size > 5 && static_cast<uint8_t>(datagram[5]) ==
                                                           static_cast<uint8_t>(QuarnWire::MessageType::Inquiry)) {
                                           for (auto &item : m_stations)
                                               item.second->deliver(datagram, from);
                                       }
                                   }
                                   receiveGroup();
                               });
}

bool DiscoveryArea::control(Device &device, const std::string &action, const std::string &method,
                            const Json::Value &body, Json::Value &reply, std::string &error)
{
    DiscoveryStation *station = this->station(device);
    if (!station) {
        error = "the device has no discovery port";
        return false;
    }
    DiscoveryResponder &responder = station->responder();
    if (action == "discovery" && method == "GET") {
        reply = responder.toJson();
        return true;
    }
    if (action == "discovery" && method == "PUT") {
        std::vector<DiscoveryResponder::Outgoing> out;
        if (!responder.changeProfile(body, error, out))
            return false;
        station->send(out);
        reply = responder.toJson();
        return true;
    }
    if (action == "discovery/log" && method == "GET") {
        reply = responder.commandLog();
        return true;
    }
    if (action == "discovery/log" && method == "DELETE") {
        responder.clearCommandLog();
        reply = Json::Value(Json::objectValue);
        return true;
    }
    error = "unknown discovery action";
    return false;
}

void DiscoveryArea::reset(Device &device)
{
    if (DiscoveryStation *station = this->station(device))
        station->responder().reset();
}

} // namespace devsim
