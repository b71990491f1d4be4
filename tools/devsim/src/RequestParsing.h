#ifndef DEVSIM_REQUEST_PARSING_H
#define DEVSIM_REQUEST_PARSING_H

#include "HttpTypes.h"

#include <memory>
#include <string_view>
#include <vector>

namespace devsim {

using RequestParser = http::request_parser<http::string_body>;

// The parser a connection reads each request with: header and body limits the same everywhere.
std::unique_ptr<RequestParser> makeRequestParser(size_t bodyLimit);

// The requests in a run of bytes, read as a connection reads them from its socket, without one.
struct ParsedRequests {
    std::vector<HttpRequest> requests;
    // Why reading stopped: none at a clean end, need_more inside a cut request, else the refusal.
    beast::error_code error;
};
ParsedRequests parseRequests(std::string_view bytes, size_t bodyLimit);

} // namespace devsim

#endif
