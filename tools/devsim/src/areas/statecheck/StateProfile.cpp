/*
 * Builds the disks, channels and device state a simulated device reports, starting from defaults
 * for its kind and channel layout and then editing them in place from a JSON object. Reading goes
 * in stages: device state, disks, three channel lists, then the per-channel maps. A helper that
 * fails fills the shared error text and returns false, which ends the run at once. Edits made
 * before a failure stay in the profile, so a caller has to throw it away, as stateProfileOf does.
 */
#include "StateProfile.h"

#include "DeviceState.h"
#include "QueryString.h"
#include "OvrinStateRecords.h"

#include <map>

namespace devsim {

namespace {

constexpr int kRecorderDiskMb = 4 * 1024 * 1024; // 4 TB
constexpr int kCardMb = 128 * 1024;              // 128 GB memory card

bool isRecorder(const FleetEntry &entry)
{
    return entry.kind == "recorder" || entry.kind == "dvr";
}

bool isCamera(const FleetEntry &entry)
{
    return entry.kind == "camera" || entry.kind == "ptzCamera" || entry.kind == "doorStation";
}

// Sizes are in MB and free space is a fixed share of the capacity: a healthy disk of 131072 MB has
// 43690 free. The result for an unmatched kind is a zeroed disk, so callers must test known before
// using it.
DiskProfile diskOfKind(const std::string &kind, int capacityMb, bool &known)
{
    known = true;
    if (kind == "healthy")
        return {capacityMb, capacityMb / 3, OVRIN_DISK_NORMAL};
    if (kind == "abnormal")
        return {capacityMb, 0, OVRIN_DISK_ABNORMAL};
    if (kind == "unformatted")
        return {capacityMb, 0, OVRIN_DISK_UNFORMATTED};
    if (kind == "sleeping")
        return {capacityMb, capacityMb / 2, OVRIN_DISK_SLEEPING};
    if (kind == "full")
        return {capacityMb, 0, OVRIN_DISK_FULL};
    known = false;
    return {};
}

// A missing member counts as success and leaves out as it was. Only the form is checked here,
// whole numbers from 1 up; whether the device has the channel is decided later by findChannel.
// Duplicates are kept, which does no harm because the marks set fixed values.
bool readChannelList(const Json::Value &value, const char *name, std::vector<uint32_t> &out, std::string &error)
{
    if (!value.isMember(name))
        return true;
    const Json::Value &list = value[name];
    if (!list.isArray()) {
        error = std::string("stateCheck: \"") + name + "\" must be a list of channel numbers";
        return false;
    }
    for (const Json::Value &item : list) {
        if (!item.isUInt() || item.asUInt() == 0) {
            error = std::string("stateCheck: \"") + name + "\" must be a list of channel numbers";
            return false;
        }
        out.push_back(item.asUInt());
    }
    return true;
}

// The pointer leads into profile.channels, so it holds only until that vector is changed. Null
// means the device has no such channel.
ChannelProfile *findChannel(StateProfile &profile, uint32_t number)
{
    for (ChannelProfile &channel : profile.channels) {
        if (channel.channelNo == number)
            return &channel;
    }
    return nullptr;
}

bool readDeviceState(const Json::Value &value, int &state, std::string &error)
{
    static const std::map<std::string, int> names = {{"normal", OVRIN_DEVICE_NORMAL},
                                                     {"cpuAbnormal", OVRIN_DEVICE_CPU_ABNORMAL},
                                                     {"hardwareError", OVRIN_DEVICE_HARDWARE_ERROR}};
    // Any non-negative integer passes unchanged, even one without a name in the table, so a fleet
    // file can make a device report an arbitrary state. A negative number falls through to the
    // error below.
    if (value.isInt() && value.asInt() >= 0) {
        state = value.asInt();
        return true;
    }
    // The isString test comes first because asString throws for an array or object.
    const auto it = value.isString() ? names.find(value.asString()) : names.end();
    if (it == names.end()) {
        error = "stateCheck: \"deviceState\" must be normal, cpuAbnormal, hardwareError or a number";
        return false;
    }
    state = it->second;
    return true;
}

// The given list replaces the default disks rather than adding to them, and an empty list leaves
// the device with none. One bad entry fails the whole list after the old disks are gone.
bool readDisks(const Json::Value &list, StateProfile &profile, int capacityMb, std::string &error)
{
    if (!list.isArray() || list.size() > OVRIN_MAX_DISKS) {
        error = "stateCheck: \"disks\" must be a list of at most 33 disks";
        return false;
    }
    profile.disks.clear();
    for (const Json::Value &item : list) {
        bool known = false;
        const DiskProfile disk = diskOfKind(item.isString() ? item.asString() : std::string(), capacityMb, known);
        if (!known) {
            error = "stateCheck: a disk must be healthy, abnormal, unformatted, sleeping or full";
            return false;
        }
        profile.disks.push_back(disk);
    }
    return true;
}

std::string noChannel(uint32_t number)
{
    return "stateCheck: the device has no channel " + std::to_string(number);
}

// An object from channel number to value; what says what each value must be.
bool readPerChannel(const Json::Value &value, const char *name, const char *what, StateProfile &profile,
                    std::string &error, bool (*apply)(const Json::Value &, ChannelProfile &))
{
    if (!value.isMember(name))
        return true;
    const Json::Value &map = value[name];
    if (!map.isObject()) {
        error = std::string("stateCheck: \"") + name + "\" must map channel numbers to values";
        return false;
    }
    // Entries are applied one by one, so those before a bad key or value have already changed
    // their channels when this returns false.
    for (const std::string &key : map.getMemberNames()) {
        // The range from 1 to kMaxChannel makes the casts to uint32_t below lossless.
        const std::optional<long long> number = readNumber(key, 1, kMaxChannel);
        if (!number) {
            error = std::string("stateCheck: \"") + name + "\" names \"" + key + "\", which is no channel number";
            return false;
        }
        ChannelProfile *channel = findChannel(profile, static_cast<uint32_t>(*number));
        if (!channel) {
            error = noChannel(static_cast<uint32_t>(*number));
            return false;
        }
        if (!apply(map[key], *channel)) {
            error = std::string("stateCheck: \"") + name + "\" of channel " + key + " must be " + what;
            return false;
        }
    }
    return true;
}

bool applyBitRate(const Json::Value &value, ChannelProfile &channel)
{
    // isInt refuses fractions and numbers too large for an int, so asInt cannot throw here.
    if (!value.isInt())
        return false;
    channel.bitRate = value.asInt();
    return true;
}

// The list replaces the channel's clients, and an empty one clears them. Each address must be
// shorter than the record's address field, which leaves a byte for the terminating zero.
bool applyClients(const Json::Value &value, ChannelProfile &channel)
{
    if (!value.isArray() || value.size() > OVRIN_MAX_CHANNEL_CLIENTS)
        return false;
    channel.clients.clear();
    for (const Json::Value &item : value) {
        if (!item.isString() || item.asString().size() >= sizeof(OVRIN_CHANNEL_CLIENT::address))
            return false;
        channel.clients.push_back(item.asString());
    }
    return true;
}

} // namespace

// A kind that is neither recorder nor camera gets no disks. With two analog and three used IP
// channels the numbers are 1, 2, 33, 34 and 35. They stay unique only up to 32 analog channels,
// and findChannel relies on that because it returns the first match.
StateProfile defaultStateProfile(const FleetEntry &entry)
{
    StateProfile profile;
    if (isRecorder(entry)) {
        profile.disks = {{kRecorderDiskMb, kRecorderDiskMb / 3, OVRIN_DISK_NORMAL},
                         {kRecorderDiskMb, kRecorderDiskMb / 5, OVRIN_DISK_NORMAL}};
    } else if (isCamera(entry)) {
        profile.disks = {{kCardMb, kCardMb / 2, OVRIN_DISK_NORMAL}};
    }
    // Analog channels from 1, IP channels (the enabled slots) from 33.
    std::vector<uint32_t> numbers;
    for (int i = 1; i <= entry.analogChannels; ++i)
        numbers.push_back(static_cast<uint32_t>(i));
    for (int i = 0; i < entry.ipChannelsUsed; ++i)
        numbers.push_back(static_cast<uint32_t>(33 + i));
    for (uint32_t number : numbers) {
        ChannelProfile channel;
        channel.channelNo = number;
        // The rate grows with the channel number, so no two numbers share one: channel 1 gets
        // 2101248 and channel 33 gets 2232320.
        channel.bitRate = 2 * 1024 * 1024 + static_cast<int>(number) * 4096;
        channel.ipcLinks = number >= 33 ? 1 : 0;
        profile.channels.push_back(channel);
    }
    return profile;
}

bool applyStateProfile(const Json::Value &value, StateProfile &profile, std::string &error)
{
    if (!value.isObject()) {
        error = "stateCheck: must be an object";
        return false;
    }
    if (value.isMember("deviceState") && !readDeviceState(value["deviceState"], profile.deviceState, error))
        return false;
    if (value.isMember("disks")) {
        // The capacity is copied out before readDisks clears the list. New disks thus keep the
        // size of the device's first default disk, a camera's 131072 MB for instance, and a device
        // without disks falls back to the recorder size.
        const int capacity = profile.disks.empty() ? kRecorderDiskMb : profile.disks.front().capacityMb;
        if (!readDisks(value["disks"], profile, capacity, error))
            return false;
    }
    std::vector<uint32_t> signalLost, notRecording, hardwareFault;
    // All three lists are parsed before the first mark is set, so a malformed list leaves the
    // channels untouched.
    if (!readChannelList(value, "signalLost", signalLost, error)
        || !readChannelList(value, "notRecording", notRecording, error)
        || !readChannelList(value, "hardwareFault", hardwareFault, error))
        return false;
    // The setters are plain function pointers, which works only while the lambdas passed in
    // capture nothing.
    const auto mark = [&](const std::vector<uint32_t> &numbers, void (*set)(ChannelProfile &)) {
        for (uint32_t number : numbers) {
            ChannelProfile *channel = findChannel(profile, number);
            if (!channel) {
                error = noChannel(number);
                return false;
            }
            set(*channel);
        }
        return true;
    };
    // A lost signal also stops recording and zeroes the bit rate, so the channel's values agree
    // with each other.
    if (!mark(signalLost,
              [](ChannelProfile &c) {
                  c.signalLost = true;
                  c.recording = false;
                  c.bitRate = 0;
              })
        || !mark(notRecording, [](ChannelProfile &c) { c.recording = false; })
        || !mark(hardwareFault, [](ChannelProfile &c) { c.hardwareFault = true; }))
        return false;
    // These maps come after the marks so that an explicit value wins: with "signalLost": [2] and
    // "bitRates": {"2": 1000}, channel 2 reports a lost signal and a rate of 1000.
    return readPerChannel(value, "bitRates", "an integer (bits per second)", profile, error, applyBitRate)
        && readPerChannel(value, "clients", "a list of at most 6 client addresses", profile, error, applyClients);
}

StateProfile stateProfileOf(const DeviceState &device)
{
    StateProfile profile = defaultStateProfile(device.entry());
    const Json::Value &member = device.entry().areaMember(kStateCheckMember);
    std::string error;
    // Checked when the device started; a profile that does not fit leaves the defaults.
    if (!member.isNull() && !applyStateProfile(member, profile, error))
        profile = defaultStateProfile(device.entry());
    return profile;
}

} // namespace devsim
