/*
 * Downloads firmware packages on a thread pool and hands out one upgrade task per device, with
 * devices of the same firmware code sharing a download. The server, device list and folder are set
 * first; takeTasks then builds the tasks and starts the downloads. Workers never emit signals
 * directly: report queues each emission to this object's thread. A run number, raised by takeTasks
 * and stop, lets emissions from an earlier run be dropped there.
 */
#include "DownLoadUpgradeMode.h"

#include "EngineSettings.h"
#include "PackageDownload.h"
#include "UpgradeTask.h"

#include <QDir>
#include <QElapsedTimer>
#include <QUrl>

namespace Rolvane {

DownLoadUpgradeMode::DownLoadUpgradeMode(QObject *parent)
    : UpgradeMode(parent)
{
    registerDownloadInfo();
    // Read once here, so a later change of the setting does not affect this object.
    m_pool.setMaxThreadCount(EngineSettings::get().downloadThreads);
}

DownLoadUpgradeMode::~DownLoadUpgradeMode()
{
    stop();
    // Workers use this object to report, so it must outlive them. Cancelling first lets them end
    // early.
    m_pool.waitForDone();
}

void DownLoadUpgradeMode::setPackageServerAdd(const QString &host)
{
    m_server = host;
}

void DownLoadUpgradeMode::setDeviceInfo(const QVector<DownLoadUpgradeInfo> &devices, const QString &path)
{
    m_devices = devices;
    m_folder = path;
}

// The name comes from a URL, so only letters, digits, dots, hyphens and underscores are kept and
// leading dots are removed: "..fw (2).dav" becomes "fw2.dav". With nothing left, or more than 120
// characters, the name is built from the firmware code.
QString DownLoadUpgradeMode::targetFile(const QString &url, const QString &code) const
{
    QString name = QUrl(url).fileName();
    QString safe;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_'))
            safe.append(c);
    }
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    if (safe.isEmpty() || safe.size() > 120) {
        QString codeName;
        for (const QChar c : code) {
            if (c.isLetterOrNumber())
                codeName.append(c);
        }
        safe = codeName.left(100) + QStringLiteral(".dav");
    }
    return QDir(m_folder).filePath(safe);
}

QVector<UpgradeTask *> DownLoadUpgradeMode::takeTasks()
{
    ++m_run;
    QDir().mkpath(m_folder);
    QMap<QString, std::shared_ptr<PackageDownload>> byCode;
    QVector<UpgradeTask *> tasks;
    for (const DownLoadUpgradeInfo &device : qAsConst(m_devices)) {
        // Indexing inserts an empty pointer for a new code, and the reference lets the block below
        // fill it. Devices with codes A, A and B give three tasks but two downloads, and the first
        // device of a code supplies the URL and version.
        std::shared_ptr<PackageDownload> &download = byCode[device.firmwareCode];
        if (!download) {
            DownloadInfo info;
            info.url = device.packageUrl;
            info.version = device.newVersion;
            info.code = device.firmwareCode;
            info.filePath = targetFile(device.packageUrl, device.firmwareCode);
            download = std::make_shared<PackageDownload>(info);
        }
        tasks.append(new UpgradeTask(orderOf(device), download, nullptr));
    }
    // The list is used up here, so another call gives no tasks until setDeviceInfo is called
    // again.
    m_devices.clear();
    for (const auto &download : qAsConst(byCode)) {
        m_downloads.append(download);
        startDownload(download);
    }
    return tasks;
}

void DownLoadUpgradeMode::startDownload(const std::shared_ptr<PackageDownload> &download)
{
    // Copied before the worker starts, so its reports stay tied to this run even if m_run changes.
    // The lambda's own shared pointer keeps the download alive after stop clears the list.
    const quint64 run = m_run;
    m_pool.start([this, run, download] {
        const DownloadInfo info = download->info();
        QElapsedTimer sinceReport;
        sinceReport.start();
        const int error = download->run([&](qint64 received, qint64 total) {
            // At most about ten reports a second, and always the last one.
            if (sinceReport.elapsed() < 100 && received != total)
                return;
            sinceReport.restart();
            report(run, [=] { emit signalDownloadProgress(info.url, info.filePath, info, received, total); });
        });
        if (error == 0)
            report(run, [=] { emit signalDownloadSuccess(info.url, info.filePath, info); });
        else
            report(run, [=] { emit signalDownloadError(info.url, info.filePath, info, error); });
        // Runs on the worker for every outcome and, unlike the signals, does not depend on the run
        // number.
        download->end(error);
    });
}

void DownLoadUpgradeMode::report(quint64 run, const std::function<void()> &emitter)
{
    QMetaObject::invokeMethod(
        this,
        [this, run, emitter] {
            // Checked on delivery, not on posting: an emission queued in run 3 is dropped if stop
            // has raised the number to 4 meanwhile.
            if (run == m_run)
                emitter();
        },
        Qt::QueuedConnection);
}

// Cancels without waiting; only the destructor waits for the workers. Raising the run number also
// silences reports that are already queued.
void DownLoadUpgradeMode::stop()
{
    ++m_run;
    for (const auto &download : qAsConst(m_downloads))
        download->cancel();
    m_downloads.clear();
}

} // namespace Rolvane
