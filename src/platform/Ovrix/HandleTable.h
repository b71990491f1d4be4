/*
 * Maps integer handles to shared objects, with one mutex around every operation. Lookups hand out
 * shared ownership, so an object found by one thread outlives its removal by another.
 */
#ifndef OVRIX_HANDLE_TABLE_H
#define OVRIX_HANDLE_TABLE_H

// Handles of a C-style library: small non-negative numbers for shared objects. Each table has its own counter;
// numbers wrap before INT_MAX. Safe from many threads.

#include <climits>
#include <map>
#include <memory>
#include <mutex>

template <typename T>
class HandleTable
{
public:
    int add(std::shared_ptr<T> item)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Restarting here keeps the increment from overflowing; the highest handle given out is
        // INT_MAX - 1.
        if (m_next == INT_MAX)
            m_next = 0;
        const int id = m_next++;
        m_items[id] = std::move(item);
        return id;
    }
    std::shared_ptr<T> find(int id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_items.find(id);
        return it == m_items.end() ? nullptr : it->second;
    }
    // Lookup and removal happen under one lock, so of two threads closing the same handle only one
    // receives the object.
    std::shared_ptr<T> take(int id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_items.find(id);
        if (it == m_items.end())
            return nullptr;
        auto item = it->second;
        m_items.erase(it);
        return item;
    }
    std::map<int, std::shared_ptr<T>> takeAll()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::map<int, std::shared_ptr<T>> items;
        // The counter is not reset, so numbering continues after the table is emptied.
        items.swap(m_items);
        return items;
    }
    bool empty()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.empty();
    }

private:
    std::mutex m_mutex;
    std::map<int, std::shared_ptr<T>> m_items;
    int m_next = 0;
};

#endif
