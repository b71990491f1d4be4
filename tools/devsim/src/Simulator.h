#ifndef DEVSIM_SIMULATOR_H
#define DEVSIM_SIMULATOR_H

#include "Device.h"
#include "FileBudget.h"
#include "FleetEntry.h"
#include "roles/UdpEndpoint.h"

#include <json/json.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace devsim {

class Listener;
class PackageServer;
class SharedPorts;
class ResolveService;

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

    // The name-resolution server (HTTP): off unless set; port 0 takes a free port.
    void setResolveServer(const std::string &address, int port);
    uint16_t resolveServerPort() const;

    // Opens every listener, runs the areas' starts and starts the I/O threads. Ports that cannot be opened are
    // listed by portFailures(); start fails when two areas registered the same thing (naming both places), when
    // the control interface, the package server or an area's simulator start fails, when a shared UDP port cannot
    // be opened (naming it: another socket holds it), or when no device listener opened at all. A fleet that does
    // not fit the open-file limit is refused before anything opens (FileBudget). A device member that cannot be carried
    // out (checkAreaMembers) refuses the whole fleet before anything opens, naming the device and the member.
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

    asio::io_context &io() { return m_io; }
    // A UDP socket shared by the fleet (e.g. one discovery port for every device), closed when the simulator
    // stops; with shared ports a place on the shared sockets. Loopback addresses only; null with a message when it
    // cannot be opened.
    std::shared_ptr<UdpEndpoint> openUdp(const std::string &address, uint16_t port, UdpEndpoint::Receive receive,
                                         std::string &error);

    // Raises the soft limit of open files to the hard limit; returns the new soft limit.
    static unsigned long raiseOpenFileLimit();

    // Whether the devices share their HTTP, RTSP and telnet listeners and their UDP endpoints (SharedPorts). By
    // default they do only when ports of their own would not fit the open-file budget (FileBudget).
    enum class PortSharing { Auto, Off, On };
    void setPortSharing(PortSharing sharing) { m_portSharing = sharing; }
    bool portsShared() const { return m_sharedPorts != nullptr; }
    // The shared listeners open (0 without shared ports).
    size_t sharedListenerCount() const;

    // The open files of the fleet as start() weighed them: what the process holds once started and what its
    // devices may still open, against the limit less a reserve (FileBudget). A fleet that does not fit is refused.
    const FileBudget &fileBudget() const { return m_budget; }

private:
    // Every device can carry out its members; false naming the first device and member that cannot.
    bool checkDevices(std::string &error);
    HttpOutcome onControlRequest(HttpRequest &request);
    // Weighs the fleet against the open-file limit with ports of their own and shared, and decides the sharing;
    // false with the refusal when it fits neither way it may.
    bool weighFleet(std::string &error);
    // The shared UDP sockets of every port number the fleet uses, before any device opens; false naming the port.
    bool openSharedUdp(std::string &error);
    // After a failed start: nothing runs, and what the start opened closes.
    void abandonStart();
    // The UDP endpoints opened through openUdp().
    void closeSimulatorUdp();
    // What waits ready in the I/O context (the closes posted to strands), on this thread; no I/O thread runs.
    void runPosted();
    // The version word of the oldest firmware among the devices that serve the code now.
    std::optional<uint32_t> oldestFirmware(const std::string &code) const;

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
    struct {
        bool enabled = false;
        std::string address;
        int port = 0;
    } m_resolveEndpoint;
    std::unique_ptr<ResolveService> m_resolveServer;
    PortSharing m_portSharing = PortSharing::Auto;
    std::unique_ptr<SharedPorts> m_sharedPorts;
    FileBudget m_budget;
    // What the devices may open after start, as weighed; the budget is the one weighed before anything opened.
    size_t m_laterOpens = 0;
    std::mutex m_udpMutex;
    std::vector<std::shared_ptr<UdpEndpoint>> m_udp;
    bool m_running = false;
};

} // namespace devsim

#endif
