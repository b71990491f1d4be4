<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CorvexDialog</name>
    <message>
        <location filename="../ui/BaseWidget/CorvexDialog/CorvexDialog.ui" line="+39"/>
        <source>Please Select a device for template, then copy the parameters to other devices.</source>
        <translation>Please select a device as the template, then copy its parameters to the other devices.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Select Template Device</source>
        <translation>Select Template Device</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Parameters informations</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CorvexDialog</name>
    <message>
        <location filename="../ui/BaseWidget/CorvexDialog/CorvexDialog.cpp" line="+36"/>
        <source>Corvex</source>
        <translation>Template Copy</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Please Select a device for template, then copy the parameters to other devices.</source>
        <translation>Please select a device as the template, then copy its parameters to the other devices.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Not Same, Settings maybe not work!</source>
        <translation>The devices are not of the same model: some settings may not apply!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>IP:%1 Port:%2</source>
        <translation>IP:%1 Port:%2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Software:%1</source>
        <translation>Software: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DeviceType:%1</source>
        <translation>Device type: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+61"/>
        <location line="+6"/>
        <source>Failed to log in to the template device: %1</source>
        <translation>Failed to log in to the template device: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show remote configuration fail</source>
        <translation>The remote configuration could not be shown.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>please select parameter</source>
        <translation>Please select at least one parameter group.</translation>
    </message>
</context>
</TS>
