#ifndef DEVSIM_REQUEST_PARSING_H
#define DEVSIM_REQUEST_PARSING_H

#include "HttpTypes.h"

#include <memory>
#include <string_view>
#include <vector>

namespace devsim {

using RequestParser = http::request_parser<http::string_body>;

// The most a connection holds of a request unparsed: the header, a chunk's size line or the trailer must each fit in
// it (the parser keeps every one of them whole until it ends), while body bytes are taken as they come.
constexpr size_t kUnparsedLimit = 16 * 1024;

// The parser a connection reads each request with, its header limit set; the body limit follows once the
// header has been admitted.
std::unique_ptr<RequestParser> makeRequestParser();

// Gives the parser what it takes of bytes, the unparsed bytes a connection holds (at most kUnparsedLimit), and
// returns how many it used. error is the parser's, or buffer_overflow when it needs more than kUnparsedLimit held
// at once or when it throws (a field too long for its container, memory): reading such a request ends with it.
size_t putRequestBytes(RequestParser &parser, asio::const_buffer bytes, beast::error_code &error);

struct ParsedRequest {
    HttpRequest request;
    HttpAdmission admission;
};

// The requests in a run of bytes, read as a connection reads them from its socket, without one: the header,
// its admission, then a body within the admitted limit (an announced length over it is refused before the body
// is read). A refused request is the last one read, with its header only.
struct ParsedRequests {
    std::vector<ParsedRequest> requests;
    // Why reading stopped: none at a clean end or a refusal, need_more inside a cut request, else the parser's.
    beast::error_code error;
};
ParsedRequests parseRequests(std::string_view bytes, const HttpAdmit &admit);
// Every request admitted with the same body limit.
ParsedRequests parseRequests(std::string_view bytes, size_t bodyLimit);

} // namespace devsim

#endif
