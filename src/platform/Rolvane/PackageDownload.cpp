/*
 * Fetches one package with libcurl into a SafeFileWriter and lets several device tasks wait for
 * the outcome. One thread calls run(), whose curl callbacks write the data, pass on progress and
 * watch the cancel flag. The same caller must then hand the result to end(), which wakes the tasks
 * blocked in waitDone(). The state changes only under the mutex, while cancellation is an atomic
 * flag that a running transfer reads without the lock.
 */
#include "PackageDownload.h"

#include "SafeFileWriter.h"

#include <QDebug>
#include <QMutexLocker>

#include <curl/curl.h>

#include <cstdlib>
#include <mutex>

namespace Rolvane {

namespace {

// Transport failures carry the numbers the device SDK uses for the same failures.
const int cConnect = 7;
const int cReceive = 9;
const int cTimeout = 10;
const int cBadReply = 11;
const int cTls = 12;
// 2147483648 bytes, one more than a 32-bit int holds, hence the LL on the first factor.
const qint64 cMaxPackageBytes = 2LL * 1024 * 1024 * 1024;

struct Transfer
{
    FileGuard::SafeFileWriter *file = nullptr;
    bool writeFailed = false;
    const std::atomic<bool> *cancel = nullptr;
    const PackageDownload::ProgressFunction *progress = nullptr;
    qint64 lastReported = -1;
};

size_t onData(char *data, size_t size, size_t count, void *user)
{
    Transfer *transfer = static_cast<Transfer *>(user);
    const qint64 bytes = static_cast<qint64>(size * count);
    if (!transfer->file->write(data, bytes)) {
        // Returning 0 makes curl abort; the flag lets run() report 1001 instead of a receive
        // error.
        transfer->writeFailed = true;
        return 0;
    }
    return size * count;
}

int onProgress(void *user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    Transfer *transfer = static_cast<Transfer *>(user);
    if (*transfer->cancel)
        return 1;
    if (received != transfer->lastReported && received > 0 && *transfer->progress) {
        transfer->lastReported = received;
        (*transfer->progress)(received, total);
    }
    return 0;
}

int transportError(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
        return cConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return cTimeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return cTls;
    case CURLE_HTTP_RETURNED_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
        return cBadReply;
    default:
        return cReceive;
    }
}

} // namespace

PackageDownload::PackageDownload(const DownloadInfo &info)
    : m_info(info)
{
}

int PackageDownload::run(const ProgressFunction &progress)
{
    {
        // The lock covers only the state change, so the transfer does not hold up cancel() and
        // waitDone(). A second run, or one after cancel(), ends here with 5.
        QMutexLocker locker(&m_mutex);
        if (m_state != State::Pending)
            return cCancelled;
        m_state = State::Running;
    }
    static std::once_flag once;
    // Downloads may run on several threads at once, and curl's global setup must be complete
    // before the first handle is made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    // The package replaces an older one only once it is whole.
    FileGuard::SafeFileWriter file(m_info.filePath);
    if (!file.open()) {
        qWarning() << "package download: cannot open" << m_info.filePath << file.errorString();
        return cOpenFileFailed;
    }
    CURL *curl = curl_easy_init();
    if (!curl)
        return cReceive;
    Transfer transfer;
    transfer.file = &file;
    transfer.cancel = &m_cancel;
    transfer.progress = &progress;
    const QByteArray url = m_info.url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char *caFile = std::getenv("CORVEX_OVRIX_CA_FILE"))
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // An HTTP status of 400 or above becomes a curl error, reported as 11, instead of its page
    // being stored as the package.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 5000L);
    // A stalled transfer ends after 30 s below 1 byte/s; a slow one may take as long as it needs.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cMaxPackageBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Without this curl does not call onProgress, and cancel() could not end a running transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);

    int error = 0;
    // The order matters: a cancel or a failed write also shows up as a curl error, and commit()
    // may run only after a complete transfer.
    if (m_cancel)
        error = cCancelled;
    else if (transfer.writeFailed)
        error = cWriteFileFailed;
    else if (code != CURLE_OK)
        error = transportError(code);
    else if (!file.commit())
        error = cWriteFileFailed;
    if (error != 0) {
        file.cancel();
        qWarning() << "package download failed, code" << error << "curl" << code;
    }
    return error;
}

void PackageDownload::end(int error)
{
    finish(error == 0 ? State::Done : (error == cCancelled ? State::Cancelled : State::Failed));
}

void PackageDownload::cancel()
{
    m_cancel = true;
    QMutexLocker locker(&m_mutex);
    // A download not yet begun has no transfer to abort, so its waiters are released here; a
    // running one ends through onProgress.
    if (m_state == State::Pending) {
        m_state = State::Cancelled;
        m_ended.wakeAll();
    }
}

// stopRequested runs with the mutex held, so it must not call back into this object's locking
// methods.
bool PackageDownload::waitDone(const std::function<bool()> &stopRequested)
{
    QMutexLocker locker(&m_mutex);
    while (m_state == State::Pending || m_state == State::Running) {
        if (stopRequested())
            return false;
        // A task's own stop does not signal this condition, so the wait is cut to 100 ms to ask
        // again.
        m_ended.wait(&m_mutex, 100);
    }
    return m_state == State::Done;
}

void PackageDownload::finish(State state)
{
    QMutexLocker locker(&m_mutex);
    m_state = state;
    m_ended.wakeAll();
}

} // namespace Rolvane
