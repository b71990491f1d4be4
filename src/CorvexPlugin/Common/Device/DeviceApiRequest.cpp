/*
 * Sends one device-API request through the SDK's XML configuration call and turns the filled
 * buffers into a DeviceApiReply. send() checks the options, lends local buffers to the SDK for the
 * duration of the call, and passes a successful reply to takeReply().
 */
#include "Common/Device/DeviceApiRequest.h"

#include "Ovrin.h"

#include <cstring>

namespace CorvexPlugin {

namespace {

// The document up to its terminating zero, at most `returned` bytes.
QByteArray documentOf(const QByteArray &buffer, uint32_t returned)
{
    // The device's count is capped first: 40000 returned into a 30720-byte buffer reads 30720
    // bytes, which also keeps the cast to int in range.
    QByteArray document = buffer.left(int(qMin<uint32_t>(returned, uint32_t(buffer.size()))));
    const int nul = document.indexOf('\0');
    if (nul >= 0)
        document.truncate(nul);
    return document;
}

} // namespace

DeviceApiReply DeviceApiRequest::send(int userId, const QByteArray &requestLine, const QByteArray &body,
                                      const DeviceApiOptions &options)
{
    DeviceApiReply result;
    if (requestLine.isEmpty() || options.replyBufferSize <= 0 || options.statusBufferSize < 0
        || options.receiveTimeoutMs < 0) {
        result.error = OVRIN_ERROR_PARAMETER;
        return result;
    }
    QByteArray line = requestLine;
    if (!line.endsWith("\r\n"))
        line += "\r\n";
    // Local copies give the SDK writable memory through data() without touching the caller's
    // arrays.
    QByteArray input = body;
    QByteArray reply(options.replyBufferSize, '\0');
    QByteArray status(options.statusBufferSize, '\0');

    OVRIN_XML_CONFIG_INPUT in;
    memset(&in, 0, sizeof in);
    in.size = sizeof in;
    in.requestUrl = line.data();
    in.requestUrlLength = uint32_t(line.size());
    in.inBuffer = input.isEmpty() ? nullptr : input.data();
    in.inBufferSize = uint32_t(input.size());
    in.receiveTimeout = uint32_t(options.receiveTimeoutMs);

    OVRIN_XML_CONFIG_OUTPUT out;
    memset(&out, 0, sizeof out);
    out.size = sizeof out;
    out.outBuffer = reply.data();
    out.outBufferSize = uint32_t(reply.size());
    out.statusBuffer = status.isEmpty() ? nullptr : status.data();
    out.statusBufferSize = uint32_t(status.size());

    if (!OVRIN_STDXMLConfig(userId, &in, &out)) {
        result.error = OVRIN_GetLastError();
        // No returned length is read for the status, so the whole buffer is searched; its zero
        // fill ends a shorter text.
        result.status = documentOf(status, uint32_t(status.size()));
        return result;
    }
    return takeReply(reply, out.returnedXmlSize);
}

DeviceApiReply DeviceApiRequest::takeReply(const QByteArray &buffer, uint32_t returned)
{
    DeviceApiReply result;
    result.document = documentOf(buffer, returned);
    return result;
}

} // namespace CorvexPlugin
