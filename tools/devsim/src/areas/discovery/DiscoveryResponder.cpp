/*
 * Plays the discovery side of one simulated device, turning each incoming datagram into datagrams
 * for the caller to send. onDatagram decodes the bytes and takes the device state's mutex; an
 * inquiry then leads to a discovery record, while a request is opened with session keys, passed by
 * carryOut to one handler, and its Result sealed into a reply. Handlers change the shared
 * FleetEntry and this object's own profile, questions, codes and GUID, which later records and
 * requests read back. The private methods expect the mutex to be held, and public ones such as
 * record() and announce() lock it themselves, so a handler must not call those. A reset by key is
 * checked against the key request that getConfig stored last.
 */
#include "DiscoveryResponder.h"

#include "Device.h"

#include "QuarnErrors.h"
#include "QuarnProtocol.h"
#include "QuarnRecordCodec.h"
#include "QuarnRecords.h"
#include "ResetKey.h"

#include <arpa/inet.h>
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace devsim {

using namespace QuarnWire;

namespace {

// Storing a 65th reply drops the oldest, and a client key whose reply has gone is handled as a new
// request.
constexpr size_t kReplyCache = 64;
constexpr size_t kMaxListeners = 16;
constexpr auto kListenerLifetime = std::chrono::seconds(120);

// Copies at most N bytes and adds no terminator. The rest of the field keeps its old contents, so
// the record must be zeroed first, and a text of N bytes or more leaves no zero in the field.
template <size_t N>
void putText(char (&field)[N], const std::string &text)
{
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

// Each byte of the build word is printed as a decimal pair: version 0x04010005 with build
// 0x00170c09 gives "V4.1.5 build 231209".
std::string versionText(uint32_t version, uint32_t build)
{
    // The longest possible text, "V255.255.65535 build 255255255", takes 30 characters and the
    // terminator.
    char text[48];
    std::snprintf(text, sizeof(text), "V%u.%u.%u build %02u%02u%02u", version >> 24, (version >> 16) & 0xff,
                  version & 0xffff, (build >> 16) & 0xff, (build >> 8) & 0xff, build & 0xff);
    return text;
}

// Accepts the field only when its length is exactly sizeof(Record), which bounds the copy. On
// false the record is left as it was, possibly uninitialised, so callers return before reading it.
template <typename Record>
bool readRecord(const std::vector<Field> &fields, uint16_t tag, Record &record)
{
    const std::string *bytes = findField(fields, tag);
    if (!bytes || bytes->size() != sizeof(Record))
        return false;
    std::memcpy(&record, bytes->data(), sizeof(Record));
    return true;
}

// Reports through error alone; the returned string is empty in both cases. When the size suffices,
// error keeps its value, so the caller passes one that starts at 0 and tests it afterwards.
std::string outputSizeError(const std::vector<Field> &fields, size_t needed, int &error)
{
    uint32_t size = 0;
    if (!fieldU32(fields, TagOutputSize, size) || size < needed)
        error = QUARN_ERROR_BUFFER_TOO_SMALL;
    return std::string();
}

// Writes two lower-case digits for a byte, high half first, so 0xa7 becomes "a7" and the result
// has 64 characters.
std::string sha256Hex(const std::string &text)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char *>(text.data()), text.size(), digest);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : digest) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

bool validLoopbackAddress(const std::string &text)
{
    in_addr address;
    return inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

// The number comes from the wire and may match no enumerator. Such a value falls out of the switch
// and is logged as "unknown"; carryOut refuses the same values.
const char *operationName(uint16_t operation)
{
    switch (static_cast<Operation>(operation)) {
    case Operation::Activate:
        return "activate";
    case Operation::ModifyNetParam:
        return "modifyNetParam";
    case Operation::ResetPassword:
        return "resetPassword";
    case Operation::ResetDefaultPassword:
        return "resetDefaultPassword";
    case Operation::GetConfig:
        return "getConfig";
    case Operation::SetConfig:
        return "setConfig";
    }
    return "unknown";
}

} // namespace

// The length is capped at 16 bytes too. The search for "admin" runs on a lower-case copy, so
// "myAdMiN99" fails, while "camera2024" passes with letters and digits.
bool acceptableDevicePassword(const std::string &password)
{
    if (password.size() < 8 || password.size() > 16)
        return false;
    std::string lower = password;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("admin") != std::string::npos)
        return false;
    // These are flags of 0 or 1, not counts, so their sum is the number of classes present:
    // "abcdefgh" gives 1 and fails. Whatever is no ASCII letter or digit, spaces and UTF-8 bytes
    // included, falls into the one class other.
    int digits = 0, upper = 0, lowerCase = 0, other = 0;
    for (unsigned char c : password) {
        if (c >= '0' && c <= '9')
            digits = 1;
        else if (c >= 'A' && c <= 'Z')
            upper = 1;
        else if (c >= 'a' && c <= 'z')
            lowerCase = 1;
        else
            other = 1;
    }
    return digits + upper + lowerCase + other >= 2;
}

