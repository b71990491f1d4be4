#pragma once

#include "UpgradeGlobal.h"

#include <string>

namespace upgrade {

// Which program asks the update server.
struct tagAppProperty
{
    int language = 0;    // 0 English, 1 Chinese
    int versionType = 0; // the edition
    std::string appName; // e.g. "corvex"
    std::string version; // dotted digits of the running version
};

// The self-update client. It asks the configured update server over HTTPS (certificate verified) whether a
// newer version exists and can fetch that version's package into the user's download folder. It never
// installs or runs what it fetched. Every exchange is bounded: an unreachable server means "no update"
// after a few seconds.
class UPGRADE_EXPORT Upgrade
{
public:
    Upgrade();
    ~Upgrade();
    Upgrade(const Upgrade &) = delete;
    Upgrade &operator=(const Upgrade &) = delete;

    // A host ("updates.example:8443"), or a base address starting with "https://". Empty: no server.
    void setServerAddr(const std::string &address);
    std::string serverAddr() const { return m_server; }
    // A CA bundle to verify the server with instead of the system's (a private update server).
    void setCaFile(const std::string &path) { m_caFile = path; }
    // Bounds of the check exchange in milliseconds.
    void setTimeouts(long connectMs, long totalMs);

    // True when the server offers a version newer than property.version; info then holds that version.
    bool checkUpdate(std::string &info, const tagAppProperty &property);
    // Whether the last check got a readable answer from the server: false when no server is set, the server
    // could not be reached or its reply made no sense, so a "no update" from checkUpdate proves nothing.
    bool lastCheckAnswered() const { return m_answered; }
    // Fetches the package of the version found by the last successful check into the download folder
    // (a temporary name first, renamed when complete). False when there is nothing to fetch or it failed.
    bool dowmloadPackage();
    std::string downloadedFile() const { return m_downloadedFile; }

    // The URL of the check request for a property (exposed for tests).
    std::string checkUrl(const tagAppProperty &property) const;
    // True when a is a newer dotted version than b.
    static bool isNewer(const std::string &a, const std::string &b);

private:
    std::string baseUrl() const;

    std::string m_server;
    std::string m_caFile;
    long m_connectMs = 3000;
    long m_totalMs = 5000;
    bool m_answered = false;
    std::string m_newVersion;
    std::string m_packageUrl;
    std::string m_downloadedFile;
};

} // namespace upgrade
