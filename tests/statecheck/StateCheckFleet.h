#pragma once

// A small simulated fleet with every kind of state-check result, started in-process on free ports.
#include "SimulatorFixture.h"
#include "areas/statecheck/StateProfile.h"

#include "OvrinStateRecords.h"
#include "Common/Device/DeviceInfo.h"

#include <QVector>

class StateCheckFleet
{
public:
    static constexpr const char *User = "admin";
    static constexpr const char *Password = "Check-Pass1";

    // A: DVR with its RTSP port turned off, disks healthy + abnormal, channel 2 signal lost, channel 3 not recording.
    // B: camera logged into with a wrong password. C: camera, CPU abnormal, disks sleeping + full + unformatted.
    // D: offline. E: refuses the work-state command but answers its disks.
    bool start(std::string &error)
    {
        std::vector<devsim::FleetEntry> fleet;
        fleet.push_back(SimulatorFixture::entry("127.0.31.1", "dvr", {{User, Password}}));
        fleet.push_back(SimulatorFixture::entry("127.0.31.2", "camera", {{User, Password}}));
        fleet.push_back(SimulatorFixture::entry("127.0.31.3", "camera", {{User, Password}}));
        fleet.push_back(SimulatorFixture::entry("127.0.31.4", "camera", {{User, Password}}));
        fleet.push_back(SimulatorFixture::entry("127.0.31.5", "camera", {{User, Password}}));
        fleet[3].faults.offline = true;
        fleet[4].faults.refuseCommands = {OVRIN_GET_WORKSTATE};
        // A's RTSP port is turned off by its fleet entry.
        fleet[0].areaMembers[devsim::kClosedPortsMember].append("rtsp");
        profile(fleet[0], R"({"disks": ["healthy", "abnormal"], "signalLost": [2], "notRecording": [3],
                              "clients": {"1": ["127.0.0.9", "127.0.0.10"]}})");
        profile(fleet[2], R"({"deviceState": "cpuAbnormal", "disks": ["sleeping", "full", "unformatted"]})");
        if (!SimulatorFixture::start(m_simulator, fleet, -1, error))
            return false;
        for (int i = 0; i < 5; ++i) {
            devsim::Device *device = m_simulator.device(fleet[i].address);
            CorvexPlugin::DeviceInfo info;
            info.id = 100 + i;
            info.ip = QString::fromStdString(fleet[i].address);
            info.port = device->sdkPort();
            info.userName = QString::fromLatin1(User);
            info.password = QString::fromLatin1(i == 1 ? "Wrong-Pass1" : Password);
            info.deviceName = QString::fromStdString(fleet[i].typeName);
            info.serialNo = QString::fromStdString(fleet[i].serial);
            info.software = QStringLiteral("V5.4.5");
            info.devicePort = {device->sdkPort(), device->httpPort(), device->telnetPort(), device->rtspPort()};
            m_devices.append(info);
        }
        return true;
    }

    const QVector<CorvexPlugin::DeviceInfo> &devices() const { return m_devices; }
    devsim::Simulator &simulator() { return m_simulator; }

private:
    static void profile(devsim::FleetEntry &entry, const char *json)
    {
        Json::Value value;
        Json::CharReaderBuilder builder;
        std::istringstream stream(json);
        std::string error;
        Json::parseFromStream(builder, stream, &value, &error);
        entry.areaMembers[devsim::kStateCheckMember] = value;
    }

    devsim::Simulator m_simulator;
    QVector<CorvexPlugin::DeviceInfo> m_devices;
};
