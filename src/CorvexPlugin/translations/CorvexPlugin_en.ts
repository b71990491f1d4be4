<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CorvexPlugin::HttpConfigTask</name>
    <message>
        <location filename="../controller/BatchControl/HttpConfigTask.cpp" line="+137"/>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
</context>
</TS>
