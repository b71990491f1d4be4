#pragma once

#include "Common/Device/DocumentRefusal.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace CorvexPlugin {

// How a device-API request answered over HTTP came out.
class HttpReplyStatus
{
public:
    // 0 when the device did not refuse: a 2xx status and no ResponseStatus with a status other than 1. Otherwise
    // 8003 for 401, CodeBadReply for a reply the bounded XML reader refuses, 30000 + the status of a ResponseStatus
    // document, or `fallback`. The reader's reason for a refused reply goes to `reason` when given.
    static int refusal(uint32_t httpStatus, const QByteArray &reply, int fallback, QString *reason = nullptr);
    // The same for the reply to `request` ("PUT /ORDAL/..."): one the bounded reader refuses sets `refused` and is
    // CodeBadReply for a read, CodeSentReplyUnread for a write that went out (`sentWrite`), as DeviceXml::replyOutcome.
    static int replyOutcome(uint32_t httpStatus, const QByteArray &reply, int fallback, const QString &request,
                            bool sentWrite, DocumentRefusal &refused);
    // Whether the reply confirms the request: a ResponseStatus with status 1 or a statusString (its text or its
    // Value child) of "OK" in any letter case, or a plain reply reading "OK"; never a reply the bounded reader refuses.
    static bool confirmsOk(const QByteArray &reply);
};

} // namespace CorvexPlugin
