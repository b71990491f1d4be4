// corvex-devsim: serves a fleet of simulated devices on loopback addresses until SIGINT or SIGTERM.

#include "Simulator.h"
#include "areas/discovery/DiscoveryArea.h"
#include "areas/upgrade/FirmwareImage.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

void usage()
{
    std::cout << "usage: corvex-devsim --fleet FILE [options]\n"
                 "       corvex-devsim --write-image CODE VERSION FILE   a firmware image (V5.8.0) for that code\n"
                 "  --fleet FILE         fleet file (JSON, see docs/device-protocol.md)\n"
                 "  --control ADDR:PORT  control interface (default 127.0.0.1:18000; \"off\" disables)\n"
                 "  --threads N          I/O threads (default: processors, at most 8)\n"
                 "  --sdk-port N         SDK port of every device (0 = a free port each)\n"
                 "  --http-port N        HTTP port of every device (0 = a free port each)\n"
                 "  --rtsp-port N        RTSP port of every device (default 554; free ports when the SDK port is 0)\n"
                 "  --telnet-port N      port 23 of every device (likewise)\n"
                 "  --package-server ADDR:PORT  firmware-package server over HTTPS (off unless given;\n"
                 "                       needs --package-cert and --package-key, PEM files)\n"
                 "  --package-cert FILE  certificate chain of the package server\n"
                 "  --package-key FILE   private key of the package server\n"
                 "  --resolve-server ADDR:PORT  name-resolution server over HTTP (off unless given)\n"
                 "  --discovery-group ADDR:PORT  LAN discovery's group endpoint (default 127.0.0.1:37020; \"off\")\n";
}

// Takes a whole decimal number from 0 to 65535 and writes port only on success, so a caller's
// default survives a bad value. "80x" fails because parsing stops at the x, and a number too large
// for long is clamped by strtol and then fails the range check.
bool readPort(const char *text, int &port)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 0 || value > 65535)
        return false;
    port = static_cast<int>(value);
    return true;
}

