/*
 * Wraps a libcurl share object so that transfers can reuse connections, DNS results and TLS
 * sessions. libcurl calls back into this object to lock each kind of data.
 */
#include "HttpShare.h"

#include "HttpTransfer.h"

HttpShare::HttpShare()
{
    HttpTransfer::globalInit();
    m_share = curl_share_init();
    if (!m_share)
        return;
    // The callbacks get this address back, so the object must not move while the share exists.
    curl_share_setopt(m_share, CURLSHOPT_USERDATA, this);
    curl_share_setopt(m_share, CURLSHOPT_LOCKFUNC, &HttpShare::lock);
    curl_share_setopt(m_share, CURLSHOPT_UNLOCKFUNC, &HttpShare::unlock);
    const curl_lock_data kinds[] = {CURL_LOCK_DATA_CONNECT, CURL_LOCK_DATA_DNS, CURL_LOCK_DATA_SSL_SESSION};
    for (const curl_lock_data kind : kinds) {
        // If one kind is refused the whole share is dropped, leaving a null pointer rather than
        // partial sharing.
        if (curl_share_setopt(m_share, CURLSHOPT_SHARE, kind) != CURLSHE_OK) {
            curl_share_cleanup(m_share);
            m_share = nullptr;
            return;
        }
    }
}

HttpShare::~HttpShare()
{
    // Closes the connections still open; every easy handle that used the share is gone by now.
    if (m_share)
        curl_share_cleanup(m_share);
}

std::mutex &HttpShare::mutexFor(curl_lock_data data)
{
    const int index = data >= 0 && data < CURL_LOCK_DATA_LAST ? static_cast<int>(data) : 0;
    return m_mutexes[index];
}

// The access mode is ignored, so shared reads lock exclusively too.
void HttpShare::lock(CURL *, curl_lock_data data, curl_lock_access, void *user)
{
    static_cast<HttpShare *>(user)->mutexFor(data).lock();
}

void HttpShare::unlock(CURL *, curl_lock_data data, void *user)
{
    static_cast<HttpShare *>(user)->mutexFor(data).unlock();
}
