/*
 * Simulates a device that waits in its boot loader and fetches firmware over TFTP. A periodic
 * request goes out on one UDP endpoint; a matching reply opens a second one, over which the image
 * is read block by block, then checked, before the device returns to normal running. A timer runs
 * beside the transfer, repeats the last packet when no data arrives and gives up after a while.
 * m_mutex guards the transfer state and is taken before the device's own mutex where both are
 * needed. Callbacks hold weak pointers, so they do nothing once the loader is gone.
 */
#include "BootLoader.h"

#include "AreaRegistry.h"
#include "Device.h"
#include "DeviceRecords.h"
#include "FirmwareImage.h"
#include "FirmwareUpgrade.h"
#include "QueryString.h"

#include <cstdio>
#include <cstring>

namespace devsim {

namespace {

// Sent to the server as the blksize option and also used to recognise the last block, so both uses
// must keep the same value.
const size_t kBlock = 1468;
const int kWatchMs = 500;
// Six rounds of 500 ms without new data, about 3 seconds, end a transfer.
const int kQuietRounds = 6;
const char kArea[] = "bootLoader";

// "127.0.0.1:PORT": a loopback address and a port from 1 to 65535 spelled the one way numbers are.
bool targetOf(const std::string &text, udp::endpoint &target)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return false;
    const std::optional<long long> port = readNumber(std::string_view(text).substr(colon + 1), 1, 65535);
    // The range check comes first, so the cast to 16 bits cannot lose anything.
    return port && UdpEndpoint::loopbackEndpoint(text.substr(0, colon), static_cast<uint16_t>(*port), target);
}

// Empty: an ordinary device.
bool checkTarget(const Json::Value &value, std::string &error)
{
    udp::endpoint target;
    error = "must be a loopback address:port (a port from 1 to 65535)";
    return value.isString() && value.asString().size() <= 64
        && (value.asString().empty() || targetOf(value.asString(), target));
}

DEVSIM_REGISTER_FLEET_MEMBER("bootLoaderTo", checkTarget);
DEVSIM_REGISTER_FLEET_MEMBER("bootLoaderMs", devsim::jsonIsInt(10, 600000));
DEVSIM_REGISTER_DEVICE_START("bootLoader", BootLoader::start);
// The request endpoint from the start, the transfer endpoint once a server answers; both on free ports.
std::vector<DeviceUdpPort> bootLoaderEndpoints(const FleetEntry &entry)
{
    const Json::Value &to = entry.areaMember("bootLoaderTo");
    if (!to.isString() || to.asString().empty())
        return {};
    return {DeviceUdpPort{0, false}, DeviceUdpPort{0, true}};
}

DEVSIM_REGISTER_DEVICE_UDP_PORTS("boot loader", bootLoaderEndpoints);

// Builds the four-byte head with the opcode in the second byte and the number high byte first:
// packet(4, 258) gives 0, 4, 1, 2.
std::string packet(unsigned opcode, unsigned number)
{
    std::string bytes(4, '\0');
    bytes[1] = static_cast<char>(opcode);
    bytes[2] = static_cast<char>((number >> 8) & 0xFF);
    bytes[3] = static_cast<char>(number & 0xFF);
    return bytes;
}

} // namespace

// Succeeds without doing anything when bootLoaderTo is empty. Otherwise the order matters: the
// request endpoint must be open and the loader stored before the first request goes out.
bool BootLoader::start(Device &device, std::string &error)
{
    std::string to;
    int intervalMs = 3000;
    {
        std::lock_guard<std::mutex> lock(device.state().mutex());
        const FleetEntry &entry = device.state().entry();
        to = entry.areaMember("bootLoaderTo").asString();
        if (!entry.areaMember("bootLoaderMs").isNull())
            intervalMs = entry.areaMember("bootLoaderMs").asInt();
    }
    if (to.empty())
        return true;
    udp::endpoint target;
    if (!targetOf(to, target)) {
        error = "bootLoaderTo must be a loopback address:port";
        return false;
    }
    // The constructor is private, so make_shared cannot reach it; shared ownership is needed
    // because ask() calls shared_from_this().
    std::shared_ptr<BootLoader> loader(new BootLoader(device, target, intervalMs));
    // The loader owns the endpoint, so a strong pointer in the endpoint's callback could keep both
    // alive for good.
    const std::weak_ptr<BootLoader> weak = loader;
    loader->m_requests = device.openUdp(
        0,
        [weak](UdpEndpoint &, const udp::endpoint &, const std::string &data) {
            if (auto self = weak.lock())
                self->onReply(data);
        },
        error);
    if (!loader->m_requests)
        return false;
    {
        std::lock_guard<std::mutex> lock(device.state().mutex());
        // This reference keeps the loader alive after start returns. Setting the boot loader flag
        // under the same lock makes the device count as away from this moment.
        device.state().areaData[kArea] = loader;
        FirmwareUpgrade::enterBootLoader(device.state());
    }
    loader->ask();
    return true;
}

