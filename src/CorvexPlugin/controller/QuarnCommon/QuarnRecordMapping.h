#pragma once

#include "QuarnDeviceInfo.h"
#include "QuarnRecords.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace CorvexPlugin {

// Texts of the discovery records, read up to the first zero byte and never past their field.
QString quarnText(const char *field, size_t width);
QString quarnLatin1(const char *field, size_t width);

template <size_t N>
QString quarnText(const char (&field)[N])
{
    return quarnText(field, N);
}

template <size_t N>
QString quarnLatin1(const char (&field)[N])
{
    return quarnLatin1(field, N);
}

// The bytes of a text field as the record holds them: up to the first zero byte, never past the field.
QByteArray quarnBytes(const char *field, size_t width);

template <size_t N>
QByteArray quarnBytes(const char (&field)[N])
{
    return quarnBytes(field, N);
}

// The serial number every request by serial names: the bytes discovery received, never display text turned back
// into bytes (an invisible character or a byte without a text form would then name another device).
template <typename Record>
QByteArray quarnSerial(const Record &record)
{
    return quarnBytes(record.serialNumber);
}

// Serial or MAC bytes as the page shows them: printable ASCII as it is, and every other character, a backslash and a
// space at either end as an escape (\u200B, \xFF, \x20, \\), so that two different serials never read the same.
QString quarnShown(const QByteArray &bytes);

template <size_t N>
QString quarnShown(const char (&field)[N])
{
    return quarnShown(quarnBytes(field, N));
}

// The key of a device on the discovery page and in its cache, the same as the discovery library's: the MAC
// field's bytes, read as Latin-1 so that different bytes always make different keys.
QString quarnMacKey(const QUARN_DEVICE_INFO_V40 &record);
// And back: the MAC bytes of a key; empty for text that is no key (a character beyond one byte, or a zero).
QByteArray quarnMacBytes(const QString &macKey);

// Network fields of a discovery record into a parameter block (no other byte of the block changes). Only the full
// record carries the pass-through value; from the 500-byte record the block keeps its own.
void netParamFromRecord(const QUARN_DEVICE_INFO_V40 &record, QuarnNetParam &block);
void netParamFromRecord(const QUARN_DEVICE_INFO &record, QuarnNetParam &block);
// And back: the same bytes, the port zero-extended to 32 bits.
void netParamToRecord(const QuarnNetParam &block, QUARN_DEVICE_INFO_V40 &record);

} // namespace CorvexPlugin
