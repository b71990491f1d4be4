<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChannelStatusWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelStatusWidget.ui" line="+6"/>
        <source>ChannelStatusWidgt</source>
        <translation>ChannelStatusWidgt</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ChannelModel</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelModel.cpp" line="+26"/>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Channel No</source>
        <translation>Channel No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Status</source>
        <translation>Hardware Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BitRate</source>
        <translation>BitRate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Client Number</source>
        <translation>Client Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IPC Connection Number</source>
        <translation>IPC Connection Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exceed Max. Connection</source>
        <translation>Exceed Max. Connection</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+7"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Signal Loss</source>
        <translation>Signal Loss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No Recording</source>
        <translation>No Recording</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Abnormal</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CheckTableItems</name>
    <message>
        <location filename="../ui/CorvexFunctions/CheckTableItems.cpp" line="+61"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DetailsWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DetailsWidget.cpp" line="+36"/>
        <source>Device Check</source>
        <translation>Device Check</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/DeviceCheckWidget.cpp" line="+32"/>
        <source>Device Inspection</source>
        <translation>Device Inspection</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+143"/>
        <location line="+168"/>
        <location line="+19"/>
        <location line="+8"/>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <location line="-173"/>
        <location filename="../ui/CorvexFunctions/DeviceCheckWidgetReport.cpp" line="+100"/>
        <source>Export Report</source>
        <translation>Export Report</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The check could not be started.</source>
        <translation>The check could not be started.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+36"/>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+36"/>
        <location line="+14"/>
        <source>Detecting</source>
        <translation>Detecting</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Testing equipment loss rate and packet loss ratio, a total of %1 units selected</source>
        <translation>Testing equipment loss rate and packet loss ratio, a total of %1 units selected</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop Check</source>
        <translation>Stop Check</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Exporting</source>
        <translation>Exporting</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 device detection complete</source>
        <translation>%1 device detection complete</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Detection complete</source>
        <translation>Detection complete</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Check in progress.</source>
        <translation>Check in progress.</translation>
    </message>
    <message>
        <location filename="../ui/CorvexFunctions/DeviceCheckWidgetReport.cpp" line="-76"/>
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+9"/>
        <location line="+13"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+9"/>
        <location line="+13"/>
        <location line="+11"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial No</source>
        <translation>Serial No</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Resource State</source>
        <translation>Resource State</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device State</source>
        <translation>Device State</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Disk State</source>
        <translation>Disk State</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk No.</source>
        <translation>Disk No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Free Space</source>
        <translation>Free Space</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Channel State</source>
        <translation>Channel State</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel No.</source>
        <translation>Channel No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bit Rate</source>
        <translation>Bit Rate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Client Number</source>
        <translation>Client Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IPC Number</source>
        <translation>IPC Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exceed Max Number</source>
        <translation>Exceed Max Number</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Network State</source>
        <translation>Network State</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lost Package Number</source>
        <translation>Lost Package Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Package Number</source>
        <translation>Total Package Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proportion</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export Report Complete</source>
        <translation>Export Report Complete</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::HDDModel</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/HDDModel.cpp" line="+22"/>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HDD No.</source>
        <translation>HDD No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Free Space</source>
        <translation>Free Space</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unformat</source>
        <translation>Unformat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Other state</source>
        <translation>Other state</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::NetworkCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/NetworkCheckWidget.cpp" line="+75"/>
        <source>continue time ranges [1~1440].</source>
        <translation>continue time ranges [1~1440].</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>package size ranges [1~65500].</source>
        <translation>package size ranges [1~65500].</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PingModel</name>
    <message>
        <location filename="../ui/CorvexFunctions/PingModel.cpp" line="+20"/>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lost packet number</source>
        <translation>Lost packet number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total packet number</source>
        <translation>Total packet number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proportion</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>To be detected</source>
        <translation>To be detected</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Detection failed</source>
        <translation>Detection failed</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/PortCheckWidget.cpp" line="+65"/>
        <source>Port checking is under way.</source>
        <translation>Port checking is under way.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortConfigWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/PortConfigWidget.cpp" line="+62"/>
        <source>port ranges [1~65535].</source>
        <translation>port ranges [1~65535].</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortModel</name>
    <message>
        <location filename="../ui/CorvexFunctions/PortModel.cpp" line="+23"/>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port State</source>
        <translation>Port State</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port Operation</source>
        <translation>Port Operation</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Not detected</source>
        <translation>Not detected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port in the [ ] indicates the port is abnormal.</source>
        <translation>Port in the [ ] indicates the port is abnormal.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ReportWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/ReportWidget.cpp" line="+54"/>
        <source>The name is invalid</source>
        <translation>The name is invalid</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name contains illegal character</source>
        <translation>The name contains illegal character</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ResoureceUsageModel</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ResourceStatusWidget/ResoureceUsageModel.cpp" line="+19"/>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device State</source>
        <translation>Device State</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU Abnormal</source>
        <translation>CPU Abnormal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hardware error</source>
        <translation>Hardware error</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::StateChectItem</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/StateChectItem.cpp" line="+40"/>
        <source>HDD State</source>
        <translation>HDD State</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resource Use</source>
        <translation>Resource Use</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel State</source>
        <translation>Channel State</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Normally the number of hard disk</source>
        <translation>Normally the number of hard disk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number is not formatted hard disk</source>
        <translation>Number is not formatted hard disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number of hard disk</source>
        <translation>The number of hard disk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State for other hard disk</source>
        <translation>State for other hard disk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware error on the number of devices</source>
        <translation>Hardware error on the number of devices</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CPU exception on the number of devices</source>
        <translation>CPU exception on the number of devices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource use normal equipment</source>
        <translation>Resource use normal equipment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Is the video channel</source>
        <translation>Is the video channel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No video channel</source>
        <translation>No video channel</translation>
    </message>
