<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en">
<context>
    <name>ChannelStatusWidget</name>
    <message>
        <source>ChannelStatusWidgt</source>
        <translation>ChannelStatusWidgt</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ChannelModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>Channel No</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>Hardware Status</translation>
    </message>
    <message>
        <source>BitRate</source>
        <translation>BitRate</translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>Client Number</translation>
    </message>
    <message>
        <source>IPC Connection Number</source>
        <translation>IPC Connection Number</translation>
    </message>
    <message>
        <source>Exceed Max. Connection</source>
        <translation>Exceed Max. Connection</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Signal Loss</source>
        <translation>Signal Loss</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>No Recording</source>
        <translation>No Recording</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CheckTableItems</name>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DetailsWidget</name>
    <message>
        <source>Device Check</source>
        <translation>Device Check</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceCheckWidget</name>
    <message>
        <source>Device Inspection</source>
        <translation>Device Inspection</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Export Report</translation>
    </message>
    <message>
        <source>The check could not be started.</source>
        <translation>The check could not be started.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Detecting</source>
        <translation>Detecting</translation>
    </message>
    <message>
        <source>Testing equipment loss rate and packet loss ratio, a total of %1 units selected</source>
        <translation>Testing equipment loss rate and packet loss ratio, a total of %1 units selected</translation>
    </message>
    <message>
        <source>Stop Check</source>
        <translation>Stop Check</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exporting</translation>
    </message>
    <message>
        <source>%1 device detection complete</source>
        <translation>%1 device detection complete</translation>
    </message>
    <message>
        <source>Detection complete</source>
        <translation>Detection complete</translation>
    </message>
    <message>
        <source>Check in progress.</source>
        <translation>Check in progress.</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>Serial No</translation>
    </message>
    <message>
        <source>Resource State</source>
        <translation>Resource State</translation>
    </message>
    <message>
        <source>Device State</source>
        <translation>Device State</translation>
    </message>
    <message>
        <source>Disk State</source>
        <translation>Disk State</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>Disk No.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Free Space</translation>
    </message>
    <message>
        <source>Channel State</source>
        <translation>Channel State</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Channel No.</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bit Rate</translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>Client Number</translation>
    </message>
    <message>
        <source>IPC Number</source>
        <translation>IPC Number</translation>
    </message>
    <message>
        <source>Exceed Max Number</source>
        <translation>Exceed Max Number</translation>
    </message>
    <message>
        <source>Network State</source>
        <translation>Network State</translation>
    </message>
    <message>
        <source>Lost Package Number</source>
        <translation>Lost Package Number</translation>
    </message>
    <message>
        <source>Total Package Number</source>
        <translation>Total Package Number</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <source>Export Report Complete</source>
        <translation>Export Report Complete</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::HDDModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>HDD No.</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Free Space</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Unformat</source>
        <translation>Unformat</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Other state</source>
        <translation>Other state</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::NetworkCheckWidget</name>
    <message>
        <source>continue time ranges [1~1440].</source>
        <translation>continue time ranges [1~1440].</translation>
    </message>
    <message>
        <source>package size ranges [1~65500].</source>
        <translation>package size ranges [1~65500].</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PingModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Lost packet number</source>
        <translation>Lost packet number</translation>
    </message>
    <message>
        <source>Total packet number</source>
        <translation>Total packet number</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <source>To be detected</source>
        <translation>To be detected</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>Detection failed</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortCheckWidget</name>
    <message>
        <source>Port checking is under way.</source>
        <translation>Port checking is under way.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortConfigWidget</name>
    <message>
        <source>port ranges [1~65535].</source>
        <translation>port ranges [1~65535].</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Port State</source>
        <translation>Port State</translation>
    </message>
    <message>
        <source>Port Operation</source>
        <translation>Port Operation</translation>
    </message>
    <message>
        <source>Not detected</source>
        <translation>Not detected</translation>
    </message>
    <message>
        <source>Port in the [ ] indicates the port is abnormal.</source>
        <translation>Port in the [ ] indicates the port is abnormal.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ReportWidget</name>
    <message>
        <source>The name is invalid</source>
        <translation>The name is invalid</translation>
    </message>
    <message>
        <source>The name contains illegal character</source>
        <translation>The name contains illegal character</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ResoureceUsageModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device State</source>
        <translation>Device State</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>CPU Abnormal</source>
        <translation>CPU Abnormal</translation>
    </message>
    <message>
        <source>Hardware error</source>
        <translation>Hardware error</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::StateChectItem</name>
    <message>
        <source>HDD State</source>
        <translation>HDD State</translation>
    </message>
    <message>
        <source>Resource Use</source>
        <translation>Resource Use</translation>
    </message>
    <message>
        <source>Channel State</source>
        <translation>Channel State</translation>
    </message>
    <message>
        <source>Normally the number of hard disk</source>
        <translation>Normally the number of hard disk</translation>
    </message>
    <message>
        <source>Number is not formatted hard disk</source>
        <translation>Number is not formatted hard disk</translation>
    </message>
    <message>
        <source>The number of hard disk</source>
        <translation>The number of hard disk</translation>
    </message>
    <message>
        <source>State for other hard disk</source>
        <translation>State for other hard disk</translation>
    </message>
    <message>
        <source>Hardware error on the number of devices</source>
        <translation>Hardware error on the number of devices</translation>
    </message>
    <message>
        <source>CPU exception on the number of devices</source>
        <translation>CPU exception on the number of devices</translation>
    </message>
    <message>
        <source>Resource use normal equipment</source>
        <translation>Resource use normal equipment</translation>
    </message>
    <message>
        <source>Is the video channel</source>
        <translation>Is the video channel</translation>
    </message>
    <message>
        <source>No video channel</source>
        <translation>No video channel</translation>
    </message>
