<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutMenuDialog</name>
    <message>
        <location filename="../AboutMenuDialog.ui" line="+9"/>
        <source>AboutMenuDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>User Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Source Software Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../AboutMenuDialog.cpp" line="+65"/>
        <source>v3.1.2.8build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Open User&apos;s Manual fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No user manual found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open Open Source Software Licenses file directory failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CorvexTool</name>
    <message>
        <location filename="../CorvexTool.ui" line="+9"/>
        <location filename="../ShellStartup.cpp" line="+48"/>
        <source>CorvexTool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../CorvexTool.cpp" line="+57"/>
        <source>Corvex Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Repair Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set upgrade time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Exit the Corvex software?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InquiryIfUpdatePromptDialog</name>
    <message>
        <location filename="../InquiryIfUpdatePromptDialog.cpp" line="+20"/>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable upgrade detection will automatically prompt new relased version, enable it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipDialogWithButtom</name>
    <message>
        <location filename="../TipDialogWithButtom.ui" line="+9"/>
        <source>TipDialogWithButtom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+96"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateCheckHandlers</name>
    <message>
        <location filename="../UpdateCheckHandlers.cpp" line="+36"/>
        <source>Currently the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The update check could not be made: no update server is configured.</source>
        <translation>The update check could not be made: no update server is configured.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The update check could not be made: the update server did not answer.</source>
        <translation>The update check could not be made: the update server did not answer.</translation>
    </message>
</context>
<context>
    <name>UpgradeTool</name>
    <message>
        <location filename="../UpgradeTool.cpp" line="+32"/>
        <location line="+1"/>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeToolClass</name>
    <message>
        <location filename="../UpgradeTool.ui" line="+11"/>
        <source>UpgradeTool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>New version found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No Prompt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
