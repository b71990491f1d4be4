#ifndef OVRIX_HTTP_SHARE_H
#define OVRIX_HTTP_SHARE_H

#include <curl/curl.h>

#include <mutex>

// What consecutive exchanges of one caller keep between them: open connections, resolved names and TLS sessions.
// Every exchange runs on a fresh easy handle attached to this share; a reused easy handle carries parser state from
// one reply into the next, which some libcurl builds get wrong (a folded header line freed twice). The share is
// meant for one caller at a time (libcurl does not support one connection cache in concurrent transfers); the lock
// callbacks still guard each kind of data against a second thread.
class HttpShare
{
public:
    HttpShare();
    ~HttpShare();
    HttpShare(const HttpShare &) = delete;
    HttpShare &operator=(const HttpShare &) = delete;

    // False when libcurl could not create the share (out of memory).
    bool isValid() const { return m_share != nullptr; }
    CURLSH *handle() const { return m_share; }

private:
    static void lock(CURL *, curl_lock_data data, curl_lock_access, void *user);
    static void unlock(CURL *, curl_lock_data data, void *user);
    std::mutex &mutexFor(curl_lock_data data);

    std::mutex m_mutexes[CURL_LOCK_DATA_LAST];
    CURLSH *m_share = nullptr;
};

#endif