</context>
<context>
    <name>DetailsWidget</name>
    <message>
        <source>DetailsWidget</source>
        <translation>DetailsWidget</translation>
    </message>
    <message>
        <source>HDD Status</source>
        <translation>HDD Status</translation>
    </message>
    <message>
        <source>Resource Usage</source>
        <translation>Resource Usage</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Camera Status</translation>
    </message>
</context>
<context>
    <name>DeviceCheckWidget</name>
    <message>
        <source>DeviceCheckWidget</source>
        <translation>DeviceCheckWidget</translation>
    </message>
    <message>
        <source>State Check</source>
        <translation>State Check</translation>
    </message>
    <message>
        <source>Network Check</source>
        <translation>Network Check</translation>
    </message>
    <message>
        <source>Port Check</source>
        <translation>Port Check</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>DiskStatusWidget</name>
    <message>
        <source>DiskStatusWidget</source>
        <translation>DiskStatusWidget</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
</context>
<context>
    <name>NetworkCheckWidget</name>
    <message>
        <source>NetworkCheckWidget</source>
        <translation>NetworkCheckWidget</translation>
    </message>
    <message>
        <source>Test conditions</source>
        <translation>Test conditions</translation>
    </message>
    <message>
        <source>Test Period:</source>
        <translation>Test Period:</translation>
    </message>
    <message>
        <source>Miniute</source>
        <translation>Miniute</translation>
    </message>
    <message>
        <source>Package Size:</source>
        <translation>Package Size:</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Test results
</source>
        <translation>Test results
</translation>
    </message>
</context>
<context>
    <name>PortCheckWidget</name>
    <message>
        <source>PortCheckWidget</source>
        <translation>PortCheckWidget</translation>
    </message>
</context>
<context>
    <name>PortConfigWidget</name>
    <message>
        <source>PortConfigWidget</source>
        <translation>PortConfigWidget</translation>
    </message>
    <message>
        <source>Port1</source>
        <translation>Port1</translation>
    </message>
    <message>
        <source>Port2</source>
        <translation>Port2</translation>
    </message>
    <message>
        <source>Port3</source>
        <translation>Port3</translation>
    </message>
    <message>
        <source>Port4</source>
        <translation>Port4</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <source>ReportWidget</source>
        <translation>ReportWidget</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Report Name</translation>
    </message>
    <message>
        <source>Report Path</source>
        <translation>Report Path</translation>
    </message>
    <message>
        <source>It may take a while to save the report</source>
        <translation>It may take a while to save the report</translation>
    </message>
</context>
<context>
    <name>ResourceStatusWidget</name>
    <message>
        <source>ResourceStatusWidget</source>
        <translation>ResourceStatusWidget</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
</context>
<context>
    <name>SimpleWidget</name>
    <message>
        <source>SimpleWidget</source>
        <translation>SimpleWidget</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>StateCheckWidget</name>
    <message>
        <source>StateCheckWidget</source>
        <translation>StateCheckWidget</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Disk state</source>
        <translation>Disk state</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Channel state</source>
        <translation>Channel state</translation>
    </message>
</context>
<context>
    <name>StateChectItem</name>
    <message>
        <source>StateChectItem</source>
        <translation>StateChectItem</translation>
    </message>
    <message>
        <source>details</source>
        <translation>details</translation>
    </message>
</context>
</TS>