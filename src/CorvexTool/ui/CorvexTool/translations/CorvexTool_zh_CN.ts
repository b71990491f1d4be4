<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutMenuDialog</name>
    <message>
        <location filename="../AboutMenuDialog.ui" line="+9"/>
        <source>AboutMenuDialog</source>
        <translation>AboutMenuDialog</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Source Software Licenses</source>
        <translation>开源软件许可证</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location filename="../AboutMenuDialog.cpp" line="+65"/>
        <source>v3.1.2.8build</source>
        <translation>v3.1.2.8build</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Open User&apos;s Manual fail.</source>
        <translation>打开用户手册失败。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No user manual found.</source>
        <translation>未找到用户手册。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open Open Source Software Licenses file directory failed.</source>
        <translation>打开开源软件许可证目录失败。</translation>
    </message>
</context>
<context>
    <name>CorvexTool</name>
    <message>
        <location filename="../CorvexTool.ui" line="+9"/>
        <location filename="../ShellStartup.cpp" line="+48"/>
        <source>CorvexTool</source>
        <translation>CorvexTool</translation>
    </message>
    <message>
        <location filename="../CorvexTool.cpp" line="+57"/>
        <source>Corvex Tool</source>
        <translation>Corvex 工具</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Repair Upgrade</source>
        <translation>修复升级</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corvex</source>
        <translation>Corvex</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set upgrade time</source>
        <translation>设置升级时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Exit the Corvex software?</source>
        <translation>是否退出 Corvex 软件？</translation>
    </message>
</context>
<context>
    <name>InquiryIfUpdatePromptDialog</name>
    <message>
        <location filename="../InquiryIfUpdatePromptDialog.cpp" line="+20"/>
        <source>Enable</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade Detect</source>
        <translation>升级检测</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable upgrade detection will automatically prompt new relased version, enable it?</source>
        <translation>开启升级检测后，有新版本发布时将自动提示，是否开启？</translation>
    </message>
</context>
<context>
    <name>TipDialogWithButtom</name>
    <message>
        <location filename="../TipDialogWithButtom.ui" line="+9"/>
        <source>TipDialogWithButtom</source>
        <translation>TipDialogWithButtom</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UpdateCheckHandlers</name>
    <message>
        <location filename="../UpdateCheckHandlers.cpp" line="+36"/>
        <source>Currently the latest version.</source>
        <translation>当前已是最新版本。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update check could not be made: no update server is configured.</source>
        <translation>无法检查更新：未配置更新服务器。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update check could not be made: the update server did not answer.</source>
        <translation>无法检查更新：更新服务器无应答。</translation>
    </message>
</context>
<context>
    <name>UpgradeTool</name>
    <message>
        <location filename="../UpgradeTool.cpp" line="+32"/>
        <location line="+1"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>UpgradeToolClass</name>
    <message>
        <location filename="../UpgradeTool.ui" line="+11"/>
        <source>UpgradeTool</source>
        <translation>UpgradeTool</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>New version found</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No Prompt</source>
        <translation>不再提示</translation>
    </message>
</context>
</TS>
