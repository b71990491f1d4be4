#include "QuarnClient.h"

#include "QuarnDiscovery.h"
#include "QuarnErrors.h"
#include "QuarnLog.h"
#include "QuarnSocket.h"
#include "wire/QuarnEnvelope.h"
#include "wire/QuarnRecordCodec.h"

#include <openssl/rand.h>

#include <algorithm>
#include <thread>

using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kSettlingCheck = std::chrono::milliseconds(50);

// A MAC answers for the target in any letter case, as the table counts it.
bool matchesTarget(const QUARN_DEVICE_INFO_V40 &record, bool bySerial, const std::string &target)
{
    return bySerial ? QuarnWire::fieldText(record.serialNumber) == target
                    : QuarnTrust::macKey(QuarnWire::fieldText(record.macAddress)) == QuarnTrust::macKey(target);
}

bool decodeFrom(const QuarnSocket &socket, QuarnWire::Message &message, QuarnEndpoint &from)
{
    std::string datagram;
    return socket.receive(datagram, from)
        && QuarnWire::Message::decode(reinterpret_cast<const uint8_t *>(datagram.data()), datagram.size(), message);
}

// Asks the inquiry targets for one device and tells discovery every answer, for a window after the first that
// answers for it: discovery's rule then decides as for any device it heard. False when none answered for it.
bool locate(const QuarnSocket &socket, const QuarnSettings &settings, bool bySerial, const std::string &target,
            Clock::time_point deadline)
{
    QuarnDiscovery &discovery = QuarnDiscovery::instance();
    const uint64_t round = discovery.round();
    const std::string datagram = QuarnDiscovery::inquiry(bySerial, target, 0);
    for (const QuarnEndpoint &endpoint : settings.targets)
        socket.sendTo(endpoint, datagram);
    const Clock::duration window = std::chrono::milliseconds(settings.timeoutMs / 4);
    bool answered = false;
    Clock::time_point end = deadline;
    while (socket.waitReadable(end)) {
        QuarnWire::Message message;
        QuarnEndpoint from;
        QUARN_DEVICE_INFO_V40 record;
        QuarnContact answer;
        while (decodeFrom(socket, message, from)) {
            if (!QuarnDiscovery::readAnnounce(message, from, record, answer))
                continue;
            if (!answered && matchesTarget(record, bySerial, target)) {
                answered = true;
                end = std::min(deadline, Clock::now() + window);
            }
            discovery.hearAnswer(record, answer, end, round);
        }
    }
    return answered;
}

// The device a request may be sealed for: from what discovery heard, else after locating it.
int findDevice(const QuarnSocket &socket, const QuarnSettings &settings, bool bySerial, const std::string &target,
               Clock::time_point deadline, QuarnContact &contact)
{
    QuarnTrust::Verdict verdict;
    bool located = false;
    for (;;) {
        Clock::time_point settled;
        verdict = QuarnDiscovery::instance().findContact(bySerial, target, contact, settled);
        if (verdict == QuarnTrust::Verdict::Settling) {
            // Another request, or discovery's inquiry, is still listening for answers: decide once they are in. The
            // time can shorten once an awaited inquiry leaves, so ask again now and then.
            const Clock::time_point now = Clock::now();
            if (now >= deadline)
                return QUARN_ERROR_TIMEOUT;
            std::this_thread::sleep_until(std::min({settled, deadline, now + kSettlingCheck}));
            continue;
        }
        if (verdict != QuarnTrust::Verdict::Unknown || located)
            break;
        if (!locate(socket, settings, bySerial, target, deadline))
            return QUARN_ERROR_TIMEOUT;
        located = true;
    }
    if (verdict == QuarnTrust::Verdict::Trusted)
        return QUARN_ERROR_NONE;
    if (verdict == QuarnTrust::Verdict::Refused)
        return QUARN_ERROR_ANOTHER_ANSWERS;
    if (verdict == QuarnTrust::Verdict::Crowded)
        return QUARN_ERROR_TOO_MANY_ANSWERS;
    // Still unknown after an answer: the list was cleared up meanwhile.
    return QUARN_ERROR_TIMEOUT;
}

uint32_t newTransactionId()
{
    uint32_t id = 0;
    if (RAND_bytes(reinterpret_cast<uint8_t *>(&id), sizeof(id)) != 1)
        id = static_cast<uint32_t>(Clock::now().time_since_epoch().count());
    return id;
}

} // namespace

