<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CorvexPlugin::QuarnBatchPlan</name>
    <message>
        <location filename="../controller/QuarnModify/QuarnBatchPlan.cpp" line="+66"/>
        <source>The subnet mask is not valid.</source>
        <translation>The subnet mask is not valid.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The gateway is not a valid IPv4 address.</source>
        <translation>The gateway is not a valid IPv4 address.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The port is out of range.</source>
        <translation>The port is out of range.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The start address is not a valid IPv4 address.</source>
        <translation>The start address is not a valid IPv4 address.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A device has no valid subnet mask; please give one.</source>
        <translation>A device has no valid subnet mask; please give one.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 devices from %2 do not fit into the subnet.</source>
        <translation>%1 devices from %2 do not fit into the subnet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The addresses from %1 would give a device the network or broadcast address.</source>
        <translation>The addresses from %1 would give a device the network or broadcast address.</translation>
    </message>
</context>
</TS>
