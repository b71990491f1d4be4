/*
 * Maps a device record to message fields and back through one table of offsets and widths. A
 * field's tag is TagRecordBase plus its offset in the record, so the struct layout is part of the
 * wire format, and moving a member changes its tag. Both directions use the same table, so a
 * member missing from it is neither sent nor filled in.
 */
#include "QuarnRecordCodec.h"

#include <cstring>

namespace QuarnWire {

namespace {

// Offset and width locate the member in the record. The text flag selects the length rule: a text
// may be shorter than its place, any other field must match its width exactly.
struct RecordField
{
    uint16_t offset;
    uint16_t width;
    bool text;
};

// clang-format off
#define QUARN_FIELD(name, isText) \
    RecordField{static_cast<uint16_t>(offsetof(QUARN_DEVICE_INFO_V40, name)), \
                static_cast<uint16_t>(sizeof(QUARN_DEVICE_INFO_V40::name)), isText}
// clang-format on

// Every field a device reports; the report kind is the library's own.
const RecordField kFields[] = {
    QUARN_FIELD(leadingText, true),
    QUARN_FIELD(serialNumber, true),
    QUARN_FIELD(macAddress, true),
    QUARN_FIELD(ipv4Address, true),
    QUARN_FIELD(ipv4SubnetMask, true),
    QUARN_FIELD(deviceTypeCode, false),
    QUARN_FIELD(port, false),
    QUARN_FIELD(channelCount, false),
    QUARN_FIELD(softwareVersion, true),
    QUARN_FIELD(dspVersion, true),
    QUARN_FIELD(startTime, true),
    QUARN_FIELD(description, true),
    QUARN_FIELD(ipv4Gateway, true),
    QUARN_FIELD(ipv6Address, true),
    QUARN_FIELD(ipv6Gateway, true),
    QUARN_FIELD(ipv6PrefixLength, false),
    QUARN_FIELD(supportFlags, false),
    QUARN_FIELD(dhcpEnabled, false),
    QUARN_FIELD(ipv6State, false),
    QUARN_FIELD(httpPort, false),
    QUARN_FIELD(digitalChannelCount, false),
    QUARN_FIELD(notActivated, false),
    QUARN_FIELD(resetModes, false),
    QUARN_FIELD(tessioSupported, false),
    QUARN_FIELD(tessioState, false),
    QUARN_FIELD(acceptanceValue, false),
    QUARN_FIELD(verificationCodeMode, false),
    QUARN_FIELD(extraFlags, false),
    QUARN_FIELD(extraValue, false),
    QUARN_FIELD(passThroughValue, false),
    QUARN_FIELD(passwordMode, false),
    QUARN_FIELD(userName, true),
};

#undef QUARN_FIELD

// Matches only the exact start of a field; an offset into the middle of one gives null.
const RecordField *fieldAt(uint16_t offset)
{
    for (const RecordField &field : kFields) {
        if (field.offset == offset)
            return &field;
    }
    return nullptr;
}

} // namespace

// Stops at the width when there is no zero byte, so a field filled to its last byte is read whole
// and not overrun.
std::string fieldText(const char *field, size_t width)
{
    return std::string(field, strnlen(field, width));
}

void recordToMessage(const QUARN_DEVICE_INFO_V40 &record, Message &message)
{
    const char *base = reinterpret_cast<const char *>(&record);
    for (const RecordField &field : kFields) {
        // A text holding "abc" travels as 3 bytes whatever its width, and an empty one as a field
        // of length 0. Other fields are copied at full width, as they lie in memory.
        const size_t length = field.text ? strnlen(base + field.offset, field.width) : field.width;
        message.add(static_cast<uint16_t>(TagRecordBase + field.offset), base + field.offset, length);
    }
}

bool messageToRecord(const Message &message, QUARN_DEVICE_INFO_V40 &record)
{
    // Zeroing first gives shorter texts their terminator and makes absent fields read as zero. A
    // text that fills its place has no terminator, so read texts with fieldText.
    std::memset(&record, 0, sizeof(record));
    char *base = reinterpret_cast<char *>(&record);
    for (const Field &item : message.fields) {
        // The bounds skip header-level fields and keep the offset within the record.
        if (item.tag < TagRecordBase || item.tag >= TagRecordBase + sizeof(record))
            continue;
        // The first field of a tag wins, as in every lookup: a repeated one must not overwrite part of a text.
        if (message.find(item.tag) != &item.value)
            continue;
        // An offset that starts no field is a tag this library does not know: ignored, as every unknown tag.
        const RecordField *field = fieldAt(static_cast<uint16_t>(item.tag - TagRecordBase));
        if (!field)
            continue;
        // This check keeps the copy below inside the field. On failure the record may already be
        // partly filled and must not be used.
        if (field->text ? item.value.size() > field->width : item.value.size() != field->width)
            return false;
        std::memcpy(base + field->offset, item.value.data(), item.value.size());
    }
    return true;
}

} // namespace QuarnWire
