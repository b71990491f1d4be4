#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

namespace CorvexPlugin {

// Configuration records read and written whole over an open SDK login. A record is zero-filled before its read;
// a task changes only the fields it sets and writes the whole record back.
class DeviceRecord
{
public:
    // 0 or the SDK's error of the call.
    static int read(int userId, uint32_t command, int channel, void *record, uint32_t size);
    static int write(int userId, uint32_t command, int channel, const void *record, uint32_t size);

    template <typename Record>
    static int read(int userId, uint32_t command, int channel, Record &record)
    {
        return read(userId, command, channel, &record, sizeof(Record));
    }
    template <typename Record>
    static int write(int userId, uint32_t command, int channel, const Record &record)
    {
        return write(userId, command, channel, &record, sizeof(Record));
    }

    // A zero-filled record on the heap (some are tens of kilobytes).
    template <typename Record>
    static std::unique_ptr<Record> make()
    {
        auto record = std::make_unique<Record>();
        std::memset(record.get(), 0, sizeof(Record));
        return record;
    }
};

} // namespace CorvexPlugin