</context>
<context>
    <name>DetailsWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DetailsWidget.ui" line="+6"/>
        <source>DetailsWidget</source>
        <translation>DetailsWidget</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>HDD Status</source>
        <translation>HDD Status</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Resource Usage</source>
        <translation>Resource Usage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Camera Status</source>
        <translation>Camera Status</translation>
    </message>
</context>
<context>
    <name>DeviceCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/DeviceCheckWidget.ui" line="+6"/>
        <source>DeviceCheckWidget</source>
        <translation>DeviceCheckWidget</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>State Check</source>
        <translation>State Check</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Network Check</source>
        <translation>Network Check</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Port Check</source>
        <translation>Port Check</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>DiskStatusWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/DiskStatusWidget.ui" line="+6"/>
        <source>DiskStatusWidget</source>
        <translation>DiskStatusWidget</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
</context>
<context>
    <name>NetworkCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/NetworkCheckWidget.ui" line="+6"/>
        <source>NetworkCheckWidget</source>
        <translation>NetworkCheckWidget</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Test conditions</source>
        <translation>Test conditions</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Test Period:</source>
        <translation>Test Period:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Miniute</source>
        <translation>Miniute</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Package Size:</source>
        <translation>Package Size:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Test results
</source>
        <translation>Test results
</translation>
    </message>
</context>
<context>
    <name>PortCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/PortCheckWidget.ui" line="+6"/>
        <source>PortCheckWidget</source>
        <translation>PortCheckWidget</translation>
    </message>
</context>
<context>
    <name>PortConfigWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/PortConfigWidget.ui" line="+6"/>
        <source>PortConfigWidget</source>
        <translation>PortConfigWidget</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Port1</source>
        <translation>Port1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port2</source>
        <translation>Port2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port3</source>
        <translation>Port3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port4</source>
        <translation>Port4</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/ReportWidget.ui" line="+6"/>
        <source>ReportWidget</source>
        <translation>ReportWidget</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Report Name</source>
        <translation>Report Name</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Report Path</source>
        <translation>Report Path</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>It may take a while to save the report</source>
        <translation>It may take a while to save the report</translation>
    </message>
</context>
<context>
    <name>ResourceStatusWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ResourceStatusWidget/ResourceStatusWidget.ui" line="+6"/>
        <source>ResourceStatusWidget</source>
        <translation>ResourceStatusWidget</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
</context>
<context>
    <name>SimpleWidget</name>
    <message>
        <location filename="../ui/Common/SimpleWidget.ui" line="+6"/>
        <source>SimpleWidget</source>
        <translation>SimpleWidget</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>StateCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/StateCheckWidget.ui" line="+6"/>
        <source>StateCheckWidget</source>
        <translation>StateCheckWidget</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disk state</source>
        <translation>Disk state</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Channel state</source>
        <translation>Channel state</translation>
    </message>
</context>
<context>
    <name>StateChectItem</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/StateChectItem.ui" line="+6"/>
        <source>StateChectItem</source>
        <translation>StateChectItem</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>details</source>
        <translation>details</translation>
    </message>
</context>
</TS>
