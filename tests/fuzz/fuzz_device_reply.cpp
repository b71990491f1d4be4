// Device replies as the plug-in takes them: the reply buffer the SDK filled (with the count the device
// announced, which may say more or less than the buffer holds), then the firmware-code list, the language
// lists (read from their first value: text after it changes nothing) and the network capabilities read from the
// document; and the reply as a JSON device document, which is read only whole: white space, NULs and comments may
// follow it, anything else after those makes it a bad reply; a UTF-8 byte-order mark before it changes nothing. One
// taken to be written back is taken to be read too, and the task's writer gives it back as it was read, every number
// in the reply's own text, unless the text it writes is past the reader's bound; with a number added, that one is
// written in our own form and the others still as the reply spelled them. One with a number spelled without a digit
// is not taken to be written back.
#include "FuzzCheck.h"
#include "QuietLog.h"

#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceResult.h"
#include "controller/AddIpc/DeviceAddTask.h"
#include "controller/AddIpc/LegacyFirmwareCode.h"

#include "BoundedJson.h"

#include <QByteArray>

#include <json/json.h>

#include <set>
#include <string>

using namespace CorvexPlugin;

namespace {

// Whether each number of `read` (from `text`) is spelled in `written` (the text `again` was read from) as in `text`.
// The trees are the same but for numbers of `read` whose place is null (an added one).
bool spelledAsRead(const Json::Value &read, const char *text, const Json::Value &again, const char *written)
{
    if (read.isObject() || read.isArray()) {
        for (auto member = read.begin(); member != read.end(); ++member) {
            const Json::Value &other = read.isObject() ? again[member.name()] : again[member.index()];
            if (!spelledAsRead(*member, text, other, written))
                return false;
        }
        return true;
    }
    if (!read.isNumeric() || read.getOffsetLimit() == 0)
        return true;
    return std::string(text + read.getOffsetStart(), text + read.getOffsetLimit())
        == std::string(written + again.getOffsetStart(), written + again.getOffsetLimit());
}

// Whether every number of `read` is spelled with a digit in `text`, the text it was read from: "-" alone is no JSON
// number, and is never taken to be written back.
bool numbersHaveDigits(const Json::Value &read, const char *text)
{
    if (read.isObject() || read.isArray()) {
        for (const Json::Value &member : read) {
            if (!numbersHaveDigits(member, text))
                return false;
        }
        return true;
    }
    if (!read.isNumeric())
        return true;
    const std::string spelled(text + read.getOffsetStart(), text + read.getOffsetLimit());
    return spelled.find_first_of("0123456789") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietDebugLog();
    const QByteArray buffer(reinterpret_cast<const char *>(data), int(size));
    for (const uint32_t returned : {uint32_t(size), uint32_t(size / 2), uint32_t(0xFFFFFFFFu)}) {
        const DeviceApiReply reply = DeviceApiRequest::takeReply(buffer, returned);
        FUZZ_CHECK(uint32_t(reply.document.size()) <= std::min<uint32_t>(returned, uint32_t(size)));
        FUZZ_CHECK(!reply.document.contains('\0'));
        FUZZ_CHECK(reply.ok());
    }

    const QByteArray document = DeviceApiRequest::takeReply(buffer, uint32_t(size)).document;
    QString code;
    if (DeviceAddTask::parseFirmwareCode(document, code))
        FUZZ_CHECK(code.size() <= document.size());
    LegacyFirmwareCode::parseGb28181Capability(document);
    for (const bool json : {false, true}) {
        std::set<std::string> languages;
        const bool found = json ? LegacyFirmwareCode::parseJsonLanguages(document, languages)
                                : LegacyFirmwareCode::parseXmlLanguages(document, languages);
        if (found)
            FUZZ_CHECK(!languages.empty());
        LegacyFirmwareCode::languageGroupCode(languages);
        if (json && found) {
            std::set<std::string> again;
            FUZZ_CHECK(LegacyFirmwareCode::parseJsonLanguages(document + ";\n[[}", again));
            FUZZ_CHECK(again == languages);
        }
    }

    Json::Value json;
    const int read = DeviceDocument::readJson(buffer, json, true);
    // A document that reads but would not go back as the device wrote it is kept apart from an unreadable one.
    FUZZ_CHECK(read == CodeSuccess || read == CodeBadReply || read == CodeDocumentNotKept);
    FUZZ_CHECK(read == CodeSuccess ? buffer.isEmpty() || json.isObject() || json.isArray() : json.isNull());
    if (read == CodeSuccess && !buffer.isEmpty()) {
        Json::Value again;
        // What may surround a document changes nothing, unless it takes the reply past the reader's bound: then the
        // reply is refused for its size alone.
        const auto readsTheSame = [&json, &again](const QByteArray &reply) {
            const int code = DeviceDocument::readJson(reply, again);
            if (size_t(reply.size()) > BoundedJson::Limits().maxBytes)
                return code == CodeBadReply;
            return code == CodeSuccess && again == json;
        };
        FUZZ_CHECK(readsTheSame(buffer + QByteArray("\r\n\0 \0", 5)));
        FUZZ_CHECK(readsTheSame(buffer + QByteArray("\0 /* c */\0", 10)));
        const QByteArray mark = "\xEF\xBB\xBF";
        if (!buffer.startsWith(mark))
            FUZZ_CHECK(readsTheSame(mark + buffer));
        for (const char *after : {"\n}", "\n0", "\n\"x\""}) {
            FUZZ_CHECK(DeviceDocument::readJson(buffer + after, again) == CodeBadReply);
            FUZZ_CHECK(DeviceDocument::readJson(buffer + QByteArray(1, '\0') + after, again) == CodeBadReply);
        }
        FUZZ_CHECK(DeviceDocument::readJson(buffer, again) == CodeSuccess);
        FUZZ_CHECK(again == json);
        // Written back, a reply near the bound may grow past it (three-byte UTF-8 as six-byte escapes): the reader
        // refuses that text for its size alone, as it is meant to.
        const char *const text = buffer.constData() + (buffer.startsWith(mark) ? mark.size() : 0);
        FUZZ_CHECK(numbersHaveDigits(json, text));
        Json::Value edited = json;
        if (edited.isObject())
            edited["m"] = 0.1;
        else
            edited.append(0.1);
        for (const Json::Value *document : {&json, &edited}) {
            const QByteArray body = DeviceDocument::writeJson(*document, buffer);
            const int readBack = DeviceDocument::readJson(body, again, true);
            if (size_t(body.size()) > BoundedJson::Limits().maxBytes) {
                FUZZ_CHECK(readBack == CodeBadReply);
                continue;
            }
            FUZZ_CHECK(readBack == CodeSuccess);
            FUZZ_CHECK(again == *document);
            FUZZ_CHECK(spelledAsRead(*document, text, again, body.constData()));
            if (document == &edited) {
                const Json::Value &written = again;
                const Json::Value &added = edited.isObject() ? written["m"] : written[edited.size() - 1];
                FUZZ_CHECK(
                    std::string(body.constData() + added.getOffsetStart(), body.constData() + added.getOffsetLimit())
                    == "0.1");
            }
            // Held to a request limit the laid-out body is over: on one line the same document, spelled as read and
            // keeping its comments' meaning, or refused with nothing to send.
            QByteArray oneLine;
            QString over;
            if (DeviceDocument::writeJson(*document, buffer, body.size() - 1, oneLine, &over) == CodeSuccess) {
                FUZZ_CHECK(oneLine.size() < body.size());
                FUZZ_CHECK(DeviceDocument::readJson(oneLine, again, true) == CodeSuccess);
                FUZZ_CHECK(again == *document);
                FUZZ_CHECK(spelledAsRead(*document, text, again, oneLine.constData()));
            } else {
                FUZZ_CHECK(oneLine.isEmpty() && !over.isEmpty());
            }
        }
    }
    return 0;
}
