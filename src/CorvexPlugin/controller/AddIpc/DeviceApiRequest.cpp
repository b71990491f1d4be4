/*
 * Sends one request line over an existing SDK login and hands back the reply as a byte array
 * trimmed to its content. On failure it returns false and leaves the caller's reply untouched.
 */
#include "controller/AddIpc/DeviceApiRequest.h"

#include "Ovrin.h"

#include <cstring>

namespace CorvexPlugin {

bool DeviceApiRequest::get(int userId, const char *requestLine, QByteArray &reply)
{
    char line[256];
    memset(line, 0, sizeof line);
    // Copies at most 255 bytes, so the zeroed last byte always terminates the line; a longer
    // request is cut.
    strncpy(line, requestLine, sizeof line - 1);
    QByteArray buffer(ReplyBufferSize, '\0');

    OVRIN_XML_CONFIG_INPUT input;
    memset(&input, 0, sizeof input);
    input.size = sizeof input;
    input.requestUrl = line;
    input.requestUrlLength = uint32_t(strlen(line));
    input.receiveTimeout = ReceiveTimeoutMs;

    OVRIN_XML_CONFIG_OUTPUT output;
    memset(&output, 0, sizeof output);
    output.size = sizeof output;
    output.outBuffer = buffer.data();
    output.outBufferSize = uint32_t(buffer.size());

    if (!OVRIN_STDXMLConfig(userId, &input, &output))
        return false;
    // The reported size is capped at the buffer, and the text then ends at its first zero byte.
    const int length = int(qMin<uint32_t>(output.returnedXmlSize, uint32_t(buffer.size())));
    reply = buffer.left(length);
    const int nul = reply.indexOf('\0');
    if (nul >= 0)
        reply.truncate(nul);
    return true;
}

} // namespace CorvexPlugin
