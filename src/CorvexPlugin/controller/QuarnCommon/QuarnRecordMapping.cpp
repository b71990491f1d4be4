/*
 * Converts fixed-width discovery record fields into Qt strings and byte arrays, and moves network
 * settings between records and parameter blocks. The text readers stop at the first zero byte or
 * at the field's width, so a completely filled field needs no terminator. MAC keys go through
 * Latin-1 in both directions, which keeps the byte values intact.
 */
#include "QuarnRecordMapping.h"

#include "ShownText.h"

#include <cstring>

namespace CorvexPlugin {

namespace {

// The fields both records share, copied by byte ranges (the IPv6 texts are 46 bytes in the record).
template <typename Record>
void copyCommon(const Record &record, QuarnNetParam &block)
{
    std::memcpy(block.ipv4Address, record.ipv4Address, sizeof(record.ipv4Address));
    std::memcpy(block.ipv4SubnetMask, record.ipv4SubnetMask, sizeof(record.ipv4SubnetMask));
    std::memcpy(block.ipv4Gateway, record.ipv4Gateway, sizeof(record.ipv4Gateway));
    // The block's field is cleared at its own width before the record's bytes go in, so no tail of
    // an earlier address is left behind them.
    std::memset(block.ipv6Address, 0, sizeof(block.ipv6Address));
    std::memcpy(block.ipv6Address, record.ipv6Address, sizeof(record.ipv6Address));
    std::memset(block.ipv6Gateway, 0, sizeof(block.ipv6Gateway));
    std::memcpy(block.ipv6Gateway, record.ipv6Gateway, sizeof(record.ipv6Gateway));
    // Only the low 16 bits fit the block: 0x00011F40 becomes 0x1F40, which is 8000.
    block.port = static_cast<uint16_t>(record.port & 0xffff);
    block.ipv6PrefixLength = record.ipv6PrefixLength;
    block.dhcpEnabled = record.dhcpEnabled;
    block.httpPort = record.httpPort;
}

} // namespace

QString quarnText(const char *field, size_t width)
{
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, width)));
}

QString quarnLatin1(const char *field, size_t width)
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, width)));
}

QByteArray quarnBytes(const char *field, size_t width)
{
    return QByteArray(field, static_cast<int>(strnlen(field, width)));
}

QString quarnShown(const QByteArray &bytes)
{
    return QString::fromLatin1(QByteArray::fromStdString(shownText(bytes.toStdString())));
}

QString quarnMacKey(const QUARN_DEVICE_INFO_V40 &record)
{
    return quarnLatin1(record.macAddress);
}

QByteArray quarnMacBytes(const QString &macKey)
{
    const QByteArray bytes = macKey.toLatin1();
    // Converting back exposes a character Latin-1 lacks: U+0100 does not come back as itself, so
    // the key is refused with an empty result.
    return QString::fromLatin1(bytes) == macKey && !bytes.contains('\0') ? bytes : QByteArray();
}

void netParamFromRecord(const QUARN_DEVICE_INFO_V40 &record, QuarnNetParam &block)
{
    copyCommon(record, block);
    block.passThroughValue = record.passThroughValue;
}

void netParamFromRecord(const QUARN_DEVICE_INFO &record, QuarnNetParam &block)
{
    copyCommon(record, block);
}

void netParamToRecord(const QuarnNetParam &block, QUARN_DEVICE_INFO_V40 &record)
{
    std::memcpy(record.ipv4Address, block.ipv4Address, sizeof(record.ipv4Address));
    std::memcpy(record.ipv4SubnetMask, block.ipv4SubnetMask, sizeof(record.ipv4SubnetMask));
    std::memcpy(record.ipv4Gateway, block.ipv4Gateway, sizeof(record.ipv4Gateway));
    // The record's width sets the copy length here, so a wider block field cannot run over the
    // next record field.
    std::memcpy(record.ipv6Address, block.ipv6Address, sizeof(record.ipv6Address));
    std::memcpy(record.ipv6Gateway, block.ipv6Gateway, sizeof(record.ipv6Gateway));
    record.port = block.port;
    record.ipv6PrefixLength = block.ipv6PrefixLength;
    record.dhcpEnabled = block.dhcpEnabled;
    record.httpPort = block.httpPort;
    record.passThroughValue = block.passThroughValue;
}

} // namespace CorvexPlugin
