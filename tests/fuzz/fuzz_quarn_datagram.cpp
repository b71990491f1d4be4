// Discovery datagrams as the library and the simulator take them off the wire: the header and field list, then
// an announce turned into a discovery record.
#include "FuzzCheck.h"

#include "QuarnMessage.h"
#include "QuarnRecordCodec.h"

#include <cstring>
#include <set>
#include <string>

using namespace QuarnWire;

namespace {

bool sameRecord(const QUARN_DEVICE_INFO_V40 &a, const QUARN_DEVICE_INFO_V40 &b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// The message with only the first field of each tag, as lookups see it.
Message firstOfEachTag(const Message &message)
{
    Message first = message;
    first.fields.clear();
    std::set<uint16_t> seen;
    for (const Field &field : message.fields) {
        if (seen.insert(field.tag).second)
            first.fields.push_back(field);
    }
    return first;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Message message;
    if (!Message::decode(data, size, message))
        return 0;
    // Every length was checked against the datagram, so the message encodes back to the same bytes.
    const std::string encoded = message.encode();
    FUZZ_CHECK(encoded.size() == size && std::memcmp(encoded.data(), data, size) == 0);
    FUZZ_CHECK(message.fields.size() <= kMaxFields);
    for (const Field &field : message.fields)
        FUZZ_CHECK(message.find(field.tag) != nullptr);

    QUARN_DEVICE_INFO_V40 record;
    if (!messageToRecord(message, record))
        return 0;
    // The first field of a tag wins, in the record as in every lookup.
    QUARN_DEVICE_INFO_V40 fromFirst;
    FUZZ_CHECK(messageToRecord(firstOfEachTag(message), fromFirst));
    FUZZ_CHECK(sameRecord(record, fromFirst));

    // A record the library built travels whole: announcing it again gives the same record (but the report kind,
    // which never travels).
    Message announce;
    announce.type = MessageType::Announce;
    recordToMessage(record, announce);
    QUARN_DEVICE_INFO_V40 again;
    FUZZ_CHECK(messageToRecord(announce, again));
    Message announceAgain;
    announceAgain.type = MessageType::Announce;
    recordToMessage(again, announceAgain);
    QUARN_DEVICE_INFO_V40 third;
    FUZZ_CHECK(messageToRecord(announceAgain, third));
    FUZZ_CHECK(sameRecord(again, third));
    FUZZ_CHECK(third.resultKind == 0);
    return 0;
}
