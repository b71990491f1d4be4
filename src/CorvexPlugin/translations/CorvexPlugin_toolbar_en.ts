<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CorvexPlugin::CorvexToolBar</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.cpp" line="+35"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check upgrade</source>
        <translation>Check upgrade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade report</source>
        <translation>Upgrade report</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corvex</source>
        <translation>Corvex</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Check</source>
        <translation>Device Check</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add IPC</source>
        <translation>Add IPC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Config</source>
        <translation>System Config</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ExportCsvWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/ExportCsvWidget/ExportCsvWidget.cpp" line="+104"/>
        <source>Please input file name.</source>
        <translation>Please input file name.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input file path.</source>
        <translation>Please input file path.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file path is incorrect.</source>
        <translation>The file path is incorrect.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::GeneralParaMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/GeneralParaMenu.cpp" line="+17"/>
        <source>OSD Alignment</source>
        <translation>OSD Alignment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>video param</source>
        <translation>Video Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>traffic Plate List</source>
        <translation>Traffic Plate List</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OSD Input</source>
        <translation>OSD Input</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::MoreMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/MoreMenu.cpp" line="+62"/>
        <source>General Parameter Config</source>
        <translation>General Parameter Config</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network Protocal Config</source>
        <translation>Network Protocol Config</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DeviceParametersSettings</source>
        <translation>Device Parameters</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>APPIssuedPYECIeQYMO</source>
        <translation>App Download</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>This Functio just for Indoor</source>
        <translation>This function is for intercom stations only.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SelectSameDevice</source>
        <translation>Tick only access controllers, or only intercom stations.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::NetworkProtocalMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/NetworkProtocalMenu.cpp" line="+17"/>
        <source>Upnp</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CGI</source>
        <translation>CGI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>onvif</source>
        <translation>ONVIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORDAL Config</source>
        <translation>ORDAL Config</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GB28181 Config</source>
        <translation>GB28181 Config</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parlo</source>
        <translation>Parlo</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OSDAlignMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/OSDAlignMenu.cpp" line="+17"/>
        <source>Left Align</source>
        <translation>Left Align</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right Align</source>
        <translation>Right Align</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GB Align</source>
        <translation>GB Align</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OnOffMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/OnOffMenu.cpp" line="+15"/>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SheduleStateBar</name>
    <message>
        <location filename="../ui/MainWidget/SheduleStateBar/SheduleStateBar.cpp" line="+53"/>
        <location line="+107"/>
        <source>Issued progress</source>
        <translation>Issued progress</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Issueding</source>
        <translation>Issuing</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+52"/>
        <location line="+2"/>
        <location line="+53"/>
        <source>Upgrade progress</source>
        <translation>Upgrade progress</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+52"/>
        <source>Upgrading</source>
        <translation>Upgrading</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upgrade start time is %1.</source>
        <translation>Upgrade start time is %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Continue upgrading</source>
        <translation>Continue upgrading</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stop upgrading</source>
        <translation>Stop upgrading</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Issued finish</source>
        <translation>Issued finish</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade finish</source>
        <translation>Upgrade finish</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fast Config</source>
        <translation>Fast Config</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config finish</source>
        <translation>Config finish</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configing</source>
        <translation>Configuring</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Are you sure to cancel upgrade?</source>
        <translation>Are you sure to cancel upgrade?</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SystemConfigMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/SystemConfigMenu.cpp" line="+23"/>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wiper</source>
        <translation>Wiper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bin File Config</source>
        <translation>Bin File Config</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download Cert</source>
        <translation>Download Cert</translation>
    </message>
</context>
<context>
    <name>CorvexToolBar</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.ui" line="+9"/>
        <source>CorvexToolBar</source>
        <translation>CorvexToolBar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Total number:0</source>
        <translation>Total number: 0</translation>
    </message>
</context>
<context>
    <name>ExportCsvWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/ExportCsvWidget/ExportCsvWidget.ui" line="+6"/>
        <source>ExportCsvWidget</source>
        <translation>ExportCsvWidget</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>File path</source>
        <translation>File path</translation>
    </message>
</context>
<context>
    <name>OSDAlignMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/OSDAlignMenu.ui" line="+6"/>
        <source>OSDAlignMenu</source>
        <translation>OSDAlignMenu</translation>
    </message>
</context>
<context>
    <name>OnOffMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/OnOffMenu.ui" line="+6"/>
        <source>OnOffMenu</source>
        <translation>OnOffMenu</translation>
    </message>
</context>
<context>
    <name>SheduleStateBar</name>
    <message>
        <location filename="../ui/MainWidget/SheduleStateBar/SheduleStateBar.ui" line="+8"/>
        <source>SheduleStateBar</source>
        <translation>SheduleStateBar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>total count:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Success:</source>
        <translation>Success:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failure:</source>
        <translation>Failure:</translation>
    </message>
</context>
</TS>
