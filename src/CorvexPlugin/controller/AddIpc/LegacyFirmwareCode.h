#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <set>
#include <string>

namespace CorvexPlugin {

struct DeviceInfo;

// Parts of a firmware code that older firmware exposes; the add task holds them and the legacy path
// fills them in.
struct LegacyCodeParts
{
    std::set<std::string> deviceLanguages;
    int languageCode = 0;
    int fixedPartOne = 1;
    int variantCode = 2;
    int fixedPartMinusOne = -1;
    int classWord = -1;
    uint32_t platformWord = 0;
    uint32_t versionWord = 0;
    uint32_t buildWord = 0;
};

// Builds the 88-character firmware code of a device that cannot report its own: web variant by HTTP
// probes, platform word and language from legacy identity records, department and device type from the
// reflect tables. Runs on the add task's thread with its open login; every failure is silent.
class LegacyFirmwareCode
{
public:
    static constexpr int HttpTimeoutMs = 5000;
    static constexpr int CapabilitiesBufferSize = 128 * 1024;

    LegacyFirmwareCode(int userId, const DeviceInfo &device, LegacyCodeParts &parts);

    // True with `code` set when a code could be built.
    bool build(QString &code);

    // Eleven words as "%08x" each.
    static QString assemble(uint32_t department, const LegacyCodeParts &parts, uint32_t deviceType);
    // Exact table by platform word and type name, then the type-name table, each also with the type name
    // cut shorter from its end (not into the part before its first "-").
    static bool lookup(const std::string &typeName, uint32_t platformWord, uint32_t &department, uint32_t &deviceType);
    // 4 plus the position of the language group with exactly these members; 0 when none matches.
    static int languageGroupCode(const std::set<std::string> &languages);
    // Language lists of the device's web service; false when they name no language besides zh.
    static bool parseXmlLanguages(const QByteArray &body, std::set<std::string> &languages);
    static bool parseJsonLanguages(const QByteArray &body, std::set<std::string> &languages);
    // Whether a network capabilities reply offers the GB28181 service.
    static bool parseGb28181Capability(const QByteArray &reply);

private:
    bool probeWebVariant();
    void probeGb28181();
    bool readIdentity();
    void probeLanguages();
    bool probeLanguageList(const char *path, bool json);
    void matchLanguageGroup();
    QString url(const char *path) const;

    int m_userId;
    const DeviceInfo &m_device;
    LegacyCodeParts &m_parts;
};

} // namespace CorvexPlugin
