#ifndef DEVSIM_HTTP_TYPES_H
#define DEVSIM_HTTP_TYPES_H

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <functional>

namespace devsim {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;

using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;

// What a handler wants done with one request.
struct HttpOutcome {
    enum class Mode { Reply, Drop, Silent };
    HttpResponse response;
    int delayMs = 0;
    Mode mode = Mode::Reply;
};

using HttpHandler = std::function<HttpOutcome(HttpRequest &request)>;

// What a service decides from a request's header alone, before any of its body is read: credentials are checked
// here, and a body announced longer than the endpoint takes is refused (413) unread.
struct HttpAdmission {
    size_t bodyLimit = 0;
    bool refused = false;
    HttpOutcome refusal; // answered at once when refused; the connection closes if a body follows
    std::string user;    // who authenticated here, for the handler
};
// How long a connection waits for its next request (or the rest of a body), and for the rest of a request's header
// once its first byte has come. Tests shorten them.
struct HttpTimeLimits {
    std::chrono::milliseconds idle{60000};
    std::chrono::milliseconds header{5000};
};

// head: the request with its header only (empty body).
using HttpAdmit = std::function<HttpAdmission(const HttpRequest &head)>;
using HttpAdmittedHandler = std::function<HttpOutcome(HttpRequest &request, const HttpAdmission &admission)>;

inline HttpOutcome makeOutcome(const HttpRequest &request, http::status status, std::string body = std::string(),
                               const char *contentType = "text/plain")
{
    HttpOutcome outcome;
    outcome.response.version(request.version());
    outcome.response.result(status);
    outcome.response.keep_alive(request.keep_alive());
    outcome.response.set(http::field::server, "corvex-devsim");
    outcome.response.set(http::field::content_type, contentType);
    outcome.response.body() = std::move(body);
    return outcome;
}

} // namespace devsim

#endif
