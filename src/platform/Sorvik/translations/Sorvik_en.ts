<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DeviceSettingsReader</name>
    <message>
        <source>%1 build %2</source>
        <translation>%1 build %2</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>Serial No</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardware version</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>%1 analog, %2 IP</source>
        <translation>%1 analog, %2 IP</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Alarm inputs / outputs</source>
        <translation>Alarm inputs / outputs</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Interface %1: </source>
        <translation>Interface %1: </translation>
    </message>
    <message>
        <source>IPv4 address</source>
        <translation>IPv4 address</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Device time</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>not set</translation>
    </message>
</context>
<context>
    <name>RemoteConfigWindow</name>
    <message>
        <source>Remote Configuration</source>
        <translation>Remote Configuration</translation>
    </message>
    <message>
        <source>The settings are shown as the device reported them; change them with the commands of the device list.</source>
        <translation>The settings are shown as the device reported them; change them with the commands of the device list.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Sorvik::RemoteConfigWindow</name>
    <message>
        <source>Remote Configuration</source>
        <translation>Remote Configuration</translation>
    </message>
    <message>
        <source>Remote Configuration - %1</source>
        <translation>Remote Configuration - %1</translation>
    </message>
    <message>
        <source>Logged in as %1</source>
        <translation>Logged in as %1</translation>
    </message>
    <message>
        <source>This part cannot be read from the device (error %1).</source>
        <translation>This part cannot be read from the device (error %1).</translation>
    </message>
    <message>
        <source>Nothing to show.</source>
        <translation>Nothing to show.</translation>
    </message>
</context>
</TS>
