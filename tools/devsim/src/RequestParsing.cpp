#include "RequestParsing.h"

#include <algorithm>
#include <exception>

namespace devsim {

std::unique_ptr<RequestParser> makeRequestParser()
{
    auto parser = std::make_unique<RequestParser>();
    parser->header_limit(kUnparsedLimit);
    // The parser's own default (1 MiB) would refuse a larger announced body as soon as the header ends, before
    // the port's admission sets the limit of the path (uploads and upgrade images take far more).
    parser->body_limit(std::uint64_t(1) << 30);
    return parser;
}

size_t putRequestBytes(RequestParser &parser, asio::const_buffer bytes, beast::error_code &error)
{
    size_t used = 0;
    try {
        used = parser.put(bytes, error);
    } catch (const std::exception &) {
        error = http::error::buffer_overflow;
        return 0;
    }
    if (error == http::error::need_more && bytes.size() - used >= kUnparsedLimit)
        error = http::error::buffer_overflow;
    return used;
}

ParsedRequests parseRequests(std::string_view bytes, size_t bodyLimit)
{
    return parseRequests(bytes, [bodyLimit](const HttpRequest &) {
        HttpAdmission admission;
        admission.bodyLimit = bodyLimit;
        return admission;
    });
}

ParsedRequests parseRequests(std::string_view bytes, const HttpAdmit &admit)
{
    ParsedRequests parsed;
    size_t offset = 0;
    while (offset < bytes.size()) {
        auto parser = makeRequestParser();
        HttpAdmission admission;
        bool admitted = false;
        while (!parser->is_done()) {
            if (parser->is_header_done() && !admitted) {
                HttpRequest head;
                head.base() = parser->get().base();
                admission = admit(head);
                if (admission.refused) {
                    parsed.requests.push_back({std::move(head), std::move(admission)});
                    return parsed;
                }
                const auto announced = parser->content_length();
                if (announced && *announced > admission.bodyLimit) {
                    parsed.error = http::error::body_limit;
                    return parsed;
                }
                parser->body_limit(admission.bodyLimit);
                parser->eager(true);
                admitted = true;
                continue;
            }
            // As much as a connection holds at once.
            beast::error_code error;
            const size_t used = offset < bytes.size()
                ? putRequestBytes(*parser,
                                  asio::buffer(bytes.data() + offset, std::min(bytes.size() - offset, kUnparsedLimit)),
                                  error)
                : 0;
            offset += used;
            // Nothing taken: the request is cut (or the parser waits for more than there is).
            if (used == 0 && (!error || error == http::error::need_more)) {
                parsed.error = http::error::need_more;
                return parsed;
            }
            if (error && error != http::error::need_more) {
                parsed.error = error;
                return parsed;
            }
        }
        parsed.requests.push_back({parser->release(), std::move(admission)});
    }
    return parsed;
}

} // namespace devsim
