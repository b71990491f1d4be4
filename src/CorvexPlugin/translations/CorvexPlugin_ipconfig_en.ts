<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CorvexPlugin::IpConfigDialog</name>
    <message>
        <source>Network Config</source>
        <translation>Network Config</translation>
    </message>
    <message>
        <source>Network Parameters Configuration</source>
        <translation>Network Parameters Configuration</translation>
    </message>
    <message>
        <source>Ip,Port,user name,password,New Ip,New Gateway,New Port</source>
        <translation>Ip,Port,user name,password,New Ip,New Gateway,New Port</translation>
    </message>
    <message>
        <source>Export Template</source>
        <translation>Export Template</translation>
    </message>
</context>
</TS>
