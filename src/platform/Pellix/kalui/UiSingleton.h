/*
 * Creates the object with double-checked locking: the acquire load pairs with the release store,
 * so a thread that finds the pointer without locking also sees a fully constructed object.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace kalui {

// One instance per process, created on first use and kept until exit.
template <typename T>
class UiSingleton
{
public:
    static T *instance()
    {
        T *object = s_instance.load(std::memory_order_acquire);
        if (!object) {
            static QMutex mutex;
            QMutexLocker locker(&mutex);
            // A thread that waited for the mutex looks again, since another may have created the
            // object meanwhile.
            object = s_instance.load(std::memory_order_relaxed);
            if (!object) {
                object = new T;
                s_instance.store(object, std::memory_order_release);
            }
        }
        return object;
    }

protected:
    UiSingleton() = default;
    ~UiSingleton() = default;

private:
    UiSingleton(const UiSingleton &) = delete;
    UiSingleton &operator=(const UiSingleton &) = delete;

    static std::atomic<T *> s_instance;
};

template <typename T>
std::atomic<T *> UiSingleton<T>::s_instance{nullptr};

} // namespace kalui
