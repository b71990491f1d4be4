#pragma once

#include <QByteArray>

namespace CorvexPlugin {

// The reply to a read of a device document that is to be patched and written back. A reply that holds something
// but is not a whole document (plain text, the other format, a document cut short) says nothing of what the device
// holds: anything written after it would replace the device's settings with a made-up document. Every task that
// rewrites a device document asks here before it patches.
class DeviceDocument
{
public:
    enum class Format { Xml, Json, XmlOrJson };

    // CodeBadReply for a reply with content that cannot be read whole in the format; 0 for a readable document and
    // for an empty reply, which each task takes on its own path.
    static int readError(const QByteArray &reply, Format format);
};

} // namespace CorvexPlugin
