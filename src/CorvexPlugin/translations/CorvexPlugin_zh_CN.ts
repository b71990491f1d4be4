<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CorvexPlugin::HttpConfigTask</name>
    <message>
        <location filename="../controller/BatchControl/HttpConfigTask.cpp" line="+137"/>
        <source>Media</source>
        <translation>媒体用户</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
</context>
</TS>
