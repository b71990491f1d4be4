#ifndef DEVSIM_REQUEST_PARSING_H
#define DEVSIM_REQUEST_PARSING_H

#include "HttpTypes.h"

#include <memory>
#include <string_view>
#include <vector>

namespace devsim {

using RequestParser = http::request_parser<http::string_body>;

// The parser a connection reads each request with, its header limit set; the body limit follows once the
// header has been admitted.
std::unique_ptr<RequestParser> makeRequestParser();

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
