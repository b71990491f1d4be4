// The simulator's request handling: bytes read into requests as a connection reads them, then each answered
// by a fresh device's SDK and web services, whose query, path, number and credential parsing it reaches (a call
// naming the session "fuzz" gets one of the device's, so the calls behind the session check are reached too); no
// handler throws a logic error (a number read with std::stoi, a position past a text's end); and the XML depth
// count held against the parser's own reading of the bytes and of each body.
#include "FuzzCheck.h"

#include "BoundedXml.h"
#include "DeviceState.h"
#include "QueryString.h"
#include "RequestParsing.h"
#include "SdkService.h"
#include "WebService.h"

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <exception>
#include <functional>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string_view>

using namespace devsim;
namespace pt = boost::property_tree;

namespace {
// Room for the corpus's nested documents (30,000 elements deep once overflowed the XML parser's stack).
constexpr size_t kBodyLimit = 512 * 1024;
// Small enough that the parser reads anything the count lets through without risk, so it can check the count.
constexpr int kDepthLimit = 8;

// How deep elements nest in a tree the parser read, looked at no deeper than limit.
int treeDepth(const pt::ptree &tree, int limit)
{
    int deepest = 0;
    for (const auto &child : tree) {
        if (child.first != "<xmlattr>" && child.first != "<xmlcomment>" && child.first != "<xmltext>")
            deepest = std::max(deepest, 1 + (limit > 0 ? treeDepth(child.second, limit - 1) : 0));
    }
    return deepest;
}

// A text the count puts within the limit never reads as a tree nested deeper than the count.
void checkDepthCount(const std::string &text)
{
    const int counted = BoundedXml::depth(text, kDepthLimit);
    if (counted > kDepthLimit)
        return;
    pt::ptree tree;
    std::istringstream stream(text);
    try {
        pt::read_xml(stream, tree);
    } catch (const pt::ptree_error &) {
        return;
    }
    FUZZ_CHECK(treeDepth(tree, kDepthLimit + 1) <= counted);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    checkDepthCount(std::string(bytes));
    const ParsedRequests plain = parseRequests(bytes, kBodyLimit);
    FUZZ_CHECK(plain.requests.size() <= size / 16 + 1);
    if (plain.requests.empty())
        return 0;
    FleetEntry entry;
    entry.address = "127.0.0.1";
    DeviceState device(entry);
    for (const ParsedRequest &parsed : plain.requests) {
        FUZZ_CHECK(parsed.request.body().size() <= kBodyLimit);
        checkDepthCount(parsed.request.body());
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
            } catch (const std::logic_error &error) {
                std::fprintf(stderr, "handler threw: %s\n", error.what());
                FUZZ_CHECK(!"a handler threw a logic error");
            } catch (const std::exception &) {
                // A connection answers a throwing handler with 500; that is no fault of parsing.
            }
        }
    };
    std::string session;
    {
        std::lock_guard<std::mutex> lock(device.mutex());
        session = device.openSession("admin", DeviceState::Clock::now());
    }
    const auto withSession = [&session](HttpRequest request) {
        const auto named = request.find("X-Ovrin-Session");
        if (named != request.end() && named->value() == "fuzz")
            request.set("X-Ovrin-Session", session);
        return request;
    };
    serve([&](const HttpRequest &head) { return SdkService::admit(device, withSession(head)); },
          [&](ParsedRequest &request) {
              request.request = withSession(std::move(request.request));
              return SdkService::handle(device, request.request);
          });
    serve([&](const HttpRequest &head) { return WebService::admit(device, head); },
          [&](ParsedRequest &request) { return WebService::handle(device, request.request, request.admission); });
    return 0;
}