// A firmware image that simulated devices with that firmware code take, for trying upgrades and repairs by hand.
int writeImage(const std::string &code, const std::string &version, const std::string &path)
{
    uint32_t word = 0;
    if (code.empty() || !devsim::parseVersionText(version, word)) {
        std::cerr << "corvex-devsim: --write-image needs a firmware code and a version like V5.8.0\n";
        return 2;
    }
    // The same module and payload size as PackageFiles::image uses, so a hand-made image matches
    // what the package server builds for the same code and version.
    const std::string image = devsim::FirmwareImage::build(code, word, OVRIN_MODULE_FIRMWARE, 256 * 1024);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(image.data(), static_cast<std::streamsize>(image.size()));
    // Closing flushes the buffered bytes, so the check after it catches a failed open, a failed
    // write and a full disk alike.
    file.close();
    if (!file) {
        std::cerr << "corvex-devsim: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}

bool readEndpoint(const std::string &value, std::string &address, int &port)
{
    const size_t colon = value.rfind(':');
    if (colon == std::string::npos || colon == 0 || !readPort(value.c_str() + colon + 1, port))
        return false;
    address = value.substr(0, colon);
    return true;
}

} // namespace

// Reads the options, loads the fleet, configures and starts the simulator, then sleeps until a
// stop signal. The exit status is 2 for a wrong command line, 1 when the fleet file or the start
// fails, and 0 after an orderly stop.
int main(int argc, char **argv)
{
    std::string fleet;
    std::string controlAddress = "127.0.0.1";
    int controlPort = 18000;
    std::string groupAddress = "127.0.0.1";
    int groupPort = 37020;
    // hardware_concurrency() may return 0 when the count is unknown, hence the lower bound: 0
    // gives 1 thread, 4 gives 4 and 32 gives 8.
    int threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    // -1 means the option was not given, which has to differ from 0, a valid request for a free
    // port.
    int sdkPort = -1, httpPort = -1, rtspPort = -1, telnetPort = -1;
    std::string packageAddress, packageCertificate, packageKey;
    int packagePort = -1;
    std::string resolveAddress;
    int resolvePort = -1;
    // Handled before the option loop, which does not know --write-image: with any other number of
    // arguments it ends in the usage text and status 2.
    if (argc == 5 && std::string(argv[1]) == "--write-image")
        return writeImage(argv[2], argv[3], argv[4]);
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // An option that comes last without its value matches no branch below and so ends in the
        // usage text.
        const bool hasValue = i + 1 < argc;
        if (option == "--fleet" && hasValue) {
            fleet = argv[++i];
        } else if (option == "--control" && hasValue) {
            const std::string value = argv[++i];
            if (value == "off") {
                // -1 stands for "off" here and for --discovery-group; it is outside what readPort
                // accepts, so no typed port can collide with it.
                controlPort = -1;
            } else if (!readEndpoint(value, controlAddress, controlPort)) {
                std::cerr << "corvex-devsim: --control needs ADDRESS:PORT or off\n";
                return 2;
            }
        } else if (option == "--discovery-group" && hasValue) {
            const std::string value = argv[++i];
            if (value == "off") {
                groupPort = -1;
            } else if (!readEndpoint(value, groupAddress, groupPort)) {
                std::cerr << "corvex-devsim: --discovery-group needs ADDRESS:PORT or off\n";
                return 2;
            }
        } else if (option == "--package-server" && hasValue) {
            if (!readEndpoint(argv[++i], packageAddress, packagePort)) {
                std::cerr << "corvex-devsim: --package-server needs ADDRESS:PORT\n";
                return 2;
            }
        } else if (option == "--resolve-server" && hasValue) {
            if (!readEndpoint(argv[++i], resolveAddress, resolvePort)) {
                std::cerr << "corvex-devsim: --resolve-server needs ADDRESS:PORT\n";
                return 2;
            }
        } else if (option == "--package-cert" && hasValue) {
            packageCertificate = argv[++i];
        } else if (option == "--package-key" && hasValue) {
            packageKey = argv[++i];
        } else if (option == "--threads" && hasValue) {
            // Zero, negative numbers and text that does not start with a number all become 1. The
            // limit of 8 applies to the default alone, so a larger count given here is kept.
            threads = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--sdk-port" && hasValue) {
            if (!readPort(argv[++i], sdkPort)) {
                std::cerr << "corvex-devsim: bad --sdk-port\n";
                return 2;
            }
        } else if (option == "--http-port" && hasValue) {
            if (!readPort(argv[++i], httpPort)) {
                std::cerr << "corvex-devsim: bad --http-port\n";
                return 2;
            }
        } else if (option == "--rtsp-port" && hasValue) {
            if (!readPort(argv[++i], rtspPort)) {
                std::cerr << "corvex-devsim: bad --rtsp-port\n";
                return 2;
            }
        } else if (option == "--telnet-port" && hasValue) {
            if (!readPort(argv[++i], telnetPort)) {
                std::cerr << "corvex-devsim: bad --telnet-port\n";
                return 2;
            }
        } else {
            usage();
            // Asking for help is a success; an unknown option or a missing value is a usage error,
            // though both print the same text.
            return option == "--help" ? 0 : 2;
        }
    }
    if (fleet.empty()) {
        usage();
        return 2;
    }
    // Checked after the loop so that the three package options may come in any order.
    if (packagePort >= 0 && (packageCertificate.empty() || packageKey.empty())) {
        std::cerr << "corvex-devsim: --package-server needs --package-cert and --package-key\n";
        return 2;
    }
    std::vector<devsim::FleetEntry> entries;
    std::vector<devsim::FirmwarePackage> packages;
    std::string error;
    if (!devsim::parseFleetFile(fleet, entries, packages, error)) {
        std::cerr << "corvex-devsim: " << error << "\n";
        return 1;
    }
    // A port given on the command line replaces the fleet file's value in every entry; an option
    // left at -1 keeps each entry's own. This must come before addDevices() receives the entries.
    for (devsim::FleetEntry &entry : entries) {
        if (sdkPort >= 0)
            entry.sdkPort = sdkPort;
        if (httpPort >= 0)
            entry.httpPort = httpPort;
        if (rtspPort >= 0)
            entry.rtspPort = rtspPort;
        if (telnetPort >= 0)
            entry.telnetPort = telnetPort;
    }

    // Block the stop signals in every thread; the main thread waits for them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so it must be set before the simulator starts its own. A
    // thread with the signals unblocked could receive SIGINT with its default action, which ends
    // the process without reaching stop().
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // All settings are handed over before start().
    devsim::Simulator simulator;
    simulator.addDevices(entries);
    simulator.setControlEndpoint(controlAddress, controlPort);
    simulator.setPackages(packages);
    devsim::DiscoveryArea::setGroup(simulator, groupAddress, groupPort);
    // Port 0 counts as given, so the test is against the -1 default and not for a non-zero port.
    if (packagePort >= 0)
        simulator.setPackageServer(packageAddress, packagePort, packageCertificate, packageKey);
    if (resolvePort >= 0)
        simulator.setResolveServer(resolveAddress, resolvePort);
    if (!simulator.start(threads, error)) {
        std::cerr << "corvex-devsim: " << error << "\n";
        return 1;
    }
    // A port that cannot be opened is reported but does not end the run: the devices go on with
    // the ports that did open.
    bool privileged = false;
    for (const std::string &failure : simulator.portFailures()) {
        std::cerr << "corvex-devsim: cannot open " << failure << "\n";
        // Leaving out the first letter matches both "Permission denied" and "permission denied".
        // One such failure is enough to print the hint below, once for the whole list.
        if (failure.find("ermission") != std::string::npos)
            privileged = true;
    }
    if (privileged)
        std::cerr << "corvex-devsim: ports below 1024 need the capability cap_net_bind_service "
                     "(setcap cap_net_bind_service=+ep corvex-devsim), or choose ports with --sdk-port, --http-port, "
                     "--rtsp-port and --telnet-port\n";
    const devsim::FileBudget &budget = simulator.fileBudget();
    // A notice and not an error: with shared ports the simulator has still started.
    if (budget.sharedForLimit)
        std::cerr << "corvex-devsim: the open-file limit " << budget.limit << " leaves no room for ports of each "
                  << "device's own: the devices share their HTTP, RTSP, telnet and discovery ports and need "
                  << budget.needed << " open files, " << budget.reserve << " more kept for connections\n";
    std::cout << "corvex-devsim: " << entries.size() << " devices";
    if (simulator.portsShared())
        std::cout << " (HTTP, RTSP, telnet and discovery ports shared)";
    // The ports printed from here on are the ones the simulator reports, not the ones asked for; a
    // service that reports 0 is left out of the line.
    if (simulator.controlPort())
        std::cout << ", control http://" << controlAddress << ":" << simulator.controlPort() << "/devices";
    if (simulator.packageServerPort())
        std::cout << ", packages https://" << packageAddress << ":" << simulator.packageServerPort()
                  << "/v3/packages/ (" << packages.size() << " listed)";
    if (simulator.resolveServerPort())
        std::cout << ", resolve http://" << resolveAddress << ":" << simulator.resolveServerPort() << "/resolve";
    if (const uint16_t group = devsim::DiscoveryArea::groupPort(simulator))
        std::cout << ", discovery " << groupAddress << ":" << group;
    // endl flushes, so a script reading the output through a pipe sees this line before the main
    // thread blocks below.
    std::cout << std::endl;

    int received = 0;
    // Takes one of the blocked signals. One that arrived during the start has stayed pending, so
    // it ends the run here at once instead of being lost.
    sigwait(&signals, &received);
    simulator.stop();
    return 0;
}
