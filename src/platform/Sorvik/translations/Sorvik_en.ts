<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DeviceSettingsReader</name>
    <message>
        <location filename="../DeviceSettingsReader.cpp" line="+59"/>
        <source>%1 build %2</source>
        <translation>%1 build %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device name</source>
        <translation>Device name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial No</source>
        <translation>Serial No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware version</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 analog, %2 IP</source>
        <translation>%1 analog, %2 IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disks</source>
        <translation>Disks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm inputs / outputs</source>
        <translation>Alarm inputs / outputs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Interface %1: </source>
        <translation>Interface %1: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 address</source>
        <translation>IPv4 address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC address</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device time</source>
        <translation>Device time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not set</source>
        <translation>not set</translation>
    </message>
</context>
<context>
    <name>RemoteConfigWindow</name>
    <message>
        <location filename="../RemoteConfigWindow.ui" line="+6"/>
        <source>Remote Configuration</source>
        <translation>Remote Configuration</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The settings are shown as the device reported them; change them with the commands of the device list.</source>
        <translation>The settings are shown as the device reported them; change them with the commands of the device list.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Sorvik::RemoteConfigWindow</name>
    <message>
        <location filename="../RemoteConfigWindow.cpp" line="+23"/>
        <source>Remote Configuration</source>
        <translation>Remote Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote Configuration - %1</source>
        <translation>Remote Configuration - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logged in as %1</source>
        <translation>Logged in as %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This part cannot be read from the device (error %1).</source>
        <translation>This part cannot be read from the device (error %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing to show.</source>
        <translation>Nothing to show.</translation>
    </message>
</context>
</TS>
