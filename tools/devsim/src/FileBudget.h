#ifndef DEVSIM_FILE_BUDGET_H
#define DEVSIM_FILE_BUDGET_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devsim {

struct FleetEntry;

// The open files of a fleet against the open-file limit: what the process holds, what the simulator and its devices
// open at start and may open later, and a reserve for connections and the clients of the control interface, the
// package and the resolve server. A fleet that does not fit is refused at start: out of descriptors later, ports
// would stay closed and devices deaf without a word.
struct FileBudget {
    size_t limit = 0;
    size_t needed = 0; // without the reserve
    size_t reserve = 0;
    // Ports shared because ports of their own would not fit (sharing left to the simulator).
    bool sharedForLimit = false;

    FileBudget() = default;
    // The reserve follows from the limit.
    FileBudget(size_t limit, size_t needed);
    bool fits() const { return needed + reserve <= limit; }
    // The message that refuses a fleet of this many devices.
    std::string refusal(size_t devices, bool shared) const;

    // A quarter of the limit, at least kMinReserve.
    static size_t reserveFor(size_t limit);
    static constexpr size_t kMinReserve = 32;

    // What the devices of a fleet open. With ports of their own: four listeners each and every UDP endpoint their
    // areas open. Sharing: each its SDK listener; one listener per TCP port number and one per service on free
    // ports; one UDP socket per port number, as many free UDP ports as one address has endpoints on them, and the
    // reader of the UDP sockets.
    struct Opens {
        size_t atStart = 0;
        size_t later = 0;
    };
    static Opens devicesOpen(const std::vector<const FleetEntry *> &fleet, bool shared);
    // The UDP port numbers the devices of a fleet open (not the free ones), each once, by the name of the first
    // area that opens it.
    static std::vector<std::pair<uint16_t, std::string>> udpPorts(const std::vector<const FleetEntry *> &fleet);
    // Descriptors the process holds now; none when they cannot be counted (a full table is one cause).
    static std::optional<size_t> held();
};

} // namespace devsim

#endif
