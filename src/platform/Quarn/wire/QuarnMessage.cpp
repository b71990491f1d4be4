/*
 * Converts messages between their in-memory form and the bytes of one datagram: a fixed 12-byte
 * header followed by a field list. Numbers are assembled byte by byte in little-endian order, so
 * the result does not depend on the host. Message delegates its field list to the free functions,
 * which also serve lists that have no header. The output depends only on the header values and the
 * order of the fields, which lets the envelope code encode a received message again for
 * authentication.
 */
#include "QuarnMessage.h"

#include <cstring>

namespace QuarnWire {

namespace {

// Low byte first: 0x0104 is written as 04 01.
void putU16(std::string &out, uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

uint16_t getU16(const uint8_t *p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t getU32(const uint8_t *p)
{
    // Each byte is widened before shifting, since a top byte of 0x80 or more shifted by 24 would
    // overflow a signed int.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16)
        | (static_cast<uint32_t>(p[3]) << 24);
}

std::string u32Bytes(uint32_t value)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
}

} // namespace

std::string encodeFields(const std::vector<Field> &fields)
{
    std::string out;
    for (const Field &field : fields) {
        putU16(out, field.tag);
        putU16(out, static_cast<uint16_t>(field.value.size()));
        out += field.value;
    }
    return out;
}

// Empty input is a valid empty list. On failure the output keeps the fields read so far, so
// callers must check the result.
bool decodeFields(const uint8_t *data, size_t size, std::vector<Field> &fields)
{
    fields.clear();
    size_t at = 0;
    while (at < size) {
        // The position never passes the end, so the subtraction cannot wrap. One to three leftover
        // bytes cannot hold a tag and length and are refused.
        if (size - at < 4 || fields.size() >= kMaxFields)
            return false;
        const uint16_t tag = getU16(data + at);
        const uint16_t length = getU16(data + at + 2);
        at += 4;
        // With a stated length of 3 and only 2 bytes left, the list is refused before anything is
        // read past the end.
        if (size - at < length)
            return false;
        fields.push_back(Field{tag, std::string(reinterpret_cast<const char *>(data + at), length)});
        at += length;
    }
    return true;
}

// The pointer refers into the list and is valid only until the list changes. Null means the tag is
// absent, while a present but empty field gives an empty string.
const std::string *findField(const std::vector<Field> &fields, uint16_t tag)
{
    for (const Field &field : fields) {
        if (field.tag == tag)
            return &field.value;
    }
    return nullptr;
}

// A field of any size but 4 counts as failure, and the output then stays unchanged.
bool fieldU32(const std::vector<Field> &fields, uint16_t tag, uint32_t &value)
{
    const std::string *bytes = findField(fields, tag);
    if (!bytes || bytes->size() != 4)
        return false;
    value = getU32(reinterpret_cast<const uint8_t *>(bytes->data()));
    return true;
}

Field u32Field(uint16_t tag, uint32_t value)
{
    return Field{tag, u32Bytes(value)};
}

void Message::add(uint16_t tag, const void *data, size_t size)
{
    fields.push_back(Field{tag, std::string(static_cast<const char *>(data), size)});
}

void Message::addU32(uint16_t tag, uint32_t value)
{
    fields.push_back(u32Field(tag, value));
}

const std::string *Message::find(uint16_t tag) const
{
    return findField(fields, tag);
}

bool Message::u32(uint16_t tag, uint32_t &value) const
{
    return fieldU32(fields, tag, value);
}

bool Message::i32(uint16_t tag, int32_t &value) const
{
    uint32_t raw = 0;
    if (!u32(tag, raw))
        return false;
    // Reverses the cast in addI32: -1 travels as 0xFFFFFFFF and comes back as -1.
    value = static_cast<int32_t>(raw);
    return true;
}

std::string Message::encode() const
{
    // Magic 4, version 1, type 1, flags 2 and transaction id 4 bytes add up to the 12 of
    // kHeaderSize. decode reads the same offsets, so both must change together.
    std::string out(kMagic, sizeof(kMagic));
    out.push_back(static_cast<char>(kVersion));
    out.push_back(static_cast<char>(type));
    putU16(out, flags);
    out += u32Bytes(transactionId);
    out += encodeFields(fields);
    return out;
}

// A datagram with a bad header leaves the message untouched, but a bad field list is noticed after
// the header values are stored.
bool Message::decode(const uint8_t *data, size_t size, Message &message)
{
    if (!data || size < kHeaderSize || size > kMaxDatagram)
        return false;
    if (std::memcmp(data, kMagic, sizeof(kMagic)) != 0 || data[4] != kVersion)
        return false;
    const uint8_t type = data[5];
    // The range check relies on the message types being consecutive; a new type at either end must
    // move the bound.
    if (type < static_cast<uint8_t>(MessageType::Inquiry) || type > static_cast<uint8_t>(MessageType::Reply))
        return false;
    message.type = static_cast<MessageType>(type);
    message.flags = getU16(data + 6);
    message.transactionId = getU32(data + 8);
    return decodeFields(data + kHeaderSize, size - kHeaderSize, message.fields);
}

} // namespace QuarnWire
