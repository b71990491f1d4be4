/*
 * Takes one device through its upgrade on a worker thread: get the package, log in, write it, then
 * reboot and restore as the order asks. execute() drives the steps and ends with signalSucceeded,
 * one signalFailed, or silence when it was stopped or its download did not arrive. stop() only
 * raises a flag, which the waits and some points between SDK calls look at. Each way out of
 * execute() must leave no session open, so the exits after a login go through logout().
 */
#include "UpgradeTask.h"

#include "EngineSettings.h"
#include "PackageDownload.h"
#include "RegularQFile.h"

#include <Ovrin.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstring>
#include <limits>

namespace Rolvane {

namespace {

// The write takes the first 90 percent; reboot and restore the rest.
const int cWriteShare = 90;

// Fills versionWord only for a regular file with a complete header and the expected magic;
// otherwise execute() leaves out the version check.
bool readImageVersion(const QString &path, uint32_t &versionWord)
{
    QFile file;
    OVRIN_FIRMWARE_HEADER header;
    if (FileGuard::RegularQFile::open(file, path, std::numeric_limits<qint64>::max()) != FileGuard::FileCheck::Ok
        || file.read(reinterpret_cast<char *>(&header), sizeof(header)) != static_cast<qint64>(sizeof(header))
        || std::memcmp(header.magic, OVRIN_FIRMWARE_MAGIC, sizeof(OVRIN_FIRMWARE_MAGIC)) != 0)
        return false;
    versionWord = header.versionWord;
    return true;
}

} // namespace

UpgradeTask::UpgradeTask(const DeviceOrder &order, std::shared_ptr<PackageDownload> download, LocalLookup lookup)
    : m_order(order)
    , m_download(std::move(download))
    , m_lookup(std::move(lookup))
{
}

UpgradeTask::~UpgradeTask() = default;

void UpgradeTask::stop()
{
    m_stop = true;
}

bool UpgradeTask::pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_stop && timer.elapsed() < ms)
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(50, ms - timer.elapsed())));
    return !m_stop;
}

void UpgradeTask::fail(int step, int code)
{
    if (!m_stop)
        emit signalFailed(step, code);
}

int UpgradeTask::login()
{
    OVRIN_USER_LOGIN_INFO info;
    std::memset(&info, 0, sizeof(info));
    const QByteArray ip = m_order.ip.toUtf8();
    const QByteArray user = m_order.userName.toUtf8();
    const QByteArray password = m_order.password.toUtf8();
    // Equal length is refused too: the zeroed last byte must stay as the terminator, so a 16-byte
    // field would take 15 bytes.
    if (ip.size() >= static_cast<int>(sizeof(info.deviceAddress))
        || user.size() >= static_cast<int>(sizeof(info.userName))
        || password.size() >= static_cast<int>(sizeof(info.password)))
        return -1;
    std::memcpy(info.deviceAddress, ip.constData(), static_cast<size_t>(ip.size()));
    std::memcpy(info.userName, user.constData(), static_cast<size_t>(user.size()));
    std::memcpy(info.password, password.constData(), static_cast<size_t>(password.size()));
    info.port = static_cast<uint16_t>(m_order.port);
    OVRIN_DEVICEINFO_V40 device;
    return OVRIN_Login_V40(&info, &device);
}

void UpgradeTask::logout(int &userId)
{
    // 0 is a valid id. Setting the caller's variable to -1 makes a second call do nothing.
    if (userId >= 0)
        OVRIN_Logout_V30(userId);
    userId = -1;
}

// Polls until the state is no longer running and returns it, or 0 when stopped. Progress is scaled
// to the write's share and does not go back: 50 becomes 45, 100 becomes 90.
int UpgradeTask::followWrite(int userId, int handle)
{
    Q_UNUSED(userId);
    const int pollMs = EngineSettings::get().pollMs;
    for (;;) {
        uint32_t progress = 0;
        const int state = OVRIN_GetUpgradeState(handle, &progress);
        if (m_stop)
            return 0;
        const int percent = static_cast<int>(progress) * cWriteShare / 100;
        if (percent > m_lastPercent) {
            m_lastPercent = percent;
            emit signalProgress(percent);
        }
        if (state != OVRIN_UPGRADE_RUNNING)
            return state;
        if (!pause(pollMs))
            return 0;
    }
}

