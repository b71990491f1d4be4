<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CorvexPlugin::FastConfigAterAddDialog</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Restore the default parameters</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>Configuration through ORDAL protocol</source>
        <translation>Device-API request</translation>
    </message>
    <message>
        <source>Corvex of video parameters through Excel</source>
        <translation>Video parameters (file)</translation>
    </message>
    <message>
        <source>Windshield wiper</source>
        <translation>Windshield wiper</translation>
    </message>
    <message>
        <source>ONVIF configuration</source>
        <translation>ONVIF configuration</translation>
    </message>
    <message>
        <source>CGI configuration</source>
        <translation>CGI configuration</translation>
    </message>
    <message>
        <source>UPnP configuration</source>
        <translation>UPnP configuration</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::FastConfigQUARNDialog</name>
    <message>
        <source>Device port ranges [2000~65535].</source>
        <translation>Device port ranges [2000~65535].</translation>
    </message>
    <message>
        <source>Please set the start Ip address,then add one</source>
        <translation>Please set the start IP address; each further device gets the next one</translation>
    </message>
    <message>
        <source>Please input IP Address.</source>
        <translation>Please input IP Address.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP Address not correct.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Device port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>Subnet mask can not be empty.</source>
        <translation>Subnet mask can not be empty.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Subnet Mask not correct.</translation>
    </message>
    <message>
        <source>Gateway can not be empty.</source>
        <translation>Gateway can not be empty.</translation>
    </message>
    <message>
        <source>Gateway not correct.</source>
        <translation>Gateway not correct.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>HTTP port ranges from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::FastConfigSettingDialog</name>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>FastConfigAterAddDialog</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open UPnP</source>
        <translation>Open UPnP</translation>
    </message>
    <message>
        <source>Close UPnP</source>
        <translation>Close UPnP</translation>
    </message>
</context>
<context>
    <name>FastConfigQUARNDialog</name>
    <message>
        <source>Set the starting point IP address, the IP address waiting to process is automatically added 1 in turn.</source>
        <translation>Set the starting point IP address, the IP address waiting to process is automatically added 1 in turn.</translation>
    </message>
    <message>
        <source>Modify para</source>
        <translation>Modify parameters</translation>
    </message>
    <message>
        <source>StartIp:</source>
        <translation>Start IP:</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port number</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>HTTP port number</source>
        <translation>HTTP port number</translation>
    </message>
</context>
<context>
    <name>FastConfigSettingDialog</name>
    <message>
        <source>Add a list of devices </source>
        <translation>Add a list of devices</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Input password</translation>
    </message>
    <message>
        <source>QUARN related configuration </source>
        <translation>Network configuration</translation>
    </message>
    <message>
        <source>Related configuration after adding the device list</source>
        <translation>Related configuration after adding the device list</translation>
    </message>
    <message>
        <source>Follow up configuation</source>
        <translation>Follow-up configuration</translation>
    </message>
    <message>
        <source>For an inactive device, this password will be used as the password for the device</source>
        <translation>For an inactive device, this password will be used as the password for the device</translation>
    </message>
    <message>
        <source>Subsequent configuration is invalid for automatically restarted devices</source>
        <translation>Subsequent configuration is invalid for automatically restarted devices</translation>
    </message>
    <message>
        <source>delete device</source>
        <translation>delete device</translation>
    </message>
    <message>
        <source>reboot device</source>
        <translation>reboot device</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
