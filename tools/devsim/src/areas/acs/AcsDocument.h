#ifndef DEVSIM_ACS_DOCUMENT_H
#define DEVSIM_ACS_DOCUMENT_H

// Device-API documents of access controllers and intercom units: built through a tree (XML) or jsoncpp (JSON),
// kept per device as written, and the faults that make their reads fail or come back malformed.

#include "Registry.h"

#include <boost/property_tree/ptree.hpp>
#include <json/value.h>

#include <functional>
#include <string>

namespace devsim {

namespace acs {

extern const char *const kDoorsMember;         // doors of an access controller (1)
extern const char *const kCardReaderMinMember; // card-reader range the device reports (1 .. 1)
extern const char *const kCardReaderMaxMember;
extern const char *const kFailReadsFault; // path prefixes whose GET fails with device error 29
extern const char *const kMalformedFault; // path prefixes whose GET answers a document that does not parse
extern const char *const kWritesCounter;  // counter of the PUT requests these documents received

bool isAccessController(const DeviceState &device);
bool isIntercom(const DeviceState &device);
bool isAcsOrIntercom(const DeviceState &device);

int doorCount(const DeviceState &device);
int cardReaderMin(const DeviceState &device);
int cardReaderMax(const DeviceState &device);

// An XML document with the device-API root attributes around the given tree.
std::string xmlDocument(const std::string &root, const boost::property_tree::ptree &content);
std::string jsonDocument(const Json::Value &content);

// True when the body parses in the given format (XML: one well-formed document; JSON: an object).
bool parsesAs(bool json, const std::string &body);

// The fault reply for a GET of `path`, when the device's faults name it; false when the read is served.
bool readFault(const DeviceState &device, const std::string &path, ResourceReply &reply);

// Registers GET and PUT of a stored document. A PUT must parse in the document's format and is then kept
// whole; `check` may refuse a request by answering an HTTP status (0 accepts it).
void registerStoredDocument(const std::string &pattern, bool json,
                            std::function<std::string(const DeviceState &, const ResourceRequest &)> build,
                            std::function<bool(const DeviceState &)> supported,
                            std::function<int(const DeviceState &, const ResourceRequest &)> check, SourcePlace where);

} // namespace acs

} // namespace devsim

// clang-format off
#define DEVSIM_REGISTER_ACS_DOCUMENT(pattern, json, build, supported) \
    static const bool DEVSIM_UNIQUE(devsimAcsDocument_) = \
        (::devsim::acs::registerStoredDocument(pattern, json, build, supported, nullptr, DEVSIM_HERE), true)
// clang-format on

#endif