// The key pair must exist before its public half is read. That half is kept for the object's
// lifetime, because the key sent in announces has to be the one onRequest later puts into the
// session key derivation.
DiscoveryResponder::DiscoveryResponder(Device &device, const DiscoveryProfile &profile)
    : m_device(device)
    , m_profile(profile)
{
    m_key.generate();
    m_publicKey = m_key.publicKey();
    m_guid = randomHex(192);
}

// The work sits in recordLocked so that announceLocked can use it with the mutex held; a
// std::mutex cannot be locked twice by the same thread.
QUARN_DEVICE_INFO_V40 DiscoveryResponder::record() const
{
    std::lock_guard<std::mutex> lock(m_device.state().mutex());
    return recordLocked();
}

// Lays the live fault over a copy, so m_profile keeps its own values and they show again once the
// fault is lifted. Handlers write to m_profile, which means a setting the fault overrides stays
// hidden until then.
DiscoveryProfile DiscoveryResponder::effective() const
{
    DiscoveryProfile profile = m_profile;
    const Json::Value &live = m_device.state().faults().areaFault("discovery");
    std::string ignored;
    if (live.isObject())
        profile.merge(live, ignored); // checked when the fault was set
    return profile;
}

QUARN_DEVICE_INFO_V40 DiscoveryResponder::recordLocked() const
{
    const FleetEntry &entry = m_device.state().entry();
    const DiscoveryProfile p = effective();
    QUARN_DEVICE_INFO_V40 r;
    // putText writes only the text itself, so this zeroing supplies the terminators and padding
    // and keeps stray stack bytes out of the datagram.
    std::memset(&r, 0, sizeof(r));
    putText(r.leadingText, p.leadingText);
    putText(r.serialNumber, entry.serial);
    putText(r.macAddress, entry.mac);
    putText(r.ipv4Address, entry.address);
    putText(r.ipv4SubnetMask, p.subnetMask);
    r.deviceTypeCode = p.deviceTypeCode;
    r.port = m_device.sdkPort();
    // This is the sum of both kinds, while digitalChannelCount below holds the IP share alone: 4
    // analog and 8 IP channels give 12 here and 8 there.
    r.channelCount = entry.analogChannels + entry.ipChannels;
    // A text in the profile wins over the fleet entry; the version words are formatted only when
    // it is empty. The description falls back to the type name in the same way.
    putText(r.softwareVersion,
            p.softwareVersion.empty() ? versionText(entry.versionWord, entry.buildWord) : p.softwareVersion);
    putText(r.dspVersion, p.dspVersion);
    putText(r.startTime, p.startTime);
    putText(r.description, p.description.empty() ? entry.typeName : p.description);
    putText(r.ipv4Gateway, p.gateway);
    putText(r.ipv6Address, p.ipv6Address);
    putText(r.ipv6Gateway, p.ipv6Gateway);
    r.ipv6PrefixLength = static_cast<uint8_t>(p.ipv6PrefixLength);
    r.supportFlags = static_cast<uint8_t>(p.supportFlags);
    r.dhcpEnabled = static_cast<uint8_t>(p.dhcpEnabled);
    r.ipv6State = static_cast<uint8_t>(p.ipv6State);
    r.httpPort = m_device.httpPort();
    r.digitalChannelCount = static_cast<uint16_t>(entry.ipChannels);
    // The flag is inverted: 1 means the device still waits for activation, so it turns to 1 again
    // after resetDefault.
    r.notActivated = entry.activated ? 0 : 1;
    r.resetModes = static_cast<uint8_t>(p.resetModes);
    r.tessioSupported = static_cast<uint8_t>(p.tessioSupported);
    r.tessioState = static_cast<uint8_t>(p.tessioState);
    r.acceptanceValue = p.acceptanceValue;
    r.verificationCodeMode = static_cast<uint8_t>(p.verificationCodeMode);
    r.extraFlags = static_cast<uint8_t>(p.extraFlags);
    r.extraValue = static_cast<uint8_t>(p.extraValue);
    r.passThroughValue = p.passThroughValue;
    r.passwordMode = static_cast<uint8_t>(p.passwordMode);
    putText(r.userName, p.userName);
    return r;
}

// Built from the current state at each call, so a change made before the call is in it. The public
// key goes along because a requester needs it to reach the same session keys as onRequest.
std::string DiscoveryResponder::announceLocked(bool answer, bool goodbye) const
{
    Message message;
    message.type = MessageType::Announce;
    message.flags = static_cast<uint16_t>((answer ? FlagAnswer : 0) | (goodbye ? FlagGoodbye : 0));
    message.add(TagDeviceKey, m_publicKey);
    recordToMessage(recordLocked(), message);
    return message.encode();
}

