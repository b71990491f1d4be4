#include "RequestParsing.h"

namespace devsim {

namespace {
constexpr size_t kHeaderLimit = 16 * 1024;
} // namespace

std::unique_ptr<RequestParser> makeRequestParser(size_t bodyLimit)
{
    auto parser = std::make_unique<RequestParser>();
    parser->body_limit(bodyLimit);
    parser->header_limit(kHeaderLimit);
    return parser;
}

ParsedRequests parseRequests(std::string_view bytes, size_t bodyLimit)
{
    ParsedRequests parsed;
    size_t offset = 0;
    while (offset < bytes.size()) {
        auto parser = makeRequestParser(bodyLimit);
        parser->eager(true);
        while (!parser->is_done()) {
            beast::error_code error;
            const size_t used = offset < bytes.size()
                ? parser->put(asio::buffer(bytes.data() + offset, bytes.size() - offset), error)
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
        parsed.requests.push_back(parser->release());
    }
    return parsed;
}

} // namespace devsim
