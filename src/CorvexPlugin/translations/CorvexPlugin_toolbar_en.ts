<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CorvexPlugin::CorvexToolBar</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Check upgrade</source>
        <translation>Check upgrade</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Upgrade report</source>
        <translation>Upgrade report</translation>
    </message>
    <message>
        <source>Corvex</source>
        <translation>Corvex</translation>
    </message>
    <message>
        <source>Device Check</source>
        <translation>Device Check</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Add IPC</source>
        <translation>Add IPC</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>System Config</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ExportCsvWidget</name>
    <message>
        <source>Please input file name.</source>
        <translation>Please input file name.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Please input file path.</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <source>The file path is incorrect.</source>
        <translation>The file path is incorrect.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::GeneralParaMenu</name>
    <message>
        <source>OSD Alignment</source>
        <translation>OSD Alignment</translation>
    </message>
    <message>
        <source>video param</source>
        <translation>Video Parameters</translation>
    </message>
    <message>
        <source>traffic Plate List</source>
        <translation>Traffic Plate List</translation>
    </message>
    <message>
        <source>OSD Input</source>
        <translation>OSD Input</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::MoreMenu</name>
    <message>
        <source>General Parameter Config</source>
        <translation>General Parameter Config</translation>
    </message>
    <message>
        <source>Network Protocal Config</source>
        <translation>Network Protocol Config</translation>
    </message>
    <message>
        <source>DeviceParametersSettings</source>
        <translation>Device Parameters</translation>
    </message>
    <message>
        <source>APPIssuedPYECIeQYMO</source>
        <translation>App Download</translation>
    </message>
    <message>
        <source>This Functio just for Indoor</source>
        <translation>This function is for intercom stations only.</translation>
    </message>
    <message>
        <source>SelectSameDevice</source>
        <translation>Tick only access controllers, or only intercom stations.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::NetworkProtocalMenu</name>
    <message>
        <source>Upnp</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>CGI</source>
        <translation>CGI</translation>
    </message>
    <message>
        <source>onvif</source>
        <translation>ONVIF</translation>
    </message>
    <message>
        <source>ORDAL Config</source>
        <translation>ORDAL Config</translation>
    </message>
    <message>
        <source>GB28181 Config</source>
        <translation>GB28181 Config</translation>
    </message>
    <message>
        <source>parlo</source>
        <translation>Parlo</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OSDAlignMenu</name>
    <message>
        <source>Left Align</source>
        <translation>Left Align</translation>
    </message>
    <message>
        <source>Right Align</source>
        <translation>Right Align</translation>
    </message>
    <message>
        <source>GB Align</source>
        <translation>GB Align</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OnOffMenu</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SheduleStateBar</name>
    <message>
        <source>Issued progress</source>
        <translation>Issued progress</translation>
    </message>
    <message>
        <source>Issueding</source>
        <translation>Issuing</translation>
    </message>
    <message>
        <source>Upgrade progress</source>
        <translation>Upgrade progress</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>Upgrading</translation>
    </message>
    <message>
        <source>Upgrade start time is %1.</source>
        <translation>Upgrade start time is %1.</translation>
    </message>
    <message>
        <source>Continue upgrading</source>
        <translation>Continue upgrading</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stop upgrading</source>
        <translation>Stop upgrading</translation>
    </message>
    <message>
        <source>Issued finish</source>
        <translation>Issued finish</translation>
    </message>
    <message>
        <source>Upgrade finish</source>
        <translation>Upgrade finish</translation>
    </message>
    <message>
        <source>Fast Config</source>
        <translation>Fast Config</translation>
    </message>
    <message>
        <source>Config finish</source>
        <translation>Config finish</translation>
    </message>
    <message>
        <source>Configing</source>
        <translation>Configuring</translation>
    </message>
    <message>
        <source>Are you sure to cancel upgrade?</source>
        <translation>Are you sure to cancel upgrade?</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SystemConfigMenu</name>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Retore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>Wiper</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>Bin File Config</source>
        <translation>Bin File Config</translation>
    </message>
    <message>
        <source>Download Cert</source>
        <translation>Download Cert</translation>
    </message>
</context>
<context>
    <name>CorvexToolBar</name>
    <message>
        <source>CorvexToolBar</source>
        <translation>CorvexToolBar</translation>
    </message>
    <message>
        <source>Total number:0</source>
        <translation>Total number: 0</translation>
    </message>
</context>
<context>
    <name>ExportCsvWidget</name>
    <message>
        <source>ExportCsvWidget</source>
        <translation>ExportCsvWidget</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>File path</translation>
    </message>
</context>
<context>
    <name>OSDAlignMenu</name>
    <message>
        <source>OSDAlignMenu</source>
        <translation>OSDAlignMenu</translation>
    </message>
</context>
<context>
    <name>OnOffMenu</name>
    <message>
        <source>OnOffMenu</source>
        <translation>OnOffMenu</translation>
    </message>
</context>
<context>
    <name>SheduleStateBar</name>
    <message>
        <source>SheduleStateBar</source>
        <translation>SheduleStateBar</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>total count:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Success:</source>
        <translation>Success:</translation>
    </message>
    <message>
        <source>Failure:</source>
        <translation>Failure:</translation>
    </message>
</context>
</TS>
