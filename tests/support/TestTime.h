#pragma once

// Upper bounds on how long a step may take, for machines slower or busier than a developer's: every bound is
// multiplied by CORVEX_TEST_TIME_FACTOR (a number of at least 1; 1 when unset), read once. Lower bounds (a wait that
// must last at least so long) are never scaled.
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <functional>

namespace TestTime {

inline double factor()
{
    static const double value = [] {
        bool ok = false;
        const double read = qEnvironmentVariable("CORVEX_TEST_TIME_FACTOR").toDouble(&ok);
        return ok && read >= 1.0 ? read : 1.0;
    }();
    return value;
}

// `ms` as an upper bound on this machine.
inline qint64 bound(qint64 ms)
{
    return qint64(double(ms) * factor());
}

// Polls done() every 10 ms, without running the event loop, until it holds or bound(ms) has passed: for state
// that other threads change (the simulator's).
inline bool pollUntil(const std::function<bool()> &done, qint64 ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > bound(ms))
            return false;
        QThread::msleep(10);
    }
    return true;
}

} // namespace TestTime
