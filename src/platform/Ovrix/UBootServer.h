#ifndef OVRIX_UBOOT_SERVER_H
#define OVRIX_UBOOT_SERVER_H

#include "OvrixUBoot.h"

#include <sys/socket.h>

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

// Listens for boot-loader requests on every address of the UDP port and calls the callback once per request on
// its own thread; replies go back to where that MAC's last request came from.
class UBootServer
{
public:
    UBootServer() = default;
    ~UBootServer();
    UBootServer(const UBootServer &) = delete;
    UBootServer &operator=(const UBootServer &) = delete;

    // Returns an Ovrix error number (0: listening).
    int start(const UBootServerParam &param, uint16_t port);
    void stop();
    int reply(const UBootReply &reply);

private:
    void run();

    int m_socket = -1;
    UBootServerParam m_param{};
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::map<std::array<uint8_t, 6>, std::pair<sockaddr_storage, socklen_t>> m_senders;
};

#endif
