#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

namespace Sorvik {

// One labelled value of the window.
struct SettingLine
{
    QString label;
    QString value;
};

// One part of the device's settings; when it cannot be read, error holds the SDK's reason and lines are empty.
struct SettingGroup
{
    QString title;
    int error = 0;
    QVector<SettingLine> lines;
};

// Reads the main settings of a logged-in device through Ovrin: identity and firmware, network, clock.
class DeviceSettingsReader
{
    Q_DECLARE_TR_FUNCTIONS(DeviceSettingsReader)

public:
    // False, with the SDK's error, when not even the identity can be read; the other parts may fail alone.
    static bool read(int userId, QVector<SettingGroup> &groups, int &error);

    static QString versionText(uint32_t version, uint32_t buildDate);

private:
    static bool readDevice(int userId, SettingGroup &group);
    static void readNetwork(int userId, SettingGroup &group);
    static void readClock(int userId, SettingGroup &group);
};

} // namespace Sorvik
