<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CorvexPlugin::QuarnFuncModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>IPv4 Address</source>
        <translation>IPv4 Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Soft Vision</source>
        <translation>Soft Vision</translation>
    </message>
    <message>
        <source>IPv4 GateWay</source>
        <translation>IPv4 GateWay</translation>
    </message>
    <message>
        <source>HttpPort</source>
        <translation>HttpPort</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>IPv4 Mask</source>
        <translation>IPv4 Mask</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Channel NO</translation>
    </message>
    <message>
        <source>DSP Vision</source>
        <translation>DSP Vision</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>IPv6 Address</translation>
    </message>
    <message>
        <source>IPv6 GateWay</source>
        <translation>IPv6 GateWay</translation>
    </message>
    <message>
        <source>IPv6 Prefix Length</source>
        <translation>IPv6 Prefix Length</translation>
    </message>
    <message>
        <source>Is Support IPv6</source>
        <translation>Is Support IPv6</translation>
    </message>
    <message>
        <source>Is Support Mod IPv6</source>
        <translation>Is Support Mod IPv6</translation>
    </message>
    <message>
        <source>Is Support DHCP</source>
        <translation>Is Support DHCP</translation>
    </message>
    <message>
        <source>IPv4 DHCP</source>
        <translation>IPv4 DHCP</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>Not activated</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnBatchPlan</name>
    <message>
        <source>The subnet mask is not valid.</source>
        <translation>The subnet mask is not valid.</translation>
    </message>
    <message>
        <source>The gateway is not a valid IPv4 address.</source>
        <translation>The gateway is not a valid IPv4 address.</translation>
    </message>
    <message>
        <source>The port is out of range.</source>
        <translation>The port is out of range.</translation>
    </message>
    <message>
        <source>The start address is not a valid IPv4 address.</source>
        <translation>The start address is not a valid IPv4 address.</translation>
    </message>
    <message>
        <source>A device has no valid subnet mask; please give one.</source>
        <translation>A device has no valid subnet mask; please give one.</translation>
    </message>
    <message>
        <source>%1 devices from %2 do not fit into the subnet.</source>
        <translation>%1 devices from %2 do not fit into the subnet.</translation>
    </message>
    <message>
        <source>The addresses from %1 would give a device the network or broadcast address.</source>
        <translation>The addresses from %1 would give a device the network or broadcast address.</translation>
    </message>
</context>
</TS>
