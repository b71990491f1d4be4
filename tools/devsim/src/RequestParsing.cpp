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
            const size_t used = parser->put(asio::buffer(bytes.data() + offset, bytes.size() - offset), error);
            offset += used;
            if (error == http::error::need_more && used > 0 && offset < bytes.size())
                continue;
            if (error) {
                parsed.error = error;
                return parsed;
            }
        }
        parsed.requests.push_back(parser->release());
    }
    return parsed;
}

} // namespace devsim
