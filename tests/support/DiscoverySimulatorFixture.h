#pragma once

// Only for tests that link DevsimObjects: a simulated fleet that the discovery library finds on loopback.
#include "SimulatorFixture.h"
#include "areas/discovery/DiscoveryArea.h"

#include <QByteArray>
#include <QtGlobal>

#include <string>
#include <vector>

class DiscoverySimulatorFixture
{
public:
    // Starts the fleet with its discovery group on 127.0.0.1 and points the discovery library there: inquiries
    // every 500 ms spread over 100 ms, devices kept 20 s after their last answer.
    static bool start(devsim::Simulator &simulator, const std::vector<devsim::FleetEntry> &fleet, std::string &error)
    {
        devsim::DiscoveryArea::setGroup(simulator, "127.0.0.1", 0);
        if (!SimulatorFixture::start(simulator, fleet, -1, error))
            return false;
        qputenv("CORVEX_QUARN_TARGETS",
                ("127.0.0.1:" + std::to_string(devsim::DiscoveryArea::groupPort(simulator))).c_str());
        qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
        qputenv("CORVEX_QUARN_INQUIRY_MS", "500");
        qputenv("CORVEX_QUARN_OFFLINE_MS", "20000");
        qputenv("CORVEX_QUARN_SPREAD_MS", "100");
        return true;
    }
};
