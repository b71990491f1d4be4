#ifndef PLATFORM_LOG_H
#define PLATFORM_LOG_H

#include <string>

// The log file of a platform library ("log/<name>/<name>_<date>.log" in the program folder unless a folder is
// given). Lines name the call, the device and the outcome, never credentials or bodies.
class PlatformLog
{
public:
    explicit PlatformLog(const std::string &name);
    // The one log of a library, made on first use and never destroyed (writes during process exit stay safe).
    static PlatformLog &named(const std::string &name);
    bool open(int level, const char *directory, bool autoDelete);
    void close();
    void write(int level, const std::string &line);

private:
    struct Impl;
    Impl *m_impl = nullptr;
};

#endif