// Taking the sender's old entry out and appending it with a fresh time keeps one entry for an
// endpoint and leaves the vector ordered by last inquiry. That is why begin() is the one to drop
// when 16 others are present. Expired entries are removed here too, so they stay listed until the
// next matching inquiry.
void DiscoveryResponder::noteListener(const Endpoint &from)
{
    const auto now = std::chrono::steady_clock::now();
    m_listeners.erase(
        std::remove_if(m_listeners.begin(), m_listeners.end(),
                       [&](const auto &item) { return item.first == from || now - item.second > kListenerLifetime; }),
        m_listeners.end());
    if (m_listeners.size() >= kMaxListeners)
        m_listeners.erase(m_listeners.begin());
    m_listeners.emplace_back(from, now);
}

// The datagram is encoded once and the same bytes go to each listener. The answer flag of Outgoing
// stays false, which tells these apart from answers to an inquiry.
void DiscoveryResponder::announce(std::vector<Outgoing> &out, bool goodbye)
{
    std::lock_guard<std::mutex> lock(m_device.state().mutex());
    if (effective().vanished)
        return;
    const std::string datagram = announceLocked(false, goodbye);
    for (const auto &listener : m_listeners)
        out.push_back(Outgoing{listener.first, datagram, 0});
}

// Gives the contents for an answer that onInquiry queued with a delay and an empty datagram. A
// device that vanished in the meantime yields an empty string.
std::string DiscoveryResponder::answer() const
{
    std::lock_guard<std::mutex> lock(m_device.state().mutex());
    return effective().vanished ? std::string() : announceLocked(true, false);
}

// Decoding touches no device state and so runs before the lock. Malformed datagrams and other
// message types, such as another device's announce, are dropped without a reply and leave out
// untouched.
void DiscoveryResponder::onDatagram(const std::string &bytes, const Endpoint &from, std::vector<Outgoing> &out,
                                    std::function<void()> &afterReply)
{
    Message message;
    if (!Message::decode(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(), message))
        return;
    {
        std::lock_guard<std::mutex> lock(m_device.state().mutex());
        if (effective().vanished)
            return;
        if (message.type == MessageType::Inquiry)
            onInquiry(message, from, out);
        else if (message.type == MessageType::Request)
            onRequest(message, from, out, afterReply);
        else
            return;
    }
}

// A target field that is absent matches any device, and when both are given both must match. The
// sender is noted only after that check, so someone asking for another device does not become a
// listener here.
void DiscoveryResponder::onInquiry(const Message &message, const Endpoint &from, std::vector<Outgoing> &out)
{
    const FleetEntry &entry = m_device.state().entry();
    const std::string *serial = message.find(TagTargetSerial);
    const std::string *mac = message.find(TagTargetMac);
    if ((serial && *serial != entry.serial) || (mac && *mac != entry.mac))
        return;
    noteListener(from);
    uint32_t spread = 0;
    message.u32(TagSpreadMs, spread);
    // The cap limits the wait to five seconds and also keeps spread + 1 below from wrapping to 0
    // for 0xffffffff, which would make the modulo divide by zero. A spread of 200 then draws a
    // delay from 0 to 200.
    spread = std::min<uint32_t>(spread, 5000);
    thread_local std::mt19937 random{std::random_device{}()};
    const int delay = spread ? static_cast<int>(random() % (spread + 1)) : 0;
    // Only an answer with no delay carries its datagram already; a delayed one stays empty here. A
    // delay of 0 can also be drawn from a non-zero spread.
    out.push_back(Outgoing{from, delay ? std::string() : announceLocked(true, false), delay, true});
}

