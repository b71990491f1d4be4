<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QuarnToolBar</name>
    <message>
        <source>QuarnToolBar</source>
        <translation>QuarnToolBar</translation>
    </message>
    <message>
        <source>Total number:0</source>
        <translation>Total number:0</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnToolBar</name>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <source>Modify Network</source>
        <translation>Modify Network</translation>
    </message>
    <message>
        <source>One Key Operate</source>
        <translation>One Key Operate</translation>
    </message>
    <message>
        <source>One Key Config</source>
        <translation>One Key Config</translation>
    </message>
    <message>
        <source>One-key configuration is a batch-batch operation for bulk equipment.</source>
        <translation>One-key configuration is a batch-batch operation for bulk equipment.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>QuarnFuncWidget</name>
    <message>
        <source>QuarnFuncWidget</source>
        <translation>QuarnFuncWidget</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnFuncWidget</name>
    <message>
        <source>Total number: %1</source>
        <translation>Total number: %1</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
</context>
<context>
    <name>kalui::ChaseImageDialog</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
</TS>
