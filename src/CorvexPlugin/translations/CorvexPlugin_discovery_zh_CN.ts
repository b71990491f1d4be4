<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CorvexPlugin::QuarnFuncModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活状态</translation>
    </message>
    <message>
        <source>IPv4 Address</source>
        <translation>IPv4地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Soft Vision</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>IPv4 GateWay</source>
        <translation>IPv4网关</translation>
    </message>
    <message>
        <source>HttpPort</source>
        <translation>HTTP端口</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>IPv4 Mask</source>
        <translation>IPv4子网掩码</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>DSP Vision</source>
        <translation>DSP版本</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>IPv6地址</translation>
    </message>
    <message>
        <source>IPv6 GateWay</source>
        <translation>IPv6网关</translation>
    </message>
    <message>
        <source>IPv6 Prefix Length</source>
        <translation>IPv6子网前缀长度</translation>
    </message>
    <message>
        <source>Is Support IPv6</source>
        <translation>是否支持IPv6</translation>
    </message>
    <message>
        <source>Is Support Mod IPv6</source>
        <translation>是否支持修改IPv6</translation>
    </message>
    <message>
        <source>Is Support DHCP</source>
        <translation>是否支持DHCP</translation>
    </message>
    <message>
        <source>IPv4 DHCP</source>
        <translation>IPv4 DHCP</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>已激活</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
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
        <translation>子网掩码无效。</translation>
    </message>
    <message>
        <source>The gateway is not a valid IPv4 address.</source>
        <translation>网关不是有效的IPv4地址。</translation>
    </message>
    <message>
        <source>The port is out of range.</source>
        <translation>端口超出范围。</translation>
    </message>
    <message>
        <source>The start address is not a valid IPv4 address.</source>
        <translation>起始地址不是有效的IPv4地址。</translation>
    </message>
    <message>
        <source>A device has no valid subnet mask; please give one.</source>
        <translation>有设备没有有效的子网掩码，请输入子网掩码。</translation>
    </message>
    <message>
        <source>%1 devices from %2 do not fit into the subnet.</source>
        <translation>从%2开始的%1台设备超出子网范围。</translation>
    </message>
    <message>
        <source>The addresses from %1 would give a device the network or broadcast address.</source>
        <translation>从%1开始的地址会使设备获得网络地址或广播地址。</translation>
    </message>
</context>
</TS>