// The stages run in a fixed order: target check, cached reply, opening, handler, log, sealing,
// cache. A request that fails before the handler stage gets no reply and no log entry, so its
// sender sees only silence.
void DiscoveryResponder::onRequest(const Message &message, const Endpoint &from, std::vector<Outgoing> &out,
                                   std::function<void()> &afterReply)
{
    const FleetEntry &entry = m_device.state().entry();
    const std::string *serial = message.find(TagTargetSerial);
    const std::string *mac = message.find(TagTargetMac);
    const std::string *clientKey = message.find(TagClientKey);
    const std::string *operationBytes = message.find(TagOperation);
    // Unlike an inquiry, a request must name a serial or a MAC. The size test keeps the two-byte
    // copy of the operation further down within the field.
    if (!clientKey || !operationBytes || operationBytes->size() != 2 || (!serial && !mac)
        || (serial && *serial != entry.serial) || (mac && *mac != entry.mac))
        return;
    // Tested before the cache, so under this fault even a repeat of an answered request gets
    // nothing.
    if (effective().dropRequests)
        return;
    // The client key identifies a request. A repeated activation therefore gets its first success
    // again instead of QUARN_ERROR_ALREADY_ACTIVATED, and nothing runs or is logged twice. It also
    // means a client needs a fresh key for each new request, or it receives the earlier reply.
    for (const Cached &cached : m_replies) {
        if (cached.clientKey == *clientKey) {
            out.push_back(Outgoing{from, cached.reply, effective().lateMs});
            return;
        }
    }
    std::string shared;
    SessionKeys keys;
    std::string plaintext;
    std::vector<Field> fields;
    // Each step needs what the one before it produced: shared secret, session keys, plaintext,
    // fields. The && chain stops at the first failure, so no later step works on an empty input.
    const bool opened = m_key.agree(*clientKey, shared) && deriveSessionKeys(shared, *clientKey, m_publicKey, keys)
        && open(message, keys.request, plaintext)
        && decodeFields(reinterpret_cast<const uint8_t *>(plaintext.data()), plaintext.size(), fields);
    // Both are cleared before opened is tested, so a request that fails halfway is wiped as well.
    wipe(shared);
    wipe(plaintext);
    if (!opened)
        return; // not sealed for this device, or changed on the way

    uint16_t operation = 0;
    std::memcpy(&operation, operationBytes->data(), 2);
    Json::Value log(Json::objectValue);
    log["operation"] = operationName(operation);
    log["target"] = serial ? *serial : *mac;
    Result result;
    // Both faults skip the handler. A client that gets an unreadable reply has therefore changed
    // nothing on the device, and the log shows a denial.
    if (effective().deny || effective().unreadableReplies)
        result = Result{-1, QUARN_ERROR_DEVICE_DENY, std::string()};
    else
        result = carryOut(operation, fields, log, afterReply);
    // The handler has copied what it keeps, so the field values, passwords among them, can be
    // cleared here in one place whichever way it returned.
    for (Field &field : fields)
        wipe(field.value);
    log["result"] = result.value;
    log["error"] = result.error;
    m_log.push_back(std::move(log));
    if (m_log.size() > kCommandLogEntries)
        m_log.pop_front();

    // Signed values travel as their 32-bit pattern, so a result of -1 is sent as 0xffffffff. The
    // output field is left out when there is none.
    std::vector<Field> answer{u32Field(TagResult, static_cast<uint32_t>(result.value)),
                              u32Field(TagError, static_cast<uint32_t>(result.error))};
    if (!result.output.empty())
        answer.push_back(Field{TagOutput, result.output});
    Message reply;
    reply.type = MessageType::Reply;
    reply.transactionId = message.transactionId;
    // The fault swaps only the content, which is still sealed with the reply key like any other.
    // The length is given explicitly, so the string is taken as three raw bytes.
    std::string content = effective().unreadableReplies ? std::string("\x81\x01\x04", 3) : encodeFields(answer);
    const bool sealed = seal(reply, keys.reply, content);
    wipe(content);
    wipe(result.output);
    if (!sealed)
        return;
    const std::string datagram = reply.encode();
    // The finished bytes are stored, so a repeat receives the identical datagram with the same
    // transaction id.
    m_replies.push_back(Cached{*clientKey, datagram});
    if (m_replies.size() > kReplyCache)
        m_replies.pop_front();
    out.push_back(Outgoing{from, datagram, effective().lateMs});
    // A changed device tells everyone listening; a moving one does so from its new address.
    if (result.value >= 1 && result.error == 0 && !afterReply
        && static_cast<Operation>(operation) != Operation::GetConfig) {
        // Composed after the handler has run, so an activation already shows as notActivated 0. It
        // is queued behind the reply, and a requester that is also a listener receives both.
        const std::string changed = announceLocked(false, false);
        for (const auto &listener : m_listeners)
            out.push_back(Outgoing{listener.first, changed, 0});
    }
}

// The config number is logged before the handler runs, so a refused read or write still shows
// which one was asked for.
DiscoveryResponder::Result DiscoveryResponder::carryOut(uint16_t operation, const std::vector<Field> &fields,
                                                        Json::Value &log, std::function<void()> &afterReply)
{
    uint32_t number = 0;
    switch (static_cast<Operation>(operation)) {
    case Operation::Activate:
        return activate(fields);
    case Operation::ModifyNetParam:
        return modifyNetParam(fields, log, afterReply);
    case Operation::GetConfig:
        fieldU32(fields, TagConfigNumber, number);
        log["number"] = number;
        return getConfig(number, fields);
    case Operation::SetConfig:
        fieldU32(fields, TagConfigNumber, number);
        log["number"] = number;
        return setConfig(number, fields, log);
    case Operation::ResetPassword:
        return resetPassword(fields, log);
    case Operation::ResetDefaultPassword:
        return resetDefault(fields, log);
    }
    return Result{-1, QUARN_ERROR_NOT_SUPPORTED, std::string()};
}

