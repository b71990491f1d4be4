#pragma once

#include <kalui/GenericDS.h>

#include <QString>

namespace CorvexPlugin {

// Reader and writer of "ConfigTool.xml" (worker counts and package servers), built on the stack by
// each user: construct, load, read or write, drop. Getters give their defaults when the load failed.
class ConfigToolSettings
{
public:
    // Remembers the path (for saving) and parses the file.
    bool load(const QString &path);

    // Worker counts: 10 when the element is missing, empty, not a number or 0.
    int getFixUpgradeThread() const;
    int getUpgradeThread() const;
    int getBatchThread() const;
    // Write the count into the existing element and save the file atomically; false when the element
    // is missing or the save fails (the file is then unchanged).
    bool setFixUpgradeThread(int n);
    bool setUpgradeThread(int n);

    // The package server host: "Server" when "Translator" of "Setup.xml" is 1, else "OverseasServer".
    QString getServer() const;
    QString getServerEn() const;

    // Folders of certificate downloads: the maker's client software ("ClientFolder", empty when not set), the
    // client folder used when that one is not the client's ("DefaultClientFolder") and the folder of
    // certificates kept outside the client ("CertificateFolder"). Absolute defaults below the user's data folder.
    QString getClientFolder() const;
    QString getDefaultClientFolder() const;
    QString getCertificateFolder() const;

    // "Thread" of "Setup.xml" when it lies from 1 to 64; 10 otherwise or when the file cannot be read.
    static int getThreadCount();

private:
    QString text(const QString &element) const;
    QString folder(const QString &element, const QString &fallback) const;
    int threadValue(const QString &element) const;
    bool setThreadValue(const QString &element, int n);

    kalui::GenericDS m_document;
    QString m_path;
};

} // namespace CorvexPlugin
