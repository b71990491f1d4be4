<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QuarnToolBar</name>
    <message>
        <source>QuarnToolBar</source>
        <translation>QuarnToolBar</translation>
    </message>
    <message>
        <source>Total number:0</source>
        <translation>设备总数:0</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnToolBar</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Modify Network</source>
        <translation>修改网络参数</translation>
    </message>
    <message>
        <source>One Key Operate</source>
        <translation>一键操作</translation>
    </message>
    <message>
        <source>One Key Config</source>
        <translation>一键配置</translation>
    </message>
    <message>
        <source>One-key configuration is a batch-batch operation for bulk equipment.</source>
        <translation>一键配置是针对批量设备的批量操作。</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>过滤</translation>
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
        <translation>设备总数: %1</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>已激活</translation>
    </message>
</context>
<context>
    <name>kalui::ChaseImageDialog</name>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
</TS>
