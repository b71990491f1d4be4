<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CorvexPlugin::QuarnBatchPlan</name>
    <message>
        <location filename="../controller/QuarnModify/QuarnBatchPlan.cpp" line="+66"/>
        <source>The subnet mask is not valid.</source>
        <translation>子网掩码无效。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The gateway is not a valid IPv4 address.</source>
        <translation>网关不是有效的IPv4地址。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The port is out of range.</source>
        <translation>端口超出范围。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The start address is not a valid IPv4 address.</source>
        <translation>起始地址不是有效的IPv4地址。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A device has no valid subnet mask; please give one.</source>
        <translation>有设备没有有效的子网掩码，请输入子网掩码。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 devices from %2 do not fit into the subnet.</source>
        <translation>从%2开始的%1台设备超出子网范围。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The addresses from %1 would give a device the network or broadcast address.</source>
        <translation>从%1开始的地址会使设备获得网络地址或广播地址。</translation>
    </message>
</context>
</TS>
