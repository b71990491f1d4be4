// The simulator's request handling: bytes read into requests as a connection reads them, then each answered
// by a fresh device's SDK and web services, whose query, path and credential parsing it reaches.
#include "FuzzCheck.h"

#include "DeviceState.h"
#include "QueryString.h"
#include "RequestParsing.h"
#include "SdkService.h"
#include "WebService.h"

#include <exception>
#include <string_view>

using namespace devsim;

namespace {
constexpr size_t kBodyLimit = 64 * 1024;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ParsedRequests parsed = parseRequests(std::string_view(reinterpret_cast<const char *>(data), size), kBodyLimit);
    FUZZ_CHECK(parsed.requests.size() <= size / 16 + 1);
    if (parsed.requests.empty())
        return 0;
    FleetEntry entry;
    entry.address = "127.0.0.1";
    DeviceState device(entry);
    for (HttpRequest &request : parsed.requests) {
        FUZZ_CHECK(request.body().size() <= kBodyLimit);
        const std::string target(request.target());
        decodePercent(target.substr(0, target.find('?')), false);
        if (target.find('?') != std::string::npos)
            FUZZ_CHECK(parseQuery(target.substr(target.find('?') + 1)).size() <= 32);
        for (auto service : {&SdkService::handle, &WebService::handle}) {
            HttpRequest copy = request;
            try {
                const HttpOutcome outcome = service(device, copy);
                FUZZ_CHECK(outcome.delayMs >= 0);
            } catch (const std::exception &) {
                // A connection answers a throwing handler with 500; that is no fault of parsing.
            }
        }
    }
    return 0;
}
