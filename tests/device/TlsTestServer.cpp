/*
 * Serves one canned HTTP reply over TLS on a loopback port, one client after another, on a thread
 * of its own. start loads certificate and key, binds, and launches run last, when everything run
 * reads is in place. stop raises the atomic flag, joins the thread and then releases the socket
 * and the TLS context, which run uses until the join.
 */
#include "TlsTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

TlsTestServer::~TlsTestServer()
{
    stop();
}

bool TlsTestServer::start(const std::string &certificateFile, const std::string &keyFile)
{
    SSL_CTX *context = SSL_CTX_new(TLS_server_method());
    if (!context || SSL_CTX_use_certificate_file(context, certificateFile.c_str(), SSL_FILETYPE_PEM) != 1
        || SSL_CTX_use_PrivateKey_file(context, keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
        SSL_CTX_free(context);
        return false;
    }
    m_context = context;
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // Port 0 in the zeroed address lets the kernel pick a free port; getsockname reads the choice
    // back for port().
    if (bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 || listen(m_listener, 8) != 0
        || getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
    return true;
}

// A second call, such as the destructor's after an explicit stop, finds nothing to join, -1 for
// the socket and a null context, which SSL_CTX_free accepts.
void TlsTestServer::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        close(m_listener);
    m_listener = -1;
    SSL_CTX_free(static_cast<SSL_CTX *>(m_context));
    m_context = nullptr;
}

void TlsTestServer::run()
{
    while (!m_stop) {
        pollfd pfd{m_listener, POLLIN, 0};
        // The 100 ms limit brings the loop back to m_stop when no client comes.
        if (poll(&pfd, 1, 100) <= 0)
            continue;
        const int client = accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        timeval timeout{2, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        SSL *ssl = SSL_new(static_cast<SSL_CTX *>(m_context));
        SSL_set_fd(ssl, client);
        if (SSL_accept(ssl) == 1) {
            char buffer[4096];
            std::string request;
            int read = 0;
            while (request.find("\r\n\r\n") == std::string::npos && (read = SSL_read(ssl, buffer, sizeof(buffer))) > 0)
                request.append(buffer, static_cast<size_t>(read));
            const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            // The length leaves out the terminating zero byte, so the body is the two bytes that
            // Content-Length promises.
            SSL_write(ssl, reply, sizeof(reply) - 1);
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        close(client);
    }
}
