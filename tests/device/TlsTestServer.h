#ifndef TLS_TEST_SERVER_H
#define TLS_TEST_SERVER_H

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

// A loopback HTTPS server answering every request with "200 ok", for the HTTP client's certificate checks.
class TlsTestServer
{
public:
    ~TlsTestServer();
    bool start(const std::string &certificateFile, const std::string &keyFile);
    void stop();
    uint16_t port() const { return m_port; }

private:
    void run();

    int m_listener = -1;
    uint16_t m_port = 0;
    void *m_context = nullptr;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

#endif