// An empty stored password matches nothing, not even an empty one sent. After resetDefault, which
// stores an empty password, the checks made here fail until a new one is set.
bool DiscoveryResponder::passwordMatches(const std::string &password) const
{
    std::string stored;
    return m_device.state().checkPassword("admin", stored) && !stored.empty() && stored == password;
}

// Changes the admin account in place, leaving other users alone, or adds it when there is none.
// The password is not checked here: activate and resetPassword test it first, and resetDefault
// passes an empty one on purpose.
void DiscoveryResponder::setAdminPassword(const std::string &password)
{
    FleetEntry &entry = m_device.state().entry();
    for (UserAccount &account : entry.users) {
        if (account.name == "admin") {
            account.password = password;
            return;
        }
    }
    entry.users.push_back(UserAccount{"admin", password});
}

// The order of the tests decides the error: a device already active reports that even when the new
// password is weak.
DiscoveryResponder::Result DiscoveryResponder::activate(const std::vector<Field> &fields)
{
    const std::string *password = findField(fields, TagPassword);
    FleetEntry &entry = m_device.state().entry();
    if (!password)
        return Result{-1, QUARN_ERROR_PARAMETER, std::string()};
    if (entry.activated)
        return Result{-1, QUARN_ERROR_ALREADY_ACTIVATED, std::string()};
    if (!acceptableDevicePassword(*password))
        return Result{-1, QUARN_ERROR_WEAK_PASSWORD, std::string()};
    setAdminPassword(*password);
    entry.activated = true;
    // A new GUID on activation makes one exported earlier useless for resetPassword.
    m_guid = randomHex(192);
    return Result{};
}

// Tests the request's form, then the password, the pass-through value and the addresses. The
// profile is written only after the move has succeeded, so a refusal leaves it unchanged.
DiscoveryResponder::Result DiscoveryResponder::modifyNetParam(const std::vector<Field> &fields, Json::Value &log,
                                                              std::function<void()> &afterReply)
{
    const std::string *password = findField(fields, TagPassword);
    QuarnNetParam param;
    if (!password || !readRecord(fields, TagNetParam, param))
        return Result{-1, QUARN_ERROR_PARAMETER, std::string()};
    FleetEntry &entry = m_device.state().entry();
    if (!entry.activated || !passwordMatches(*password))
        return Result{-1, QUARN_ERROR_DEVICE_DENY, std::string()};
    // With this check on, the client has to send back the value that the discovery record carries.
    if (effective().checkPassThrough && param.passThroughValue != effective().passThroughValue)
        return Result{-1, QUARN_ERROR_DEVICE_DENY, std::string()};
    const std::string address = fieldText(param.ipv4Address);
    const std::string mask = fieldText(param.ipv4SubnetMask);
    const std::string gateway = fieldText(param.ipv4Gateway);
    // Logged before the address is tested, so a refused request shows what was asked for.
    log["address"] = address;
    log["mask"] = mask;
    log["gateway"] = gateway;
    log["port"] = param.port;
    log["httpPort"] = param.httpPort;
    log["dhcp"] = param.dhcpEnabled;
    // The simulated network is the loopback range: a device never leaves it.
    if (!param.dhcpEnabled && (!validLoopbackAddress(address) || mask.empty()))
        return Result{-1, QUARN_ERROR_PARAMETER, std::string()};
    // Success only for what the device then does: a place it cannot open leaves it where it was.
    const std::string target = param.dhcpEnabled ? entry.address : address;
    // A port of 0 keeps the current one. A request that repeats the present address and ports
    // skips the move; afterReply then stays empty and onRequest announces the change itself. With
    // DHCP on, target is the present address, so only a port can cause a move.
    if (target != entry.address || (param.port && param.port != m_device.sdkPort())
        || (param.httpPort && param.httpPort != m_device.httpPort())) {
        std::string problem = "the device cannot move";
        // The default problem text is logged when no Move was set; otherwise the callback can
        // replace it with its own message.
        if (!m_move || !m_move(target, param.port, param.httpPort, afterReply, problem)) {
            log["refused"] = problem;
            return Result{-1, QUARN_ERROR_PARAMETER, std::string()};
        }
    }
    m_profile.dhcpEnabled = param.dhcpEnabled;
    // With DHCP on, the mask and gateway in the request are ignored and the earlier ones stay.
    if (!param.dhcpEnabled) {
        m_profile.subnetMask = mask;
        m_profile.gateway = gateway;
    }
    if (effective().supportFlags & 0x02) {
        m_profile.ipv6Address = fieldText(param.ipv6Address).substr(0, 46);
        m_profile.ipv6Gateway = fieldText(param.ipv6Gateway).substr(0, 46);
        m_profile.ipv6PrefixLength = param.ipv6PrefixLength;
    }
    return Result{};
}

