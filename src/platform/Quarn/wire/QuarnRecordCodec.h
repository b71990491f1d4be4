#pragma once

#include "QuarnDeviceInfo.h"
#include "QuarnMessage.h"

namespace QuarnWire {

// Puts every field of a device's discovery record but the report kind into an announce. Texts travel up to their
// first zero byte (a text that fills its field travels whole).
void recordToMessage(const QUARN_DEVICE_INFO_V40 &record, Message &message);

// Builds a zero-filled record from the record fields of an announce; false when a field is unknown or wider than
// its place in the record.
bool messageToRecord(const Message &message, QUARN_DEVICE_INFO_V40 &record);

// The text of a fixed field, up to its first zero byte and never past the field.
std::string fieldText(const char *field, size_t width);

template <size_t N>
std::string fieldText(const char (&field)[N])
{
    return fieldText(field, N);
}

} // namespace QuarnWire
