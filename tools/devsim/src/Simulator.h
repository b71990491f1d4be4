#ifndef DEVSIM_SIMULATOR_H
#define DEVSIM_SIMULATOR_H

#include "Device.h"
#include "FleetEntry.h"

#include <json/json.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace devsim {

class DiscoveryArea;
class Listener;
class PackageServer;

// The simulated fleet: devices, their I/O threads and the control interface. Usable in-process by tests:
//   Simulator sim; sim.addDevices(entries); sim.start(2, error); ... sim.device("127.0.3.1")->sdkPort(); sim.stop();
class Simulator
{
public:
    Simulator();
    ~Simulator();

    void addDevices(const std::vector<FleetEntry> &entries);
    // Control interface address; port 0 takes a free port, a negative port switches it off. Default 127.0.0.1:18000.
    void setControlEndpoint(const std::string &address, int port);

    // The firmware-package server (HTTPS): off unless set. Port 0 takes a free port; certificate chain and key are
    // PEM files. Its table may change at any time.
    void setPackageServer(const std::string &address, int port, const std::string &certificateFile,
                          const std::string &keyFile);
    void setPackages(const std::vector<FirmwarePackage> &packages);
    uint16_t packageServerPort() const;

    // The group endpoint of LAN discovery (the multicast group's stand-in on loopback); off unless set (the program
    // sets 127.0.0.1:37020). Port 0 takes a free port, a negative port switches it off. Every device also listens
    // on its own address.
    void setDiscoveryGroup(const std::string &address, int port);
    uint16_t discoveryGroupPort() const;
    DiscoveryArea &discovery() { return *m_discovery; }

    // Opens every listener and starts the I/O threads. Ports that cannot be opened are listed by portFailures();
    // start fails only when the control interface or the package server cannot be opened or no device listener
    // opened at all.
    bool start(int threads, std::string &error);
    void stop();

    const std::vector<std::string> &portFailures() const { return m_failures; }
    const std::vector<std::unique_ptr<Device>> &devices() const { return m_devices; }
    // By "address" or "address:sdkPort".
    Device *device(const std::string &key) const;
    uint16_t controlPort() const;

    // Control operations (also reachable through the control interface).
    bool setFaults(Device &device, const Json::Value &faults, std::string &error);
    void resetDevice(Device &device);

    // Raises the soft limit of open files to the hard limit; returns the new soft limit.
    static unsigned long raiseOpenFileLimit();

private:
    HttpOutcome onControlRequest(HttpRequest &request);

    asio::io_context m_io;
    std::unique_ptr<asio::executor_work_guard<asio::io_context::executor_type>> m_work;
    std::vector<std::thread> m_threads;
    std::vector<std::unique_ptr<Device>> m_devices;
    std::map<std::string, Device *> m_index;
    std::vector<std::string> m_failures;
    std::string m_controlAddress = "127.0.0.1";
    int m_controlPort = 18000;
    std::shared_ptr<Listener> m_control;
    struct {
        bool enabled = false;
        std::string address;
        int port = 0;
        std::string certificateFile;
        std::string keyFile;
    } m_packageEndpoint;
    std::vector<FirmwarePackage> m_packages;
    std::unique_ptr<PackageServer> m_packageServer;
    std::unique_ptr<DiscoveryArea> m_discovery;
    bool m_running = false;
};

} // namespace devsim

#endif
