<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutMenuDialog</name>
    <message>
        <source>AboutMenuDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v3.1.2.8build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open User&apos;s Manual fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Open Source Software Licenses file directory failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CorvexTool</name>
    <message>
        <source>CorvexTool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvex Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set upgrade time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the Corvex software?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InquiryIfUpdatePromptDialog</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable upgrade detection will automatically prompt new relased version, enable it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipDialogWithButtom</name>
    <message>
        <source>TipDialogWithButtom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateCheckHandlers</name>
    <message>
        <source>Currently the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check could not be made: no update server is configured.</source>
        <translation>The update check could not be made: no update server is configured.</translation>
    </message>
    <message>
        <source>The update check could not be made: the update server did not answer.</source>
        <translation>The update check could not be made: the update server did not answer.</translation>
    </message>
</context>
<context>
    <name>UpgradeTool</name>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeToolClass</name>
    <message>
        <source>UpgradeTool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
