<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CorvexPlugin::FastConfigAterAddDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigAterAddDialog.cpp" line="+53"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the default parameters</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration through ORDAL protocol</source>
        <translation>Device-API request</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvex of video parameters through Excel</source>
        <translation>Video parameters (file)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windshield wiper</source>
        <translation>Windshield wiper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ONVIF configuration</source>
        <translation>ONVIF configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CGI configuration</source>
        <translation>CGI configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPnP configuration</source>
        <translation>UPnP configuration</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::FastConfigQUARNDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigQUARNDialog.cpp" line="+49"/>
        <source>Device port ranges [2000~65535].</source>
        <translation>Device port ranges [2000~65535].</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please set the start Ip address,then add one</source>
        <translation>Please set the start IP address; each further device gets the next one</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Please input IP Address.</source>
        <translation>Please input IP Address.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP Address not correct.</source>
        <translation>IP Address not correct.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Device port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subnet mask can not be empty.</source>
        <translation>Subnet mask can not be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet Mask not correct.</source>
        <translation>Subnet Mask not correct.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gateway can not be empty.</source>
        <translation>Gateway can not be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway not correct.</source>
        <translation>Gateway not correct.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>HTTP port ranges from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::FastConfigSettingDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.cpp" line="+98"/>
        <location line="+92"/>
        <location line="+11"/>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>FastConfigAterAddDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigAterAddDialog.ui" line="+28"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open UPnP</source>
        <translation>Open UPnP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close UPnP</source>
        <translation>Close UPnP</translation>
    </message>
</context>
<context>
    <name>FastConfigQUARNDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigQUARNDialog.ui" line="+25"/>
        <source>Set the starting point IP address, the IP address waiting to process is automatically added 1 in turn.</source>
        <translation>Set the starting point IP address, the IP address waiting to process is automatically added 1 in turn.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modify para</source>
        <translation>Modify parameters</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>StartIp:</source>
        <translation>Start IP:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTTP port number</source>
        <translation>HTTP port number</translation>
    </message>
</context>
<context>
    <name>FastConfigSettingDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.ui" line="+15"/>
        <source>Add a list of devices </source>
        <translation>Add a list of devices</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Input password</source>
        <translation>Input password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QUARN related configuration </source>
        <translation>Network configuration</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Related configuration after adding the device list</source>
        <translation>Related configuration after adding the device list</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Follow up configuation</source>
        <translation>Follow-up configuration</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>For an inactive device, this password will be used as the password for the device</source>
        <translation>For an inactive device, this password will be used as the password for the device</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Subsequent configuration is invalid for automatically restarted devices</source>
        <translation>Subsequent configuration is invalid for automatically restarted devices</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>delete device</source>
        <translation>delete device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reboot device</source>
        <translation>reboot device</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