// Returns a new login id, or -1 when the time is used up or a stop cuts the wait. With the
// defaults, 300000 ms in all and pauses of 2000 ms, that is fewer than 150 tries, as login time
// counts too.
int UpgradeTask::waitForReturn()
{
    const EngineSettings &settings = EngineSettings::get();
    QElapsedTimer timer;
    timer.start();
    // Give the device time to go down before the first try.
    if (!pause(settings.retryMs))
        return -1;
    while (timer.elapsed() < settings.rebootWaitMs) {
        const int userId = login();
        // A login that succeeds just as a stop arrives is still returned, so that execute() can
        // close it.
        if (userId >= 0 || m_stop)
            return userId;
        if (!pause(settings.retryMs))
            return -1;
    }
    return -1;
}

void UpgradeTask::execute()
{
    if (m_stop)
        return;
    if (m_download) {
        // The download reports its own failure; the device then ends without a report of its own.
        if (!m_download->waitDone([this] { return m_stop.load(); }))
            return;
        // Only filePath changes in this method; the manager reads row, ip and port of the same
        // order from its own thread.
        m_order.filePath = m_download->info().filePath;
    }
    if (m_order.filePath.isEmpty() && m_lookup)
        m_order.filePath = m_lookup();
    if (m_order.filePath.isEmpty() || !QFile::exists(m_order.filePath)) {
        fail(StepNoPackage, cNoUpgradeFile);
        return;
    }

    int userId = login();
    if (userId < 0) {
        fail(StepLogin, OVRIN_GetLastError());
        return;
    }
    const QByteArray path = QFile::encodeName(m_order.filePath);
    const int handle = OVRIN_Upgrade(userId, static_cast<uint32_t>(m_order.moduleType),
                                     static_cast<uint32_t>(m_order.moduleNumber), path.constData());
    if (handle < 0) {
        // Read before logout(), which is an SDK call too and could replace the error.
        const int error = OVRIN_GetLastError();
        logout(userId);
        fail(StepUpgrade, error == OVRIN_ERROR_OPEN_FILE ? cNoUpgradeFile : error);
        return;
    }
    const int state = followWrite(userId, handle);
    OVRIN_CloseUpgradeHandle(handle);
    if (state != OVRIN_UPGRADE_DONE) {
        logout(userId);
        // 0 means followWrite() was stopped, so there is nothing to report.
        if (state != 0)
            fail(StepUpgrade, cResultBase + state);
        return;
    }

    const bool firmware = m_order.moduleType == OVRIN_MODULE_FIRMWARE;
    // Firmware reboots whatever the order says, anything else only when asked. Without a reboot
    // the first session goes on to the restore.
    if (firmware || m_order.reboot) {
        uint32_t expected = 0;
        const bool checkVersion = firmware && readImageVersion(m_order.filePath, expected);
        if (!OVRIN_RebootDVR(userId)) {
            const int error = OVRIN_GetLastError();
            logout(userId);
            fail(StepReboot, error);
            return;
        }
        logout(userId);
        userId = waitForReturn();
        if (userId < 0) {
            fail(StepReboot, cDisconnected);
            return;
        }
        if (checkVersion) {
            OVRIN_DEVICECFG config;
            uint32_t returned = 0;
            // A finished write does not prove that the new image runs, so a failed or short reply,
            // or a version other than the one in the image's header, counts as failure.
            if (!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 0, &config, sizeof(config), &returned)
                || returned != sizeof(config) || config.softwareVersion != expected) {
                logout(userId);
                fail(StepUpgrade, cOldFirmwareBack);
                return;
            }
        }
    }
    if (m_order.restoreType == 1 || m_order.restoreType == 2) {
        OVRIN_COMPLETE_RESTORE complete;
        std::memset(&complete, 0, sizeof(complete));
        complete.size = sizeof(complete);
        complete.mode = 1;
        const int ok = m_order.restoreType == 1
            ? OVRIN_RestoreConfig(userId)
            : OVRIN_RemoteControl(userId, OVRIN_REMOTE_COMPLETE_RESTORE, &complete, sizeof(complete));
        if (!ok) {
            const int error = OVRIN_GetLastError();
            logout(userId);
            fail(StepRestore, error);
            return;
        }
    }
    logout(userId);
    if (m_stop)
        return;
    // Progress goes first: once the manager has handled the success, it drops further progress of
    // this task.
    emit signalProgress(100);
    emit signalSucceeded();
}

} // namespace Rolvane
