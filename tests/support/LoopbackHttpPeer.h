#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A loopback HTTP/1.1 peer for tests that answers every request with the raw bytes a handler chooses: a device gone
// wrong, or a reply a real peer may send. One thread per connection, so several clients are served at once; a
// connection stays open for the next request unless the mode or the reply ("Connection: close") ends it.
class LoopbackHttpPeer
{
public:
    struct Request
    {
        std::string line;   // "POST /ovrin/v1/login HTTP/1.1"
        std::string path;   // "/ovrin/v1/login", without the query
        std::string head;   // the request line and every header line, each ending in CR LF
        int connection = 0; // 1 for the first accepted connection, 2 for the next, ...
    };
    using Handler = std::function<std::string(const Request &request)>;
    enum Mode { KeepAlive, CloseAfterReply };

    explicit LoopbackHttpPeer(Handler handler, Mode mode = KeepAlive);
    ~LoopbackHttpPeer();
    LoopbackHttpPeer(const LoopbackHttpPeer &) = delete;
    LoopbackHttpPeer &operator=(const LoopbackHttpPeer &) = delete;

    // The port on 127.0.0.1; 0 when the peer could not listen.
    uint16_t port() const { return m_port; }
    int connectionCount() const { return m_connectionCount; }
    std::vector<Request> requests() const;

private:
    void acceptLoop();
    void serve(int connection, int number);
    bool readRequest(int connection, std::string &buffer, Request &request);
    bool receive(int connection, std::string &buffer);

    Handler m_handler;
    Mode m_mode;
    int m_listener = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connectionCount{0};
    std::thread m_acceptor;
    std::vector<std::thread> m_connections; // touched by the acceptor only, joined after it
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
};
