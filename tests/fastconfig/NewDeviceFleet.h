#pragma once

// Factory-new simulated devices for the one-key tests: found by discovery on loopback, not activated, with their
// stored documents and records readable for the checks.

#include "LoopbackSubnets.h"
#include "RequestLimits.h"
#include "SimulatorFixture.h"
#include "areas/discovery/DiscoveryArea.h"

#include <QHostAddress>
#include <QString>
#include <QTcpServer>

#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class NewDeviceFleet
{
public:
    // The test's own port `which` for the devices to move to, or 0 when something listens on it.
    static int movePort(int which)
    {
        const quint16 port = LoopbackSubnet::port(which);
        QTcpServer server;
        return server.listen(QHostAddress::Any, port) ? port : 0;
    }

    // `count` cameras at `address(i)`, serials `serialPrefix` + number, MACs 02:<macByte>:00:00:00:i; `adjust` may
    // change an entry before the start. Discovery is pointed at the fleet.
    bool start(int count, const std::function<QString(int)> &address, const QString &serialPrefix, int macByte,
               std::string &error, const std::function<void(std::vector<devsim::FleetEntry> &)> &adjust = {})
    {
        std::vector<devsim::FleetEntry> fleet;
        for (int i = 0; i < count; ++i) {
            devsim::FleetEntry entry = SimulatorFixture::entry(address(i).toStdString(), "camera", {});
            entry.serial = QStringLiteral("%1%2").arg(serialPrefix).arg(500 + i).toStdString();
            entry.mac = QStringLiteral("02:%1:00:00:00:%2")
                            .arg(macByte, 2, 16, QLatin1Char('0'))
                            .arg(i, 2, 16, QLatin1Char('0'))
                            .toStdString();
            entry.activated = false;
            fleet.push_back(entry);
        }
        if (adjust)
            adjust(fleet);
        devsim::DiscoveryArea::setGroup(simulator, "127.0.0.1", 0);
        if (!SimulatorFixture::start(simulator, fleet, -1, error))
            return false;
        qputenv("CORVEX_QUARN_TARGETS",
                ("127.0.0.1:" + std::to_string(devsim::DiscoveryArea::groupPort(simulator))).c_str());
        return true;
    }

    devsim::DiscoveryResponder &responder(int index)
    {
        return devsim::DiscoveryArea::station(*simulator.devices()[size_t(index)])->responder();
    }

    QByteArray document(int index, const std::string &path)
    {
        devsim::DeviceState &device = simulator.devices()[size_t(index)]->state();
        std::lock_guard<std::mutex> lock(device.mutex());
        const std::string *text = device.document(path);
        return text ? QByteArray::fromStdString(*text) : QByteArray();
    }

    // A record as the device stores it (device-wide records under channel 0); false when never written.
    bool storedRecord(int index, uint32_t command, int channel, void *into, size_t size)
    {
        devsim::DeviceState &device = simulator.devices()[size_t(index)]->state();
        std::lock_guard<std::mutex> lock(device.mutex());
        const std::string *bytes = device.record(command, channel);
        if (!bytes || bytes->size() < size)
            return false;
        std::memcpy(into, bytes->data(), size);
        return true;
    }

    devsim::Simulator simulator;
};
