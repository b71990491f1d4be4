<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CorvexPlugin::IpConfigDialog</name>
    <message>
        <source>Network Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Network Parameters Configuration</source>
        <translation>网络参数配置</translation>
    </message>
    <message>
        <source>Ip,Port,user name,password,New Ip,New Gateway,New Port</source>
        <translation>IP,端口,用户名,密码,新IP,新网关,新端口</translation>
    </message>
    <message>
        <source>Export Template</source>
        <translation>导出模板</translation>
    </message>
</context>
</TS>