BootLoader::BootLoader(Device &device, const udp::endpoint &target, int intervalMs)
    : m_device(device)
    , m_target(target)
    , m_intervalMs(intervalMs)
{
}

// Starts the periodic requests, at first and again after a failed transfer. Once the loader is
// gone the callback yields an empty string.
void BootLoader::ask()
{
    const std::weak_ptr<BootLoader> weak = shared_from_this();
    m_requests->startPeriodic(m_target, std::chrono::milliseconds(m_intervalMs), [weak] {
        auto self = weak.lock();
        return self ? self->request() : std::string();
    });
}

// Builds the datagram from the device's current record each time. It locks the device's mutex, so
// calling it with that mutex held would deadlock.
std::string BootLoader::request() const
{
    UBootRequest record;
    std::memset(&record, 0, sizeof(record));
    {
        DeviceState &state = m_device.state();
        std::lock_guard<std::mutex> lock(state.mutex());
        const FleetEntry &entry = state.entry();
        unsigned mac[6] = {0, 0, 0, 0, 0, 0};
        // The scan needs unsigned targets, hence the separate array; a part that cannot be read
        // stays 0.
        std::sscanf(entry.mac.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x", &mac[0], &mac[1], &mac[2], &mac[3], &mac[4], &mac[5]);
        for (int i = 0; i < 6; ++i)
            record.mac[i] = static_cast<uint8_t>(mac[i]);
        DeviceRecords::copyText(record.deviceName, sizeof(record.deviceName), entry.deviceName);
        DeviceRecords::copyText(record.serialNumber, sizeof(record.serialNumber), entry.serial);
        DeviceRecords::copyText(record.ip, sizeof(record.ip), entry.address);
        DeviceRecords::copyText(record.deviceCode, sizeof(record.deviceCode), DeviceRecords::firmwareCode(entry));
    }
    std::string datagram(sizeof(UBootDatagramHeader) + sizeof(UBootRequest), '\0');
    ubootEncode(OVRIX_UBOOT_REQUEST, record, reinterpret_cast<unsigned char *>(&datagram[0]));
    return datagram;
}

void BootLoader::onReply(const std::string &data)
{
    UBootReply reply;
    if (!ubootDecode(OVRIX_UBOOT_REPLY, reinterpret_cast<const unsigned char *>(data.data()), data.size(), reply))
        return;
    // The device's own MAC is taken from a newly built request, right behind the header. A reply
    // for another device is dropped and the asking goes on.
    if (std::memcmp(reply.mac, request().data() + sizeof(UBootDatagramHeader), 6) != 0)
        return;
    // The field may arrive without a terminator, and it is read as text below.
    reply.serverAddress[sizeof(reply.serverAddress) - 1] = '\0';
    udp::endpoint server;
    if (!UdpEndpoint::loopbackEndpoint(reply.serverAddress, reply.tftpPort, server))
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Further replies during a transfer are ignored, so the running one is not reset.
    if (m_fetching)
        return;
    m_requests->stopPeriodic();
    std::string error;
    const std::weak_ptr<BootLoader> weak = shared_from_this();
    m_tftp = m_device.openUdp(
        0,
        [weak](UdpEndpoint &self, const udp::endpoint &from, const std::string &datagram) {
            if (auto loader = weak.lock())
                loader->onTftp(self, from, datagram);
        },
        error);
    if (!m_tftp) {
        ask();
        return;
    }
    m_fetching = true;
    m_expected = 1;
    m_image.clear();
    // The substr keeps just the two opcode bytes. The zero bytes are added as single characters
    // because a terminator inside a literal would end the text there.
    std::string rrq = packet(1, 0).substr(0, 2) + "firmware.dav" + '\0' + "octet" + '\0' + "blksize" + '\0'
        + std::to_string(kBlock) + '\0';
    send(server, rrq);
    watch(0, 0);
}

// Remembers the packet and its destination so that watch can repeat them. Callers hold m_mutex.
void BootLoader::send(const udp::endpoint &to, const std::string &bytes)
{
    m_lastPacket = bytes;
    m_lastTo = to;
    m_tftp->sendTo(to, bytes);
}

void BootLoader::onTftp(UdpEndpoint &, const udp::endpoint &from, const std::string &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_fetching || data.size() < 4)
        return;
    const unsigned opcode = static_cast<unsigned char>(data[1]);
    const unsigned number = (static_cast<unsigned char>(data[2]) << 8) | static_cast<unsigned char>(data[3]);
    if (opcode == 6) { // option acknowledgement
        send(from, packet(4, 0));
        return;
    }
    // Anything else than data, such as an error packet, ends the transfer and returns the device
    // to asking.
    if (opcode != 3) {
        giveUp();
        return;
    }
    // Block numbers have 16 bits while m_expected keeps counting: at 65536 the next block is
    // number 0 and 65535 is the repeat.
    if (number == ((m_expected - 1) & 0xFFFF)) { // a repeat: our acknowledgement was lost
        send(from, packet(4, number));
        return;
    }
    if (number != (m_expected & 0xFFFF))
        return;
    m_image.append(data, 4, std::string::npos);
    ++m_expected;
    send(from, packet(4, number));
    // A short block ends the transfer, even an empty one: 2936 bytes come as two full blocks and a
    // third without data. The acknowledgement goes out first because finish closes the endpoint.
    if (data.size() - 4 < kBlock)
        finish();
}

