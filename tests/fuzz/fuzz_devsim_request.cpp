// The simulator's request handling: bytes read into requests as a connection reads them, then each answered
// by a fresh device's SDK and web services, whose query, path and credential parsing it reaches.
#include "FuzzCheck.h"

#include "DeviceState.h"
#include "QueryString.h"
#include "RequestParsing.h"
#include "SdkService.h"
#include "WebService.h"

#include <exception>
#include <functional>
#include <string_view>

using namespace devsim;

namespace {
// Room for the corpus's nested documents (30,000 elements deep once overflowed the XML parser's stack).
constexpr size_t kBodyLimit = 512 * 1024;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const ParsedRequests plain = parseRequests(bytes, kBodyLimit);
    FUZZ_CHECK(plain.requests.size() <= size / 16 + 1);
    if (plain.requests.empty())
        return 0;
    FleetEntry entry;
    entry.address = "127.0.0.1";
    DeviceState device(entry);
    for (const ParsedRequest &parsed : plain.requests) {
        FUZZ_CHECK(parsed.request.body().size() <= kBodyLimit);
        const std::string target(parsed.request.target());
        decodePercent(target.substr(0, target.find('?')), false);
        if (target.find('?') != std::string::npos)
            FUZZ_CHECK(parseQuery(target.substr(target.find('?') + 1)).size() <= 32);
    }
    // The same bytes as each port of a device reads them: admitted from the header, then handled.
    const auto serve = [&](const HttpAdmit &admit, const std::function<HttpOutcome(ParsedRequest &)> &handle) {
        ParsedRequests parsed = parseRequests(bytes, admit);
        for (ParsedRequest &request : parsed.requests) {
            FUZZ_CHECK(request.request.body().size() <= request.admission.bodyLimit || request.admission.refused);
            if (request.admission.refused)
                continue;
            try {
                FUZZ_CHECK(handle(request).delayMs >= 0);
            } catch (const std::exception &) {
                // A connection answers a throwing handler with 500; that is no fault of parsing.
            }
        }
    };
    serve([&](const HttpRequest &head) { return SdkService::admit(device, head); },
          [&](ParsedRequest &request) { return SdkService::handle(device, request.request); });
    serve([&](const HttpRequest &head) { return WebService::admit(device, head); },
          [&](ParsedRequest &request) { return WebService::handle(device, request.request, request.admission); });
    return 0;
}
