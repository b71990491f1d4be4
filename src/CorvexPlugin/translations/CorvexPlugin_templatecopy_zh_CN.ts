<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CorvexDialog</name>
    <message>
        <location filename="../ui/BaseWidget/CorvexDialog/CorvexDialog.ui" line="+39"/>
        <source>Please Select a device for template, then copy the parameters to other devices.</source>
        <translation>请选择一台设备作为模板，然后将其参数复制到其他设备。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select Template Device</source>
        <translation>选择模板设备</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Parameters informations</source>
        <translation>参数信息</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CorvexDialog</name>
    <message>
        <location filename="../ui/BaseWidget/CorvexDialog/CorvexDialog.cpp" line="+36"/>
        <source>Corvex</source>
        <translation>模板复制</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Please Select a device for template, then copy the parameters to other devices.</source>
        <translation>请选择一台设备作为模板，然后将其参数复制到其他设备。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Not Same, Settings maybe not work!</source>
        <translation>设备型号不一致，部分设置可能无效！</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>IP:%1 Port:%2</source>
        <translation>IP:%1 端口:%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Software:%1</source>
        <translation>软件版本：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DeviceType:%1</source>
        <translation>设备类型：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+61"/>
        <location line="+6"/>
        <source>Failed to log in to the template device: %1</source>
        <translation>模板设备登录失败：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show remote configuration fail</source>
        <translation>显示远程配置失败</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>please select parameter</source>
        <translation>请选择参数</translation>
    </message>
</context>
</TS>
