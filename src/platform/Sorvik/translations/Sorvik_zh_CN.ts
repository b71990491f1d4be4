<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>设备</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device type</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial No</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 analog, %2 IP</source>
        <translation>模拟 %1 路，IP %2 路</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disks</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm inputs / outputs</source>
        <translation>报警输入 / 输出</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Interface %1: </source>
        <translation>网口 %1：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 address</source>
        <translation>IPv4地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device time</source>
        <translation>设备时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
</context>
<context>
    <name>RemoteConfigWindow</name>
    <message>
        <location filename="../RemoteConfigWindow.ui" line="+6"/>
        <source>Remote Configuration</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The settings are shown as the device reported them; change them with the commands of the device list.</source>
        <translation>此处显示设备上报的参数；如需修改，请使用设备列表的功能。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Sorvik::RemoteConfigWindow</name>
    <message>
        <location filename="../RemoteConfigWindow.cpp" line="+23"/>
        <source>Remote Configuration</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote Configuration - %1</source>
        <translation>远程配置 - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logged in as %1</source>
        <translation>登录用户：%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This part cannot be read from the device (error %1).</source>
        <translation>无法从设备读取此部分参数（错误 %1）。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing to show.</source>
        <translation>无内容。</translation>
    </message>
</context>
</TS>
