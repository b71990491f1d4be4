#include "FirmwareUpgrade.h"

#include "AreaRegistry.h"
#include "DeviceRecords.h"
#include "FirmwareImage.h"

#include <OvrinErrors.h>

#include <algorithm>
#include <set>

namespace devsim {

namespace {

const char kArea[] = "upgrade";
using Clock = DeviceState::Clock;

// "" none, "brokenUpload" (drops off the network halfway through the write and comes back with the old
// firmware), "neverReturns" (does not come back after the reboot), "refuseImage" (refuses every image),
// "lowFlash" (the write fails for lack of flash), "oldFirmwareBack" (takes the image, then comes back from the
// reboot on its old firmware).
bool isUpgradeFault(const Json::Value &value, std::string &error)
{
    static const std::set<std::string> known{"",         "brokenUpload",   "neverReturns", "refuseImage",
                                             "lowFlash", "oldFirmwareBack"};
    if (value.isString() && known.count(value.asString()))
        return true;
    error = "one of \"\", \"brokenUpload\", \"neverReturns\", \"refuseImage\", \"lowFlash\", \"oldFirmwareBack\"";
    return false;
}
DEVSIM_REGISTER_FAULT("upgradeFault", isUpgradeFault);
DEVSIM_REGISTER_FAULT("flashKBps", devsim::jsonIsInt(1, 10000000)); // write pace of an accepted image
DEVSIM_REGISTER_FAULT("rebootMs", devsim::jsonIsInt(0, 600000));    // away on a firmware-applying reboot

std::string upgradeFault(const DeviceState &device)
{
    const Json::Value &value = device.faults().areaFault("upgradeFault");
    return value.isNull() ? std::string() : value.asString();
}

int faultNumber(const DeviceState &device, const char *name, int fallback)
{
    const Json::Value &value = device.faults().areaFault(name);
    return value.isNull() ? fallback : value.asInt();
}

int flashKBps(const DeviceState &device)
{
    return faultNumber(device, "flashKBps", 8192);
}

struct Job {
    bool writing = false;
    int finalState = 0; // set once the write has ended
    Clock::time_point started{};
    double durationMs = 0;
    uint32_t moduleType = 0;
    uint32_t moduleNumber = 0;
    uint32_t versionWord = 0;
    bool pendingFirmware = false; // a written firmware waits for the next reboot
    Clock::time_point awayUntil{};
    bool rebooting = false;  // away until awayUntil, then back with the written firmware
    bool gone = false;       // away for good
    bool bootLoader = false; // waiting in its boot loader
};

Job &jobOf(DeviceState &device)
{
    auto &slot = device.areaData[kArea];
    if (!slot)
        slot = std::make_shared<Job>();
    return *static_cast<Job *>(slot.get());
}

int percentOf(const Job &job, Clock::time_point now)
{
    if (job.durationMs <= 0)
        return 100;
    const double elapsed = std::chrono::duration<double, std::milli>(now - job.started).count();
    return static_cast<int>(std::min(100.0, elapsed * 100.0 / job.durationMs));
}

// New firmware: the device record read before it (versions) is built again at the next read. Its firmware code
// changes too, so a package server stops offering the package it came from: a code the fleet names stands for the
// firmware the device started on (a derived code holds the version word already).
void setVersion(DeviceState &device, uint32_t versionWord)
{
    FleetEntry &entry = device.entry();
    const FleetEntry &initial = device.initialEntry();
    entry.versionWord = versionWord;
    if (!initial.firmwareCode.empty())
        entry.firmwareCode = versionWord == initial.versionWord ? initial.firmwareCode
                                                                : initial.firmwareCode + "-" + versionText(versionWord);
    device.forgetRecords(OVRIN_GET_DEVICECFG);
}

void finish(DeviceState &device, Job &job)
{
    job.writing = false;
    job.finalState = OVRIN_UPGRADE_DONE;
    if (job.moduleType == OVRIN_MODULE_FIRMWARE)
        job.pendingFirmware = true;
    else
        ++device.counters["module" + std::to_string(job.moduleType) + "." + std::to_string(job.moduleNumber)];
}

} // namespace

bool FirmwareUpgrade::away(DeviceState &device, Clock::time_point now)
{
    const auto found = device.areaData.find(kArea);
    if (found == device.areaData.end())
        return false;
    Job &job = *static_cast<Job *>(found->second.get());
    if (job.gone || job.bootLoader || now < job.awayUntil)
        return true;
    if (job.rebooting && job.pendingFirmware && upgradeFault(device) != "oldFirmwareBack")
        setVersion(device, job.versionWord);
    if (job.rebooting)
        job.pendingFirmware = job.rebooting = false;
    return false;
}

void FirmwareUpgrade::onReboot(DeviceState &device, Clock::time_point now)
{
    const auto found = device.areaData.find(kArea);
    // A plain reboot is instant, as it always was here; one that applies written firmware takes its time.
    if (found == device.areaData.end() || !static_cast<Job *>(found->second.get())->pendingFirmware)
        return;
    Job &job = *static_cast<Job *>(found->second.get());
    job.writing = false;
    job.rebooting = true;
    job.awayUntil = now + std::chrono::milliseconds(rebootMs(device));
    if (job.pendingFirmware && upgradeFault(device) == "neverReturns")
        job.gone = true;
}

FirmwareUpgrade::Answer FirmwareUpgrade::start(DeviceState &device, const Query &query, const std::string &image,
                                               Clock::time_point now)
{
    Answer answer;
    const auto module = query.find("module");
    const auto number = query.find("number");
    const std::optional<long long> moduleType = module == query.end()
        ? std::nullopt
        : readNumber(module->second, 0, OVRIN_MODULE_APP_PACKAGE);
    const std::optional<long long> moduleNumber = number == query.end() ? std::nullopt
                                                                        : readNumber(number->second, 0, 0xFFFFFFFFLL);
    if (!moduleType || !moduleNumber) {
        answer.error = OVRIN_ERROR_PARAMETER;
        return answer;
    }
    Job &job = jobOf(device);
    if (job.writing) {
        answer.error = OVRIN_ERROR_ORDER;
        return answer;
    }
    OVRIN_FIRMWARE_HEADER header;
    answer.state = FirmwareImage::check(image, DeviceRecords::firmwareCode(device.entry()),
                                        static_cast<uint32_t>(*moduleType), header);
    if (answer.state == OVRIN_UPGRADE_RUNNING && upgradeFault(device) == "refuseImage")
        answer.state = OVRIN_UPGRADE_FAILED;
    device.uploads.emplace_back("upgrade", image.size());
    if (answer.state != OVRIN_UPGRADE_RUNNING)
        return answer;
    job = Job();
    job.writing = true;
    job.started = now;
    job.durationMs = static_cast<double>(image.size()) * 1000.0 / (flashKBps(device) * 1024.0);
    job.moduleType = static_cast<uint32_t>(*moduleType);
    job.moduleNumber = static_cast<uint32_t>(*moduleNumber);
    job.versionWord = header.versionWord;
    return answer;
}

FirmwareUpgrade::Answer FirmwareUpgrade::state(DeviceState &device, Clock::time_point now)
{
    Answer answer;
    Job &job = jobOf(device);
    if (!job.writing) {
        answer.state = job.finalState ? job.finalState : OVRIN_UPGRADE_FAILED;
        answer.progress = job.finalState == OVRIN_UPGRADE_DONE ? 100 : 0;
        return answer;
    }
    answer.progress = percentOf(job, now);
    const std::string &fault = upgradeFault(device);
    if (fault == "brokenUpload" && answer.progress >= 50) {
        // Drops off the network mid-write and comes back later with its old firmware.
        job.writing = false;
        job.finalState = OVRIN_UPGRADE_NETWORK_DISCONNECT;
        job.awayUntil = now + std::chrono::milliseconds(rebootMs(device));
        device.closeAllSessions();
        answer.drop = true;
        return answer;
    }
    if (fault == "lowFlash" && answer.progress >= 60) {
        job.writing = false;
        job.finalState = OVRIN_UPGRADE_WRITE_FLASH_FAILED;
        answer.state = job.finalState;
        return answer;
    }
    if (answer.progress >= 100)
        finish(device, job);
    answer.state = job.writing ? OVRIN_UPGRADE_RUNNING : job.finalState;
    return answer;
}

void FirmwareUpgrade::enterBootLoader(DeviceState &device)
{
    jobOf(device).bootLoader = true;
}

void FirmwareUpgrade::leaveBootLoader(DeviceState &device, uint32_t versionWord)
{
    jobOf(device).bootLoader = false;
    setVersion(device, versionWord);
}

int FirmwareUpgrade::rebootMs(const DeviceState &device)
{
    return faultNumber(device, "rebootMs", 5000);
}

} // namespace devsim
