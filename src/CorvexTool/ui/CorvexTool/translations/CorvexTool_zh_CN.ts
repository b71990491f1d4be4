<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutMenuDialog</name>
    <message>
        <source>AboutMenuDialog</source>
        <translation>AboutMenuDialog</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>开源软件许可证</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>v3.1.2.8build</source>
        <translation>v3.1.2.8build</translation>
    </message>
    <message>
        <source>Open User&apos;s Manual fail.</source>
        <translation>打开用户手册失败。</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>未找到用户手册。</translation>
    </message>
    <message>
        <source>Open Open Source Software Licenses file directory failed.</source>
        <translation>打开开源软件许可证目录失败。</translation>
    </message>
</context>
<context>
    <name>CorvexTool</name>
    <message>
        <source>CorvexTool</source>
        <translation>CorvexTool</translation>
    </message>
    <message>
        <source>Corvex Tool</source>
        <translation>Corvex 工具</translation>
    </message>
    <message>
        <source>Repair Upgrade</source>
        <translation>修复升级</translation>
    </message>
    <message>
        <source>Corvex</source>
        <translation>Corvex</translation>
    </message>
    <message>
        <source>Set upgrade time</source>
        <translation>设置升级时间</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Exit the Corvex software?</source>
        <translation>是否退出 Corvex 软件？</translation>
    </message>
</context>
<context>
    <name>InquiryIfUpdatePromptDialog</name>
    <message>
        <source>Enable</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Upgrade Detect</source>
        <translation>升级检测</translation>
    </message>
    <message>
        <source>Enable upgrade detection will automatically prompt new relased version, enable it?</source>
        <translation>开启升级检测后，有新版本发布时将自动提示，是否开启？</translation>
    </message>
</context>
<context>
    <name>TipDialogWithButtom</name>
    <message>
        <source>TipDialogWithButtom</source>
        <translation>TipDialogWithButtom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UpdateCheckHandlers</name>
    <message>
        <source>Currently the latest version.</source>
        <translation>当前已是最新版本。</translation>
    </message>
    <message>
        <source>The update check could not be made: no update server is configured.</source>
        <translation>无法检查更新：未配置更新服务器。</translation>
    </message>
    <message>
        <source>The update check could not be made: the update server did not answer.</source>
        <translation>无法检查更新：更新服务器无应答。</translation>
    </message>
</context>
<context>
    <name>UpgradeTool</name>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>UpgradeToolClass</name>
    <message>
        <source>UpgradeTool</source>
        <translation>UpgradeTool</translation>
    </message>
    <message>
        <source>New version found</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>不再提示</translation>
    </message>
</context>
</TS>
