#pragma once

// Only for tests that link DevsimObjects: the device simulator run in-process on loopback and free ports.
#include "Registry.h"
#include "Simulator.h"

#include <json/json.h>

#include <mutex>
#include <sstream>
#include <string>
#include <vector>

class SimulatorFixture
{
public:
    // A device of the given kind on a free SDK and HTTP port, with the given accounts.
    static devsim::FleetEntry entry(const std::string &address, const std::string &kind,
                                    const std::vector<devsim::UserAccount> &users)
    {
        devsim::FleetEntry device;
        std::string error;
        Json::Value value;
        value["kind"] = kind;
        devsim::applyFleetMembers(value, device, error);
        device.address = address;
        device.sdkPort = 0;
        device.httpPort = 0;
        device.users = users;
        device.serial = "SER" + address;
        return device;
    }

    // Starts the fleet on two I/O threads; a control port of 0 takes a free port, a negative one has none.
    // Fails, naming them, when any device's port could not be opened.
    static bool start(devsim::Simulator &simulator, const std::vector<devsim::FleetEntry> &fleet, int controlPort,
                      std::string &error)
    {
        simulator.setControlEndpoint("127.0.0.1", controlPort);
        simulator.addDevices(fleet);
        if (!simulator.start(2, error))
            return false;
        for (const std::string &failure : simulator.portFailures())
            error += failure + "; ";
        return simulator.portFailures().empty();
    }

    // Logins still open on every device of the fleet.
    static int openSessions(devsim::Simulator &simulator)
    {
        int sessions = 0;
        for (const auto &device : simulator.devices()) {
            devsim::DeviceState &state = device->state();
            std::lock_guard<std::mutex> lock(state.mutex());
            sessions += state.sessionCount(devsim::DeviceState::Clock::now());
        }
        return sessions;
    }
    // Runs what under the device's lock.
    template <typename Read>
    static auto withDevice(devsim::Simulator &simulator, const std::string &address, Read what)
    {
        devsim::DeviceState &device = simulator.device(address)->state();
        std::lock_guard<std::mutex> lock(device.mutex());
        return what(device);
    }
    // The record as the device holds it (its default until written).
    static std::string record(devsim::Simulator &simulator, const std::string &address, uint32_t command, int channel)
    {
        return withDevice(simulator, address, [&](devsim::DeviceState &device) {
            if (!device.record(command, channel))
                device.setRecord(command, channel,
                                 devsim::CommandRegistry::instance().findGet(command)->build(device, channel));
            return *device.record(command, channel);
        });
    }
    static void setRecord(devsim::Simulator &simulator, const std::string &address, uint32_t command, int channel,
                          const std::string &bytes)
    {
        withDevice(simulator, address, [&](devsim::DeviceState &device) {
            device.setRecord(command, channel, bytes);
            return 0;
        });
    }
    // Faults as the control interface takes them, e.g. {"silent": true}.
    static bool setFaults(devsim::Simulator &simulator, const std::string &address, const char *json,
                          std::string &error)
    {
        devsim::Device *device = simulator.device(address);
        if (!device) {
            error = "no simulated device " + address;
            return false;
        }
        Json::Value faults;
        Json::CharReaderBuilder builder;
        std::istringstream stream(json);
        return Json::parseFromStream(builder, stream, &faults, &error) && simulator.setFaults(*device, faults, error);
    }
};