// Success returns from inside its case. A break is taken only when the output size is too small:
// error is set by then, value still holds its default 1, and the lines after the switch turn it
// into -1.
DiscoveryResponder::Result DiscoveryResponder::getConfig(uint32_t type, const std::vector<Field> &fields)
{
    Result result;
    const FleetEntry &entry = m_device.state().entry();
    switch (type) {
    case QUARN_CONFIG_KEY_REQUEST_SHORT:
    case QUARN_CONFIG_KEY_REQUEST: {
        const size_t width = type == QUARN_CONFIG_KEY_REQUEST ? 384 : 256;
        outputSizeError(fields, 4 + width, result.error);
        if (result.error)
            break;
        // Each call replaces the stored request, so resetPassword checks against the latest one
        // and a key made for an earlier request no longer fits.
        m_keyRequest = "QRNKEY-" + entry.serial + "-" + randomHex(24);
        const size_t wanted = static_cast<size_t>(effective().keyRequestLength);
        // A wanted length of 0 keeps the natural length. For 200 the text grows in pieces until it
        // has at least 200 characters and is then cut to exactly 200.
        while (m_keyRequest.size() < wanted)
            m_keyRequest += randomHex(16);
        if (wanted > 0 && m_keyRequest.size() > wanted)
            m_keyRequest.resize(wanted);
        // The output is a four-byte length followed by the text, zero-padded to width. The short
        // type gives 260 bytes, and a text of 300 characters is reported there with length 256.
        const int32_t length = static_cast<int32_t>(std::min(width, m_keyRequest.size()));
        result.output.assign(4 + width, '\0');
        std::memcpy(&result.output[0], &length, 4);
        std::memcpy(&result.output[4], m_keyRequest.data(), static_cast<size_t>(length));
        return result;
    }
    case QUARN_CONFIG_GUID_EXPORT: {
        QuarnGuidExportParam input;
        if (!(effective().resetModes & 0x04))
            return Result{-1, QUARN_ERROR_NOT_SUPPORTED, std::string()};
        if (!readRecord(fields, TagInput, input))
            return Result{-1, QUARN_ERROR_PARAMETER, std::string()};
        const bool allowed = entry.activated && passwordMatches(fieldText(input.password));
        // The verdict is taken first so that the password in the input can be wiped on both paths
        // before any return.
        OPENSSL_cleanse(&input, sizeof(input));
        if (!allowed)
            return Result{-1, QUARN_ERROR_DEVICE_DENY, std::string()};
        outputSizeError(fields, sizeof(QuarnGuidExportReply), result.error);
        if (result.error)
            break;
        QuarnGuidExportReply reply{};
        reply.size = sizeof(reply);
        std::memcpy(reply.data, m_guid.data(), std::min(sizeof(reply.data), m_guid.size()));
        result.output.assign(reinterpret_cast<const char *>(&reply), sizeof(reply));
        OPENSSL_cleanse(&reply, sizeof(reply));
        return result;
    }
    case QUARN_CONFIG_SECURITY_QUESTIONS: {
        if (!(effective().resetModes & 0x08))
            return Result{-1, QUARN_ERROR_NOT_SUPPORTED, std::string()};
        outputSizeError(fields, sizeof(QuarnSecurityQuestionParam), result.error);
        if (result.error)
            break;
        QuarnSecurityQuestionParam block{};
        block.size = sizeof(block);
        // Numbers and flags only: answers never leave the device.
        for (size_t i = 0; i < m_questions.size() && i < 15; ++i) {
            // Entries are filled from the front whatever their ids: stored questions 3 and 7 land
            // in entries 0 and 1. The limit of 15 keeps the index inside the block.
            block.entries[i].questionId = m_questions[i].id;
            block.entries[i].isSet = 1;
        }
        result.output.assign(reinterpret_cast<const char *>(&block), sizeof(block));
        return result;
    }
    default:
        return Result{-1, QUARN_ERROR_NOT_SUPPORTED, std::string()};
    }
    result.value = -1;
    return result;
}