// Runs as a chain of single timers, each handing the image size it saw and the count of quiet
// rounds to the next. New data sets the count back to 0.
void BootLoader::watch(size_t seen, int quietRounds)
{
    const std::weak_ptr<BootLoader> weak = shared_from_this();
    m_device.timers().schedule(std::chrono::milliseconds(kWatchMs), [weak, seen, quietRounds] {
        auto self = weak.lock();
        if (!self)
            return;
        std::lock_guard<std::mutex> lock(self->m_mutex);
        if (!self->m_fetching)
            return;
        const size_t now = self->m_image.size();
        if (now == seen && quietRounds + 1 >= kQuietRounds) {
            self->giveUp();
            return;
        }
        if (now == seen)
            self->m_tftp->sendTo(self->m_lastTo, self->m_lastPacket);
        self->watch(now, now == seen ? quietRounds + 1 : 0);
    });
}

// With m_mutex held.
void BootLoader::giveUp()
{
    // Clearing the flag also ends the watch chain and makes late datagrams be ignored.
    m_fetching = false;
    m_tftp->close();
    ask();
}

// With m_mutex held: the image is complete.
void BootLoader::finish()
{
    m_fetching = false;
    m_tftp->close();
    DeviceState &state = m_device.state();
    OVRIN_FIRMWARE_HEADER header;
    int delayMs = 0;
    {
        std::lock_guard<std::mutex> lock(state.mutex());
        if (FirmwareImage::check(m_image, DeviceRecords::firmwareCode(state.entry()), OVRIN_MODULE_FIRMWARE, header)
            != OVRIN_UPGRADE_RUNNING) {
            ask();
            return;
        }
        delayMs = FirmwareUpgrade::rebootMs(state);
        state.uploads.emplace_back("boot loader", m_image.size());
    }
    const uint32_t version = header.versionWord;
    DeviceState *target = &state;
    // The device stays in its boot loader for the reboot time, 5000 ms unless rebootMs is set, and
    // then takes on the image's version.
    m_device.timers().schedule(std::chrono::milliseconds(delayMs), [target, version] {
        std::lock_guard<std::mutex> lock(target->mutex());
        FirmwareUpgrade::leaveBootLoader(*target, version);
    });
}

} // namespace devsim
