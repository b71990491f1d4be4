#ifndef OVRIX_TFTP_SERVER_H
#define OVRIX_TFTP_SERVER_H

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// Serves one file to one client over TFTP (read requests, octet mode, blksize and tsize options), whatever file
// name is asked for. State 2 from start until the transfer ends, then 1 (sent) or 3 (failed: error, time-out, or
// no request within the idle time).
class TftpServer
{
public:
    enum State { Sent = 1, Sending = 2, Failed = 3 };

    struct Timing
    {
        int idleMs = 60000; // no request, or no acknowledgement, for this long: failed
        int retryMs = 1000; // retransmission interval
    };

    TftpServer();
    ~TftpServer();
    TftpServer(const TftpServer &) = delete;
    TftpServer &operator=(const TftpServer &) = delete;

    // Opens the file and binds address:port; returns an Ovrix error number (0 on success) and then runs.
    int start(const std::string &address, uint16_t port, const std::string &filePath, const Timing &timing);
    void stop();
    void progress(int &percent, int &state) const;
    int error() const { return m_error; }

private:
    void run();
    bool serve(const struct sockaddr_storage &client, unsigned clientLength, const unsigned char *request, size_t size);
    void fail(int error);

    int m_socket = -1;
    int m_file = -1;
    uint64_t m_size = 0;
    Timing m_timing;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<uint64_t> m_acked{0};
    std::atomic<int> m_state{Sending};
    std::atomic<int> m_error{0};
};

#endif
