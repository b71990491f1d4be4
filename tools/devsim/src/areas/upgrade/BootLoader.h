#ifndef DEVSIM_BOOT_LOADER_H
#define DEVSIM_BOOT_LOADER_H

#include "roles/UdpEndpoint.h"

#include <UBootProtocol.h>

#include <memory>
#include <mutex>
#include <string>

namespace devsim {

class Device;

// A device waiting in its boot loader (fleet member "bootLoaderTo": "127.0.0.1:PORT"): it asks there every
// "bootLoaderMs" (3000) until a reply with its MAC comes, fetches its image by TFTP from the reply's address and
// port, checks it like an upgrade image, and after "rebootMs" comes back as a normal device running it. A
// transfer that stalls or an image it refuses sends it back to asking.
class BootLoader : public std::enable_shared_from_this<BootLoader>
{
public:
    static bool start(Device &device, std::string &error);

private:
    BootLoader(Device &device, const udp::endpoint &target, int intervalMs);

    void ask();
    std::string request() const;
    void onReply(const std::string &data);
    void onTftp(UdpEndpoint &self, const udp::endpoint &from, const std::string &data);
    void send(const udp::endpoint &to, const std::string &packet);
    void watch(size_t seen, int quietRounds);
    void finish();
    void giveUp();

    Device &m_device;
    udp::endpoint m_target;
    int m_intervalMs;
    std::shared_ptr<UdpEndpoint> m_requests;
    std::shared_ptr<UdpEndpoint> m_tftp;
    std::mutex m_mutex;
    bool m_fetching = false;
    unsigned m_expected = 1;
    std::string m_image;
    std::string m_lastPacket;
    udp::endpoint m_lastTo;
};

} // namespace devsim

#endif
