/*
 * Asks a server over HTTPS for a newer version and downloads its package through libcurl.
 * checkUpdate builds the request, reads a small JSON reply and remembers the version and package
 * address; dowmloadPackage depends on those two and so has to come after a successful check. Both
 * exchanges share the same TLS settings but use separate callbacks, one collecting into memory and
 * one writing to a file. Each call first clears its own earlier results, so a failure leaves
 * nothing old behind.
 */
#include "Upgrade.h"

#include <QDir>
#include <QFile>
#include "SafeFileWriter.h"
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>
#include "BoundedJson.h"

#include <json/json.h>

#include <memory>
#include <mutex>

namespace upgrade {

namespace {

constexpr size_t kMaxReply = 64 * 1024;
constexpr qint64 kMaxPackage = 2LL * 1024 * 1024 * 1024;
constexpr long kDownloadTimeoutMs = 30L * 60 * 1000;

// The global setup of libcurl has to happen before handles are used and is not thread-safe in
// every build, so call_once serialises it across Upgrade objects.
void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

// libcurl calls this once per received piece. Returning fewer bytes than offered makes the
// transfer fail, so an oversized reply is never parsed; exactly 65,536 bytes are still accepted.
size_t collectReply(char *data, size_t size, size_t count, void *user)
{
    auto *reply = static_cast<std::string *>(user);
    const size_t bytes = size * count;
    if (reply->size() + bytes > kMaxReply)
        return 0; // too large: abort the exchange
    reply->append(data, bytes);
    return bytes;
}

struct DownloadSink
{
    // Borrowed from dowmloadPackage, whose local writer outlives the transfer.
    FileGuard::SafeFileWriter *file = nullptr;
    qint64 written = 0;
};

size_t writePackage(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<DownloadSink *>(user);
    const qint64 bytes = qint64(size * count);
    // The limit is checked before writing, so the piece that would cross it never reaches the
    // file. A failed write ends the transfer the same way.
    if (sink->written + bytes > kMaxPackage || !sink->file->write(data, bytes))
        return 0;
    sink->written += bytes;
    return size_t(bytes);
}

// Only HTTPS, with the peer's certificate and host name verified, including after redirects.
void secureHandle(CURL *handle, const std::string &caFile)
{
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
#else
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTPS));
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its time-outs, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    if (!caFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
}

// Percent-encodes a query value, so an ampersand in a name cannot start a new parameter. The text
// is copied out because libcurl owns the allocation and curl_free must release it.
std::string escape(CURL *handle, const std::string &text)
{
    char *escaped = curl_easy_escape(handle, text.c_str(), int(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

// A text member of the server's reply; empty when it is missing or of another type (asString would throw).
std::string textField(const Json::Value &object, const char *name)
{
    // Lookup through a const reference yields a null value for a missing member instead of adding
    // one. The value must be an object or null, which is why checkUpdate tests isObject first.
    const Json::Value &value = object[name];
    return value.isString() ? value.asString() : std::string();
}

} // namespace

Upgrade::Upgrade()
{
    globalInit();
}

Upgrade::~Upgrade() = default;

void Upgrade::setServerAddr(const std::string &address)
{
    m_server = QString::fromStdString(address).trimmed().toStdString();
}

void Upgrade::setTimeouts(long connectMs, long totalMs)
{
    m_connectMs = connectMs;
    m_totalMs = totalMs;
}

std::string Upgrade::baseUrl() const
{
    if (m_server.empty())
        return std::string();
    const QString server = QString::fromStdString(m_server);
    if (server.contains(QStringLiteral("://"))) {
        // Any other scheme than HTTPS is refused.
        if (!server.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
            return std::string();
        QString base = server;
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        return base.toStdString();
    }
    return "https://" + m_server;
}

std::string Upgrade::checkUrl(const tagAppProperty &property) const
{
    const std::string base = baseUrl();
    if (base.empty())
        return std::string();
    // This handle serves only the escaping; checkUpdate opens another for the exchange.
    CurlHandle handle(curl_easy_init());
    if (!handle)
        return std::string();
    return base + "/api/update/check?app=" + escape(handle.get(), property.appName)
        + "&version=" + escape(handle.get(), property.version) + "&language=" + std::to_string(property.language)
        + "&edition=" + std::to_string(property.versionType);
}

// Compares part by part as numbers, so 1.10 is newer than 1.9. Missing parts count as 0, making
// 1.2 and 1.2.0 equal, and so does a part that is not a number.
bool Upgrade::isNewer(const std::string &a, const std::string &b)
{
    const QStringList left = QString::fromStdString(a).trimmed().split(QLatin1Char('.'));
    const QStringList right = QString::fromStdString(b).trimmed().split(QLatin1Char('.'));
    const int parts = qMax(left.size(), right.size());
    for (int i = 0; i < parts; ++i) {
        const qlonglong l = i < left.size() ? left.at(i).toLongLong() : 0;
        const qlonglong r = i < right.size() ? right.at(i).toLongLong() : 0;
        if (l != r)
            return l > r;
    }
    return false;
}

bool Upgrade::checkUpdate(std::string &info, const tagAppProperty &property)
{
    m_answered = false;
    m_newVersion.clear();
    m_packageUrl.clear();
    const std::string url = checkUrl(property);
    if (url.empty())
        return false;
    CurlHandle handle(curl_easy_init());
    if (!handle)
        return false;
    std::string reply;
    secureHandle(handle.get(), m_caFile);
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_CONNECTTIMEOUT_MS, m_connectMs);
    curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT_MS, m_totalMs);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, collectReply);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &reply);
    if (curl_easy_perform(handle.get()) != CURLE_OK)
        return false;
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // libcurl reports success for an HTTP error page as well, so the status needs its own test.
    if (status != 200)
        return false;

    Json::Value root;
    if (!BoundedJson::parse(reply, root) || !root.isObject())
        return false;
    // Set before the version is examined: a server that offers nothing newer has still answered.
    m_answered = true;
    const std::string version = textField(root, "version");
    if (version.empty() || !isNewer(version, property.version))
        return false;
    // Reached only for a newer version; on every false return, info keeps the caller's text.
    m_newVersion = version;
    m_packageUrl = textField(root, "packageUrl");
    info = version;
    return true;
}

bool Upgrade::dowmloadPackage()
{
    m_downloadedFile.clear();
    const QUrl url(QString::fromStdString(m_packageUrl));
    if (m_newVersion.empty() || !url.isValid()
        || url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0)
        return false;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    QString name = url.fileName();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QStringLiteral("update-%1.pkg").arg(QString::fromStdString(m_newVersion));
    const QString target = QDir(folder).filePath(name);

    FileGuard::SafeFileWriter file(target);
    if (!file.open())
        return false;
    CurlHandle handle(curl_easy_init());
    if (!handle)
        return false;
    DownloadSink sink{&file, 0};
    const std::string address = m_packageUrl;
    secureHandle(handle.get(), m_caFile);
    curl_easy_setopt(handle.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_CONNECTTIMEOUT_MS, m_connectMs);
    // The package gets its own limit of 30 minutes, since the few seconds of m_totalMs suit only
    // the short check.
    curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT_MS, kDownloadTimeoutMs);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, writePackage);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &sink);
    long status = 0;
    if (curl_easy_perform(handle.get()) != CURLE_OK
        || curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200) {
        // The body of an error page has gone through the same writer, so it must be dropped rather
        // than committed as a package.
        file.cancel();
        return false;
    }
    if (!file.commit())
        return false;
    // Recorded only after the commit, so a path here means the complete package was stored.
    m_downloadedFile = target.toStdString();
    return true;
}

} // namespace upgrade
