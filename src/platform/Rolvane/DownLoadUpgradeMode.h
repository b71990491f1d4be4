#pragma once

#include "DownloadInfo.h"
#include "UpgradeMode.h"

#include <QMap>
#include <QString>
#include <QThreadPool>

#include <memory>

namespace Rolvane {

class PackageDownload;

// Upgrades devices from online packages: one download per firmware code into the chosen folder (HTTPS with
// certificate verification), then every device of that code is upgraded from it. A failed download is reported
// once through signalDownloadError and its devices end without a report of their own.
class ROLVANE_EXPORT DownLoadUpgradeMode : public UpgradeMode
{
    Q_OBJECT

public:
    struct DownLoadUpgradeInfo
    {
        int id = -1;
        QString ip;
        int port = 8000;
        QString userName;
        QString password;
        QString firmwareCode;
        bool reboot = false;
        int restoreType = 0;
        QString spare;
        QString newVersion;
        QString packageUrl;
        int rowIndex = -1;
    };

    explicit DownLoadUpgradeMode(QObject *parent = nullptr);
    ~DownLoadUpgradeMode() override;

    // The package server host; the devices' records carry the full package address, so this names only where
    // the packages were found.
    void setPackageServerAdd(const QString &host);
    QString packageServerAdd() const { return m_server; }
    void setDeviceInfo(const QVector<DownLoadUpgradeInfo> &devices, const QString &path);

signals:
    // The two texts: the package address and the file it is written to.
    void signalDownloadProgress(const QString &url, const QString &filePath, const DownloadInfo &info, qint64 received,
                                qint64 total);
    void signalDownloadError(const QString &url, const QString &filePath, const DownloadInfo &info, int error);
    void signalDownloadSuccess(const QString &url, const QString &filePath, const DownloadInfo &info);

protected:
    QVector<UpgradeTask *> takeTasks() override;
    void stop() override;

private:
    // The file a package is written to: its address's last segment, reduced to safe characters, in the folder.
    QString targetFile(const QString &url, const QString &code) const;
    void startDownload(const std::shared_ptr<PackageDownload> &download);
    // Called on the mode's thread; drops reports of a stopped run.
    void report(quint64 run, const std::function<void()> &emitter);

    QString m_server;
    QString m_folder;
    QVector<DownLoadUpgradeInfo> m_devices;
    QThreadPool m_pool;
    QVector<std::shared_ptr<PackageDownload>> m_downloads;
    quint64 m_run = 0;
};

} // namespace Rolvane
