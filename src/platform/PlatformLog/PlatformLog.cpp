/*
 * Appends time-stamped lines to one dated file per log name, with a mutex in each log so that
 * threads can open, write and close it at the same time. named() hands out one shared object per
 * name. open() settles the folder, creates it, deletes old files if asked and opens the file for
 * the current day. Until open() has succeeded with a level above zero, write() drops its lines, so
 * callers need no check of their own.
 */
#include "PlatformLog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <map>
#include <mutex>
#include <string>

struct PlatformLog::Impl
{
    std::string name;
    std::mutex mutex;
    FILE *file = nullptr;
    // Highest level write() lets through: at 1, a line of level 1 is kept and one of level 3 is
    // dropped.
    int level = 0;
};

namespace {

std::string programFolder()
{
    if (const char *home = std::getenv("CORVEX_HOME"))
        return home;
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return ".";
    // readlink adds no terminator, so the text is built from the returned length.
    std::string text(path, static_cast<size_t>(length));
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? "." : text.substr(0, slash);
}

bool makeFolders(const std::string &path)
{
    std::string current;
    // Makes each parent before its child: for "/a/b" the empty text before the first slash is
    // skipped, then "/a" and "/a/b" are made. A folder that already exists counts as made.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!current.empty() && mkdir(current.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
        if (i < path.size())
            current += path[i];
    }
    return true;
}

// Keeps the log folder to the last week of files.
void removeOldLogs(const std::string &folder, const std::string &prefix)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return;
    const time_t limit = time(nullptr) - 7 * 24 * 3600;
    while (dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Only names that start with the prefix are candidates, so other files in a shared folder
        // stay.
        if (name.rfind(prefix, 0) != 0)
            continue;
        const std::string path = folder + "/" + name;
        struct stat info;
        if (stat(path.c_str(), &info) == 0 && info.st_mtime < limit)
            unlink(path.c_str());
    }
    closedir(dir);
}

} // namespace

PlatformLog::PlatformLog(const std::string &name)
    : m_impl(new Impl) // never freed, so writes during process exit stay safe
{
    m_impl->name = name;
}

PlatformLog &PlatformLog::named(const std::string &name)
{
    static std::mutex mutex;
    static auto *logs = new std::map<std::string, PlatformLog *>;
    std::lock_guard<std::mutex> lock(mutex);
    PlatformLog *&log = (*logs)[name];
    if (!log)
        log = new PlatformLog(name);
    return *log;
}

bool PlatformLog::open(int level, const char *directory, bool autoDelete)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Closing first lets a second call change the level or the folder. With level 0 it ends
    // logging and still returns true.
    if (m_impl->file) {
        fclose(m_impl->file);
        m_impl->file = nullptr;
    }
    m_impl->level = level;
    if (level <= 0)
        return true;
    const std::string folder = directory && *directory ? std::string(directory)
                                                       : programFolder() + "/log/" + m_impl->name;
    if (!makeFolders(folder))
        return false;
    if (autoDelete)
        removeOldLogs(folder, m_impl->name + "_");
    char stamp[32];
    const time_t now = time(nullptr);
    tm local;
    localtime_r(&now, &local);
    // The date is taken once, here: lines written after midnight go on in this file until the next
    // open().
    strftime(stamp, sizeof(stamp), "%Y%m%d", &local);
    m_impl->file = fopen((folder + "/" + m_impl->name + "_" + stamp + ".log").c_str(), "a");
    if (m_impl->file)
        fchmod(fileno(m_impl->file), 0600);
    return m_impl->file != nullptr;
}

void PlatformLog::close()
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (m_impl->file)
        fclose(m_impl->file);
    m_impl->file = nullptr;
}

void PlatformLog::write(int level, const std::string &line)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (!m_impl->file || level > m_impl->level)
        return;
    char stamp[32];
    const time_t now = time(nullptr);
    tm local;
    localtime_r(&now, &local);
    strftime(stamp, sizeof(stamp), "%Y-%m-%d %H:%M:%S", &local);
    fprintf(m_impl->file, "%s [%d] %s\n", stamp, level, line.c_str());
    // Flushed line by line, so the last lines reach the file even when the process ends abruptly.
    fflush(m_impl->file);
}
