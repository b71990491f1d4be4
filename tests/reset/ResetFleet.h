#pragma once

// One activated camera whose reset key the discovery library hands out, found by discovery on loopback: the set-up
// of the reset tests that talk to the device library directly.
#include "SimulatorFixture.h"
#include "areas/discovery/DiscoveryArea.h"

#include "Ovrin.h"
#include "Quarn.h"
#include "QuarnRecords.h"

#include <QtTest>

#include <string>

namespace ResetFleet {

inline void ignoreReport(const QUARN_DEVICE_INFO_V40 *, void *) { }

// The simulator up with the camera, the device and discovery libraries started, and the camera's key request
// answered. Call from initTestCase (it verifies as it goes).
inline void start(devsim::Simulator &simulator, const devsim::FleetEntry &entry, const char *serial, void *context)
{
    devsim::DiscoveryArea::setGroup(simulator, "127.0.0.1", 0);
    std::string error;
    QVERIFY2(SimulatorFixture::start(simulator, {entry}, -1, error), error.c_str());
    const std::string targets = "127.0.0.1:" + std::to_string(devsim::DiscoveryArea::groupPort(simulator));
    qputenv("CORVEX_QUARN_TARGETS", targets.c_str());
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "300");
    qputenv("CORVEX_QUARN_TIMEOUT_MS", "1500");
    QVERIFY(OVRIN_Init());
    QCOMPARE(QUARN_Start_V40(ignoreReport, 1, context), 1);
    // Requests need the device's key from discovery.
    QuarnKeyRequest probe{};
    QTRY_COMPARE_WITH_TIMEOUT(
        QUARN_GetDeviceConfig(serial, QUARN_CONFIG_KEY_REQUEST, nullptr, 0, &probe, sizeof(probe)), 1, 5000);
}

inline void stop(devsim::Simulator &simulator)
{
    QUARN_Stop();
    OVRIN_Cleanup();
    simulator.stop();
}

// True when the camera takes this administrator password (the session is closed again).
inline bool logsIn(devsim::Simulator &simulator, const char *address, const char *password)
{
    const int user = OVRIN_Login_V30(address, simulator.device(address)->sdkPort(), "admin", password, nullptr);
    if (user >= 0)
        OVRIN_Logout(user);
    return user >= 0;
}

} // namespace ResetFleet
