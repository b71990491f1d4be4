/*
 * Builds a firmware code of 88 hex digits from a device's web pages, its SDK configuration and the
 * reflect tables. build() first probes the web pages for the variant, then reads the platform and
 * language, both stored in m_parts, then looks up department and device type by name and joins
 * eleven words. Language lists are fetched only when the device reports language code 1. The
 * reflect tables must be loaded beforehand, as the lookup fails on empty ones.
 */
#include "controller/AddIpc/LegacyFirmwareCode.h"

#include "Common/Device/DeviceInfo.h"
#include "Common/LanguageGroups.h"
#include "Common/Device/DeviceApiRequest.h"
#include "controller/AddIpc/DeviceReflectTable.h"
#include "Common/Device/HttpClient.h"

#include "Ovrin.h"
#include "XmlDocument/XmlDocument.h"

#include "BoundedJson.h"

#include <json/json.h>

#include <cstring>
#include <memory>

namespace CorvexPlugin {

namespace {

// Applies one language value of a device list.
void takeLanguage(const std::string &value, std::set<std::string> &languages, bool &english)
{
    // English is only flagged and "zh" is dropped, so neither makes a list count as multilingual
    // by itself.
    if (value == "en")
        english = true;
    else if (value != "zh")
        languages.insert(value);
}

bool finishLanguages(std::set<std::string> &found, bool english, std::set<std::string> &languages)
{
    // English joins only when another language was found: en, zh, fr gives {en, fr}, while en, zh
    // fails and leaves the output untouched.
    if (found.empty())
        return false;
    if (english)
        found.insert("en");
    languages = found;
    return true;
}

bool findEntry(const DeviceReflectMap &table, const std::string &key, const __DeviceReflectTable *&entry)
{
    const auto it = table.find(key);
    if (it == table.end())
        return false;
    entry = &it->second;
    return true;
}

std::string exactKey(uint32_t platformWord, const std::string &name)
{
    char prefix[16];
    // The padding and lowercase digits matter, as the key is compared as text: 0x1A2B becomes
    // "00001a2b".
    snprintf(prefix, sizeof prefix, "%08x", platformWord);
    return prefix + name;
}

} // namespace

LegacyFirmwareCode::LegacyFirmwareCode(int userId, const DeviceInfo &device, LegacyCodeParts &parts)
    : m_userId(userId)
    , m_device(device)
    , m_parts(parts)
{
}

bool LegacyFirmwareCode::build(QString &code)
{
    // readIdentity() has to run before the lookup, which needs the platform word it stores. A page
    // that is not found does not fail the probe.
    if (!probeWebVariant() || !readIdentity())
        return false;
    uint32_t department = 0;
    uint32_t deviceType = 0;
    if (!lookup(m_device.deviceName.toLocal8Bit().toStdString(), m_parts.platformWord, department, deviceType))
        return false;
    code = assemble(department, m_parts, deviceType);
    return true;
}

QString LegacyFirmwareCode::assemble(uint32_t department, const LegacyCodeParts &parts, uint32_t deviceType)
{
    const uint32_t words[11] = {2u,
                                department,
                                1u,
                                parts.platformWord,
                                uint32_t(parts.languageCode),
                                uint32_t(parts.fixedPartOne),
                                uint32_t(parts.variantCode),
                                uint32_t(parts.fixedPartMinusOne),
                                parts.versionWord,
                                parts.buildWord,
                                deviceType};
    // Each word takes eight digits, zero-padded: 2 becomes "00000002". A negative part wraps in
    // the cast to unsigned, so -1 would become "ffffffff".
    QString code;
    for (uint32_t word : words)
        code += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return code;
}

bool LegacyFirmwareCode::lookup(const std::string &typeName, uint32_t platformWord, uint32_t &department,
                                uint32_t &deviceType)
{
    const std::string::size_type dash = typeName.find('-');
    // Limits how far a name is shortened: at least one character after the first dash stays.
    // "AB-1234X" has a suffix of 5, so up to 4 characters are cut, ending at "AB-1". Without a
    // dash the whole name counts as the suffix.
    const size_t suffixLength = dash == std::string::npos ? typeName.size() : typeName.size() - dash - 1;
    const __DeviceReflectTable *entry = nullptr;

    // Works on the entry found last and sets the outputs only when its operate code is in the
    // list.
    auto accept = [&](const std::initializer_list<const char *> codes) {
        for (const char *operateCode : codes) {
            if (entry->operateCode == operateCode) {
                department = entry->department;
                deviceType = entry->devType;
                return true;
            }
        }
        return false;
    };

    const DeviceReflectMap &exact = DeviceReflectTable::exactTable();
    // The first entry found decides, longest name first. Every shortened name is tried in the
    // exact table before the type name table is consulted.
    if (findEntry(exact, exactKey(platformWord, typeName), entry))
        return accept({"1"});
    for (size_t i = 1; i < suffixLength; ++i) {
        if (findEntry(exact, exactKey(platformWord, typeName.substr(0, typeName.size() - i)), entry))
            return accept({"1"});
    }
    const DeviceReflectMap &names = DeviceReflectTable::typeNameTable();
    // An entry with another operate code ends the lookup with false; shorter names are then not
    // tried.
    if (findEntry(names, typeName, entry))
        return accept({"2", "3", ""});
    for (size_t i = 1; i < suffixLength; ++i) {
        if (findEntry(names, typeName.substr(0, typeName.size() - i), entry))
            return accept({"2", "3", ""});
    }
    return false;
}

int LegacyFirmwareCode::languageGroupCode(const std::set<std::string> &languages)
{
    QSet<QByteArray> set;
    for (const std::string &language : languages)
        set.insert(QByteArray::fromStdString(language));
    const int code = CorvexPlugin::languageGroupCode(set);
    // A negative result, for a set without a group, becomes 0, which matchLanguageGroup() takes as
    // no match.
    return code < 0 ? 0 : code;
}

bool LegacyFirmwareCode::parseXmlLanguages(const QByteArray &body, std::set<std::string> &languages)
{
    XmlDocument document;
    document.setDocument(body.constData(), size_t(body.size()));
    if (!document.findElement("Languages", true) || !document.enterElement())
        return false;
    std::set<std::string> found;
    bool english = false;
    while (document.findElement("Language", false)) {
        const bool hasValue = document.findChildElement("value", true);
        takeLanguage(hasValue ? document.childElementText() : std::string(), found, english);
    }
    return finishLanguages(found, english, languages);
}

bool LegacyFirmwareCode::parseJsonLanguages(const QByteArray &body, std::set<std::string> &languages)
{
    // The opening brace must lie within the first 32 bytes: "var x = {" has it at index 8 and
    // parsing starts there.
    const int start = body.left(32).indexOf('{');
    if (start < 0)
        return false;
    const QByteArray text = body.mid(start);
    // The list is the first value of a page that may wrap it in script ("var x = {...};"); nothing is written.
    BoundedJson::Limits firstValue;
    firstValue.wholeDocument = false;
    Json::Value root;
    if (!BoundedJson::parse(text.constData(), text.constData() + text.size(), root, nullptr, firstValue)
        || !root.isObject() || !root.isMember("Languages") || !root["Languages"].isArray())
        return false;
    std::set<std::string> found;
    bool english = false;
    for (const Json::Value &element : root["Languages"]) {
        // Elements that are no objects, or whose value is missing or not a string, are skipped
        // without failing the list.
        if (element.isObject() && element["value"].isString())
            takeLanguage(element["value"].asString(), found, english);
    }
    return finishLanguages(found, english, languages);
}

QString LegacyFirmwareCode::url(const char *path) const
{
    // A colon marks an IPv6 address, which a URL needs in brackets to tell its colons from the one
    // before the port.
    const bool ipv6 = m_device.ip.contains(QLatin1Char(':'));
    const QString host = ipv6 ? QStringLiteral("[%1]").arg(m_device.ip) : m_device.ip;
    return QStringLiteral("http://%1:%2%3").arg(host).arg(m_device.httpPort).arg(QLatin1String(path));
}

bool LegacyFirmwareCode::probeWebVariant()
{
    HttpClient client(HttpTimeoutMs);
    if (!client.isValid())
        return false;
    QByteArray body;
    uint32_t status = 0;
    // A first page with status 200 gives variant 2 if its bytes hold one of the names, else 1.
    // With another status the second page is tried. If the first request itself fails, the second
    // is skipped and the variant keeps its earlier value.
    if (client.get(url("/codebase/WebComponents.exe"), body, status)) {
        if (status == 200) {
            const bool branded = body.contains("NORVALE") || body.contains("Norvale") || body.contains("norvale");
            m_parts.variantCode = branded ? 2 : 1;
        } else if (client.get(url("/codebase/DravoWebComponents.exe"), body, status) && status == 200) {
            m_parts.variantCode = 2;
        }
    }
    const auto &names = DeviceReflectTable::typeNameTable();
    const auto it = names.find(m_device.deviceName.toLocal8Bit().toStdString());
    // Uses the full type name only, without the shortening that lookup() does.
    if (m_parts.variantCode == 2 && it != names.end() && it->second.operateCode == "3")
        probeGb28181();
    return true;
}

void LegacyFirmwareCode::probeGb28181()
{
    DeviceApiOptions options;
    options.replyBufferSize = CapabilitiesBufferSize;
    const DeviceApiReply reply = DeviceApiRequest::send(m_userId, "GET /ORDAL/System/Network/capabilities", {},
                                                        options);
    // A failed request or an absent capability leaves the variant at 2.
    if (reply.ok() && parseGb28181Capability(reply.document))
        m_parts.variantCode = 4;
}

bool LegacyFirmwareCode::parseGb28181Capability(const QByteArray &reply)
{
    XmlDocument document;
    document.setDocument(reply.constData(), size_t(reply.size()));
    // Walks down one level at a time; && stops at the first element not found, which gives false.
    return document.findElement("NetworkCap", true) && document.enterElement()
        && document.findElement("GB28181Cap", true) && document.enterElement()
        && document.findElement("isSupportGB28181Service", true) && document.elementText() == "true";
}

bool LegacyFirmwareCode::readIdentity()
{
    uint32_t returned = 0;
    // These classes carry platform and language in an identity text; all others use the platform
    // info structure below.
    if (m_parts.classWord >= 151 && m_parts.classWord <= 200) {
        OVRIN_LEGACY_IDENTITY identity;
        memset(&identity, 0, sizeof identity);
        if (!OVRIN_GetDVRConfig(m_userId, OVRIN_GET_LEGACY_IDENTITY, 0, &identity, sizeof identity, &returned))
            return false;
        // One byte longer than the field, which may be filled to its end without a NUL.
        char text[sizeof identity.identityText + 1];
        memcpy(text, identity.identityText, sizeof identity.identityText);
        text[sizeof identity.identityText] = '\0';
        const QByteArray identityText(text);
        // Three characters read as a decimal number; a short text or non-digits give 0.
        auto field = [&](int offset) { return identityText.mid(offset, 3).toUInt(); };
        const uint32_t a = field(0), b = field(9), c = field(12), d = field(15);
        // Values up to 999 fit in 10 bits, so the parts cannot overlap: 5, 2 and 7 give
        // 0x00500807.
        m_parts.platformWord = a << 20 | b << 10 | c;
        // A zero field keeps the language code set earlier.
        if (d != 0)
            m_parts.languageCode = int(d);
        // A list found here sets code 3, which stays, as no group matching follows in this branch.
        if (m_parts.languageCode == 1)
            probeLanguages();
        return true;
    }
    OVRIN_PLATFORM_INFO info;
    memset(&info, 0, sizeof info);
    if (!OVRIN_GetDVRConfig(m_userId, OVRIN_GET_PLATFORM_INFO, 0, &info, sizeof info, &returned))
        return false;
    m_parts.platformWord = info.platformWord;
    m_parts.languageCode = int(info.languageKind);
    if (m_parts.languageCode == 1)
        probeLanguages();
    // Must come after the probe, which can turn 1 into 3. A device that reports 3 itself arrives
    // here without a list being fetched.
    if (m_parts.languageCode == 3)
        matchLanguageGroup();
    return true;
}

void LegacyFirmwareCode::probeLanguages()
{
    // The JSON list is requested only if the XML one is missing or unusable; if both fail, the
    // code stays 1.
    if (!probeLanguageList("/doc/xml/Languages.xml", false))
        probeLanguageList("/doc/i18n/Languages.json", true);
}

bool LegacyFirmwareCode::probeLanguageList(const char *path, bool json)
{
    HttpClient client(HttpTimeoutMs);
    QByteArray body;
    uint32_t status = 0;
    if (!client.isValid() || !client.get(url(path), body, status) || status != 200)
        return false;
    // The parsers write only on success, so after a failed parse the set is empty rather than
    // holding old languages.
    m_parts.deviceLanguages.clear();
    const bool ok = json ? parseJsonLanguages(body, m_parts.deviceLanguages)
                         : parseXmlLanguages(body, m_parts.deviceLanguages);
    if (ok)
        m_parts.languageCode = 3;
    return ok;
}

void LegacyFirmwareCode::matchLanguageGroup()
{
    const auto &names = DeviceReflectTable::typeNameTable();
    const auto it = names.find(m_device.deviceName.toLocal8Bit().toStdString());
    // Only types with operate code "2" use group codes; the others keep 3.
    if (it == names.end() || it->second.operateCode != "2")
        return;
    const int code = languageGroupCode(m_parts.deviceLanguages);
    if (code != 0)
        m_parts.languageCode = code;
}

} // namespace CorvexPlugin