DiscoveryResponder::Result DiscoveryResponder::setConfig(uint32_t command, const std::vector<Field> &fields,
                                                         Json::Value &log)
{
    switch (command) {
    case QUARN_COMMAND_SECURITY_QUESTIONS: {
        QuarnSecurityQuestionParam block;
        if (!readRecord(fields, TagInput, block))
            return Result{-1, QUARN_ERROR_PARAMETER, std::string()};
        // Decided before the block is wiped but acted on only after logging, so a denied attempt
        // still shows its question numbers. The answers stay out of the log.
        const bool allowed = !effective().failQuestions && (effective().resetModes & 0x08)
            && m_device.state().entry().activated && passwordMatches(fieldText(block.password));
        std::vector<Question> questions;
        Json::Value ids(Json::arrayValue);
        for (const QuarnSecurityQuestionEntry &entry : block.entries) {
            if (entry.isSet != 1)
                continue;
            questions.push_back(Question{entry.questionId, fieldText(entry.answer)});
            ids.append(entry.questionId);
        }
        OPENSSL_cleanse(&block, sizeof(block));
        log["questions"] = ids;
        if (!allowed)
            return Result{-1, QUARN_ERROR_DEVICE_DENY, std::string()};
        // Replaces the whole set instead of merging. A block with no entry set removes all
        // questions, and resetPassword then refuses the question mode.
        m_questions = questions;
        return Result{};
    }
    case QUARN_COMMAND_TESSIO_ENABLE: {
        QuarnTessioEnableParam param;
        if (!readRecord(fields, TagInput, param))
            return Result{-1, QUARN_ERROR_PARAMETER, std::string()};
        const bool allowed = passwordMatches(fieldText(param.password));
        OPENSSL_cleanse(param.password, sizeof(param.password));
        log["enable"] = param.enable;
        if (!effective().tessioSupported)
            return Result{-1, QUARN_ERROR_NOT_SUPPORTED, std::string()};
        // In verification code mode 1, enable 1 also needs a code stored earlier through
        // QUARN_COMMAND_TESSIO_CODE; enable 2 does not. Other values are denied.
        if (!allowed || (param.enable != 1 && param.enable != 2)
            || (param.enable == 1 && effective().verificationCodeMode == 1 && m_verificationCode.empty()))
            return Result{-1, QUARN_ERROR_DEVICE_DENY, std::string()};
        m_profile.tessioState = param.enable;
        // A non-zero commandResult in the profile replaces the usual 1, and 0 means no override.
        // The state has been changed by then, whatever value is reported.
        return Result{effective().commandResult ? effective().commandResult : 1, 0, std::string()};
    }
    case QUARN_COMMAND_TESSIO_CODE: {
        QuarnTessioCodeParam param;
        if (!readRecord(fields, TagInput, param))
            return Result{-1, QUARN_ERROR_PARAMETER, std::string()};
        const bool allowed = passwordMatches(fieldText(param.password));
        const std::string code = fieldText(param.verificationCode);
        OPENSSL_cleanse(&param, sizeof(param));
        if (!effective().tessioSupported)
            return Result{-1, QUARN_ERROR_NOT_SUPPORTED, std::string()};
        // "abc123" passes, while "abc12" is too short and "abc-123" has a dash. Taking the
        // character as unsigned keeps isalnum defined for bytes above 127.
        const bool wellFormed = code.size() >= 6
            && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
        if (!allowed || !wellFormed)
            return Result{-1, QUARN_ERROR_DEVICE_DENY, std::string()};
        m_verificationCode = code;
        return Result{effective().commandResult ? effective().commandResult : 1, 0, std::string()};
    }
    default:
        return Result{-1, QUARN_ERROR_NOT_SUPPORTED, std::string()};
    }
}

