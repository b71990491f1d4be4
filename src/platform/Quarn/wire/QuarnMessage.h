#pragma once

#include "QuarnProtocol.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QuarnWire {

struct Field
{
    uint16_t tag = 0;
    std::string value;
};

// Encodes and decodes tag-length-value lists: tag (u16), length (u16), value, little-endian.
std::string encodeFields(const std::vector<Field> &fields);
// False for a list that does not end exactly at the end of the data or holds more than kMaxFields fields.
bool decodeFields(const uint8_t *data, size_t size, std::vector<Field> &fields);

// One datagram of the discovery protocol. Decoding checks every length against the datagram; the first field of
// a tag wins.
class Message
{
public:
    MessageType type = MessageType::Inquiry;
    uint16_t flags = 0;
    uint32_t transactionId = 0;
    std::vector<Field> fields;

    void add(uint16_t tag, const void *data, size_t size);
    void add(uint16_t tag, const std::string &value) { add(tag, value.data(), value.size()); }
    void addU32(uint16_t tag, uint32_t value);
    void addI32(uint16_t tag, int32_t value) { addU32(tag, static_cast<uint32_t>(value)); }

    const std::string *find(uint16_t tag) const;
    bool u32(uint16_t tag, uint32_t &value) const;
    bool i32(uint16_t tag, int32_t &value) const;

    std::string encode() const;
    static bool decode(const uint8_t *data, size_t size, Message &message);
};

// Helpers for plain field lists (the content of an envelope).
const std::string *findField(const std::vector<Field> &fields, uint16_t tag);
bool fieldU32(const std::vector<Field> &fields, uint16_t tag, uint32_t &value);
Field u32Field(uint16_t tag, uint32_t value);

} // namespace QuarnWire
