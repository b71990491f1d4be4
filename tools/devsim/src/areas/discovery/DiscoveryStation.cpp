#include "DiscoveryStation.h"

#include "Device.h"

#include "QuarnProtocol.h"

namespace devsim {

namespace asio = boost::asio;

DiscoveryStation::DiscoveryStation(asio::io_context &io, Device &device, const DiscoveryProfile &profile)
    : m_io(io), m_responder(device, profile), m_buffer(QuarnWire::kMaxDatagram + 1)
{
}

bool DiscoveryStation::open(const std::string &address, uint16_t port, std::string &error)
{
    boost::system::error_code code;
    const auto ip = asio::ip::make_address_v4(address, code);
    auto socket = std::make_shared<udp::socket>(m_io);
    if (!code)
        socket->open(udp::v4(), code);
    if (!code)
        socket->bind(udp::endpoint(ip, port), code);
    if (code) {
        error = "discovery port " + address + ":" + std::to_string(port) + ": " + code.message();
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_socket = socket;
        m_port = socket->local_endpoint(code).port();
    }
    receive();
    return true;
}

void DiscoveryStation::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_socket) {
        boost::system::error_code ignored;
        m_socket->close(ignored);
    }
    m_socket.reset();
}

uint16_t DiscoveryStation::port() const
{
    return m_port;
}

void DiscoveryStation::receive()
{
    std::shared_ptr<udp::socket> socket;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        socket = m_socket;
    }
    if (!socket)
        return;
    auto self = shared_from_this();
    socket->async_receive_from(asio::buffer(m_buffer), m_from,
                               [self, socket](const boost::system::error_code &code, size_t size) {
                                   if (code == asio::error::operation_aborted || !socket->is_open())
                                       return;
                                   if (!code)
                                       self->deliver(std::string(self->m_buffer.data(), size), self->m_from);
                                   self->receive();
                               });
}

void DiscoveryStation::deliver(const std::string &datagram, const udp::endpoint &from)
{
    std::vector<DiscoveryResponder::Outgoing> out;
    std::string newAddress;
    m_responder.onDatagram(datagram, from, out, newAddress);
    send(out);
    if (!newAddress.empty())
        moveTo(newAddress);
}

void DiscoveryStation::send(std::vector<DiscoveryResponder::Outgoing> &out)
{
    std::shared_ptr<udp::socket> socket;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        socket = m_socket;
    }
    if (!socket)
        return;
    for (DiscoveryResponder::Outgoing &item : out) {
        if (item.delayMs <= 0) {
            boost::system::error_code ignored;
            socket->send_to(asio::buffer(item.datagram), item.to, 0, ignored);
            continue;
        }
        auto timer = std::make_shared<asio::steady_timer>(m_io, std::chrono::milliseconds(item.delayMs));
        auto datagram = std::make_shared<std::string>(std::move(item.datagram));
        const udp::endpoint to = item.to;
        timer->async_wait([timer, socket, datagram, to](const boost::system::error_code &code) {
            boost::system::error_code ignored;
            if (!code && socket->is_open())
                socket->send_to(asio::buffer(*datagram), to, 0, ignored);
        });
    }
}

void DiscoveryStation::moveTo(const std::string &address)
{
    // The replies have left from the old address; the device now lives at the new one and says so.
    Device &device = m_responder.device();
    std::string error;
    const uint16_t port = m_port;
    close();
    device.relocate(address);
    if (!open(address, port, error))
        return;
    std::vector<DiscoveryResponder::Outgoing> out;
    m_responder.announce(out);
    send(out);
}

} // namespace devsim
