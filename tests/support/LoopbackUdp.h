#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

// A UDP port on 127.0.0.1 that was free a moment ago (for servers that take their port from a setting).
inline uint16_t freeUdpPort()
{
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr *>(&local), sizeof(local));
    socklen_t length = sizeof(local);
    getsockname(probe, reinterpret_cast<sockaddr *>(&local), &length);
    close(probe);
    return ntohs(local.sin_port);
}

// A UDP socket bound to 127.0.0.1 on a free port, and the port; -1 when there is none.
inline int openLoopbackUdp(uint16_t &port)
{
    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(local);
    if (handle < 0 || bind(handle, reinterpret_cast<sockaddr *>(&local), sizeof(local)) != 0
        || getsockname(handle, reinterpret_cast<sockaddr *>(&local), &length) != 0) {
        if (handle >= 0)
            close(handle);
        return -1;
    }
    port = ntohs(local.sin_port);
    return handle;
}