QuarnClient::Reply::~Reply()
{
    QuarnWire::wipe(output);
}

int QuarnClient::transact(bool bySerial, const std::string &target, QuarnWire::Operation operation,
                          std::vector<QuarnWire::Field> &arguments, Reply &reply)
{
    const QuarnSettings settings = QuarnSettings::current();
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(settings.timeoutMs);
    // The bind setting names discovery's own address and port; a request takes any free port on that address.
    QuarnEndpoint local = settings.bind;
    local.port = 0;
    QuarnSocket socket;
    if (!settings.valid || !socket.open(local))
        return QUARN_ERROR_SOCKET;

    // Nothing is sent unless exactly one device answers for the target (see QuarnTrust).
    QuarnContact contact;
    if (const int error = findDevice(socket, settings, bySerial, target, deadline, contact))
        return error;

    QuarnWire::KeyPair ephemeral;
    std::string shared;
    QuarnWire::SessionKeys keys;
    if (!ephemeral.generate() || !ephemeral.agree(contact.publicKey, shared)
        || !QuarnWire::deriveSessionKeys(shared, ephemeral.publicKey(), contact.publicKey, keys)) {
        QuarnWire::wipe(shared);
        return QUARN_ERROR_BAD_REPLY;
    }
    QuarnWire::wipe(shared);

    QuarnWire::Message request;
    request.type = QuarnWire::MessageType::Request;
    request.transactionId = newTransactionId();
    request.add(bySerial ? QuarnWire::TagTargetSerial : QuarnWire::TagTargetMac, target);
    const uint16_t op = static_cast<uint16_t>(operation);
    request.add(QuarnWire::TagOperation, &op, sizeof(op));
    request.add(QuarnWire::TagClientKey, ephemeral.publicKey());
    std::string plaintext = QuarnWire::encodeFields(arguments);
    for (QuarnWire::Field &field : arguments)
        QuarnWire::wipe(field.value);
    const bool sealed = QuarnWire::seal(request, keys.request, plaintext);
    QuarnWire::wipe(plaintext);
    if (!sealed)
        return QUARN_ERROR_BAD_REPLY;
    const std::string datagram = request.encode();
    if (datagram.size() > QuarnWire::kMaxDatagram)
        return QUARN_ERROR_PARAMETER;

    // The same datagram is sent again when no answer came; the device answers a repeat from its reply cache.
    const Clock::duration remaining = deadline - Clock::now();
    for (int attempt = 0; attempt < settings.attempts; ++attempt) {
        if (!socket.sendTo(contact.endpoint, datagram))
            return QUARN_ERROR_SOCKET;
        const Clock::time_point attemptEnd = attempt + 1 == settings.attempts
            ? deadline
            : Clock::now() + remaining / settings.attempts;
        while (socket.waitReadable(attemptEnd)) {
            QuarnWire::Message message;
            QuarnEndpoint from;
            while (decodeFrom(socket, message, from)) {
                if (message.type != QuarnWire::MessageType::Reply || message.transactionId != request.transactionId
                    || !(from == contact.endpoint))
                    continue;
                std::string content;
                if (!QuarnWire::open(message, keys.reply, content))
                    continue; // not from the device we sealed for
                // Sealed with this request's key, so the device's answer: one that cannot be read ends the call.
                std::vector<QuarnWire::Field> fields;
                const bool readable = QuarnWire::decodeFields(reinterpret_cast<const uint8_t *>(content.data()),
                                                              content.size(), fields);
                QuarnWire::wipe(content);
                uint32_t result = 0;
                if (!readable || !QuarnWire::fieldU32(fields, QuarnWire::TagResult, result)) {
                    for (QuarnWire::Field &field : fields)
                        QuarnWire::wipe(field.value);
                    return QUARN_ERROR_BAD_REPLY;
                }
                reply.result = static_cast<int32_t>(result);
                uint32_t error = 0;
                reply.error = QuarnWire::fieldU32(fields, QuarnWire::TagError, error) ? static_cast<int>(error) : 0;
                if (const std::string *output = QuarnWire::findField(fields, QuarnWire::TagOutput))
                    reply.output = *output;
                for (QuarnWire::Field &field : fields)
                    QuarnWire::wipe(field.value);
                return 0;
            }
        }
    }
    return QUARN_ERROR_TIMEOUT;
}