// The current password is not asked for: the block's mode picks one proof, by key, GUID or
// questions. The strength of the new password is tested only after the proof, so without one the
// answer is a denial whatever the password.
DiscoveryResponder::Result DiscoveryResponder::resetPassword(const std::vector<Field> &fields, Json::Value &log)
{
    QuarnResetParam block;
    if (!readRecord(fields, TagInput, block))
        return Result{-1, QUARN_ERROR_PARAMETER, std::string()};
    const std::string newPassword = fieldText(block.newPassword);
    log["mode"] = block.resetMode;
    log["syncCameras"] = block.byEnableSyncIPCPW;
    // Binding a const reference to a member of the returned profile keeps that whole temporary
    // alive until the function ends.
    const std::string &secret = effective().resetKeySecret;
    const std::string expectedKey = resetKeyFor(secret.empty() ? defaultResetSecret() : secret, m_keyRequest);
    bool proven = false;
    switch (block.resetMode) {
    case QUARN_RESET_KEY_FILE: {
        const std::string *key = findField(fields, TagKeyFile);
        // An empty expected key is ruled out first, otherwise an empty key file would count as a
        // match. The typed key below has the same guard.
        proven = key && !expectedKey.empty() && fieldText(key->c_str(), key->size()) == expectedKey;
        break;
    }
    case QUARN_RESET_TYPED_KEY:
        proven = !expectedKey.empty() && fieldText(block.key) == expectedKey;
        break;
    case QUARN_RESET_GUID: {
        // The field may be full without a terminator, so strnlen stops at its size. The GUID
        // itself is printable, so a zero byte can only mark its end.
        const std::string guid(reinterpret_cast<const char *>(block.guidData),
                               strnlen(reinterpret_cast<const char *>(block.guidData), sizeof(block.guidData)));
        // Only the first 128 characters are compared, and a shorter GUID is refused instead of
        // being matched by its beginning.
        proven = (effective().resetModes & 0x04) && guid.size() >= 128 && guid.compare(0, 128, m_guid, 0, 128) == 0;
        break;
    }
    case QUARN_RESET_QUESTIONS: {
        int matched = 0;
        bool wrong = false;
        for (int id = 1; id <= 15; ++id) {
            QuarnSecurityQuestionEntry entry;
            // The slot is found by a byte offset from the question id, so the entry is copied out
            // and not accessed through a cast pointer that might be misaligned.
            std::memcpy(&entry, reinterpret_cast<const char *>(&block) + quarnResetQuestionOffset(id), sizeof(entry));
            if (entry.isSet != 1)
                continue;
            const auto stored = std::find_if(m_questions.begin(), m_questions.end(),
                                             [id](const Question &q) { return q.id == id; });
            if (stored != m_questions.end() && stored->answer == fieldText(entry.answer))
                ++matched;
            else
                wrong = true;
            OPENSSL_cleanse(&entry, sizeof(entry));
        }
        // All stored questions must be answered and nothing else. With three stored, two right
        // answers give matched 2 and fail, and a fourth answer for an id not stored sets wrong and
        // fails too.
        proven = !wrong && !m_questions.empty() && matched == static_cast<int>(m_questions.size());
        break;
    }
    default:
        break;
    }
    OPENSSL_cleanse(&block, sizeof(block));
    if (!proven)
        return Result{-1, QUARN_ERROR_DEVICE_DENY, std::string()};
    if (!acceptableDevicePassword(newPassword))
        return Result{-1, QUARN_ERROR_WEAK_PASSWORD, std::string()};
    setAdminPassword(newPassword);
    // Cleared only on success, so after a wrong key or a weak password the same request can be
    // tried again. After a reset, getConfig has to create a new one.
    m_keyRequest.clear();
    return Result{};
}

// The lock-out is tested before the code is read, so attempts during it neither count nor prolong
// it.
DiscoveryResponder::Result DiscoveryResponder::resetDefault(const std::vector<Field> &fields, Json::Value &log)
{
    const DiscoveryProfile profile = effective();
    const auto now = std::chrono::steady_clock::now();
    if (now < m_restoreLockedUntil) {
        log["locked"] = true; // even the right code is refused until the lock-out ends
        return Result{-1, QUARN_ERROR_DEVICE_DENY, std::string()};
    }
    const std::string *code = findField(fields, TagSecurityCode);
    if (!code || profile.securityCode.empty() || *code != profile.securityCode) {
        // With three attempts allowed, the first two wrong codes raise the count to 1 and 2, and
        // the third locks and starts the count again at 0. Zero attempts turn the lock-out off. A
        // missing code counts as wrong, and an empty code in the profile makes each attempt fail.
        if (profile.securityCodeAttempts > 0 && ++m_wrongCodes >= profile.securityCodeAttempts) {
            m_wrongCodes = 0;
            m_restoreLockedUntil = now + std::chrono::seconds(profile.securityCodeLockSeconds);
            log["locked"] = true;
        }
        return Result{-1, QUARN_ERROR_DEVICE_DENY, std::string()};
    }
    m_wrongCodes = 0;
    // Back to factory state: no admin password until the device is activated again.
    setAdminPassword(std::string());
    // Later records show the device as not activated, and activate accepts it again. The GUID is
    // left alone here because activate creates a new one.
    m_device.state().entry().activated = false;
    m_questions.clear();
    m_verificationCode.clear();
    return Result{};
}

// Shows secrets only indirectly: the key as the first 16 hex digits of its hash, the questions as
// a number, the verification code as set or not.
Json::Value DiscoveryResponder::toJson() const
{
    std::lock_guard<std::mutex> lock(m_device.state().mutex());
    Json::Value value = effective().toJson();
    value["publicKey"] = sha256Hex(m_publicKey).substr(0, 16);
    value["questionCount"] = static_cast<int>(m_questions.size());
    value["verificationCodeSet"] = !m_verificationCode.empty();
    value["listeners"] = static_cast<int>(m_listeners.size());
    return value;
}

// Copies the entries under the lock, so the caller can use the result without holding the mutex.
Json::Value DiscoveryResponder::commandLog() const
{
    std::lock_guard<std::mutex> lock(m_device.state().mutex());
    Json::Value log(Json::arrayValue);
    for (const Json::Value &entry : m_log)
        log.append(entry);
    return log;
}

// Cached replies stay, so a repeat of an earlier request is still answered from the cache and adds
// no new entry.
void DiscoveryResponder::clearCommandLog()
{
    std::lock_guard<std::mutex> lock(m_device.state().mutex());
    m_log.clear();
}

} // namespace devsim
