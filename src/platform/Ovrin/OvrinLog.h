#ifndef OVRIN_LOG_H
#define OVRIN_LOG_H

#include <string>

// The SDK's own log file. Lines name the call, the device and the outcome, never credentials or bodies.
class OvrinLog
{
public:
    static OvrinLog &instance();
    bool open(int level, const char *directory, bool autoDelete);
    void close();
    void write(int level, const std::string &line);

private:
    OvrinLog() = default;
    struct Impl;
    Impl *m_impl = nullptr;
};

#define OVRIN_LOG(level, text) OvrinLog::instance().write(level, text)

#endif
