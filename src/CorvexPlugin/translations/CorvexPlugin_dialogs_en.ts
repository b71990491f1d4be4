<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>AddDeviceDialog</source>
        <translation>AddDeviceDialog</translation>
    </message>
    <message>
        <source>Add mode</source>
        <translation>Add mode</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Segment</source>
        <translation>IP Segment</translation>
    </message>
    <message>
        <source>Port Segment</source>
        <translation>Port Segment</translation>
    </message>
    <message>
        <source>Batch Import</source>
        <translation>Batch Import</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Import from Excel</translation>
    </message>
    <message>
        <source>Tessio</source>
        <translation>Tessio</translation>
    </message>
</context>
<context>
    <name>AddIpcDialog</name>
    <message>
        <source>AddIpcDialog</source>
        <translation>AddIpcDialog</translation>
    </message>
    <message>
        <source>Add mode</source>
        <translation>Add mode</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Segment</source>
        <translation>IP Segment</translation>
    </message>
    <message>
        <source>Port Segment</source>
        <translation>Port Segment</translation>
    </message>
    <message>
        <source>Batch Import</source>
        <translation>Batch Import</translation>
    </message>
    <message>
        <source>DeviceList</source>
        <translation>DeviceList</translation>
    </message>
    <message>
        <source>QuarnList</source>
        <translation>QuarnList</translation>
    </message>
</context>
<context>
    <name>BaseWidget</name>
    <message>
        <source>BaseWidget</source>
        <translation>BaseWidget</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>Succeed Device:</source>
        <translation>Succeed Device:</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Failed Device:</source>
        <translation>Failed Device:</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icon</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AddDeviceDialog</name>
    <message>
        <source>Add to Device List</source>
        <translation>Add to Device List</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AddIpcDialog</name>
    <message>
        <source>Add IPC</source>
        <translation>Add IPC</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CSVController</name>
    <message>
        <source>Open the file failed.</source>
        <translation>Open the file failed.</translation>
    </message>
    <message>
        <source>The file holds a NUL byte; it is not a device list.</source>
        <translation>The file holds a NUL byte; it is not a device list.</translation>
    </message>
    <message>
        <source>Read the file failed: %1</source>
        <translation>Read the file failed: %1</translation>
    </message>
    <message>
        <source>Read the file failed.</source>
        <translation>Read the file failed.</translation>
    </message>
    <message>
        <source>A line of the file is too long; it is not a device list.</source>
        <translation>A line of the file is too long; it is not a device list.</translation>
    </message>
    <message>
        <source>A quoted field of the file is not closed.</source>
        <translation>A quoted field of the file is not closed.</translation>
    </message>
    <message>
        <source>Incorrect file header: the first line must be Ip,Port,Admin,Password.</source>
        <translation>Incorrect file header: the first line must be Ip,Port,Admin,Password.</translation>
    </message>
    <message>
        <source>Please select the import file.</source>
        <translation>Please select the import file.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CsvDeviceWidget</name>
    <message>
        <source>The file path cannot be empty.</source>
        <translation>The file path cannot be empty.</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <source>The file path is incorrect.</source>
        <translation>The file path is incorrect.</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>Failed to open the file.</translation>
    </message>
    <message>
        <source>Incorrect file content.</source>
        <translation>Incorrect file content.</translation>
    </message>
    <message>
        <source>Expoet Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>The file name has been used; replace it?</source>
        <translation>The file name has been used; replace it?</translation>
    </message>
    <message>
        <source>Ip,Port,Admin,Password
</source>
        <translation>Ip,Port,Admin,Password
</translation>
    </message>
    <message>
        <source>10.17.137.113,8000,admin,guest98760
</source>
        <translation>10.17.137.113,8000,admin,guest98760
</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceListWidget</name>
    <message>
        <source>Please select a device at least.</source>
        <translation>Please select a device at least.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ExcelDeviceWidget</name>
    <message>
        <source>The file path cannot be empty.</source>
        <translation>The file path cannot be empty.</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <source>The file path is incorrect.</source>
        <translation>The file path is incorrect.</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>Failed to open the file.</translation>
    </message>
    <message>
        <source>Failed to read excel file.</source>
        <translation>Failed to read excel file.</translation>
    </message>
    <message>
        <source>Incorrect file content.</source>
        <translation>Incorrect file content.</translation>
    </message>
    <message>
        <source>Expoet Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>The file name has been used; replace it?</source>
        <translation>The file name has been used; replace it?</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>Ip</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Device Mode</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::IPSegmentWidget</name>
    <message>
        <source>Device port ranges [2000~65535].</source>
        <translation>Device port ranges [2000~65535].</translation>
    </message>
    <message>
        <source>The IP address cannot be empty.</source>
        <translation>The IP address cannot be empty.</translation>
    </message>
    <message>
        <source>The IP address is invalid.</source>
        <translation>The IP address is invalid.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>The first 2 decimal numbers of the two IP addresses should be the same.</source>
        <translation>The first 2 decimal numbers of the two IP addresses should be the same.</translation>
    </message>
    <message>
        <source>The end IP address cannot be smaller than the start IP address.</source>
        <translation>The end IP address cannot be smaller than the start IP address.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ImportClientWidget</name>
    <message>
        <source>The file path cannot be empty.</source>
        <translation>The file path cannot be empty.</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <source>Load failed.</source>
        <translation>Load failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::IpcDeviceListModel</name>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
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
</context>
<context>
    <name>CorvexPlugin::PortSegmentWidget</name>
    <message>
        <source>Device port ranges [%1~%2].</source>
        <translation>Device port ranges [%1~%2].</translation>
    </message>
    <message>
        <source>The IP address cannot be empty.</source>
        <translation>The IP address cannot be empty.</translation>
    </message>
    <message>
        <source>The IP address is invalid.</source>
        <translation>The IP address is invalid.</translation>
    </message>
    <message>
        <source>The end port No. cannot be smaller than the start port No.</source>
        <translation>The end port No. cannot be smaller than the start port No.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnListWidget</name>
    <message>
        <source>Please select a device at least.</source>
        <translation>Please select a device at least.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SingleIPWidget</name>
    <message>
        <source>Device port ranges [2000~65535].</source>
        <translation>Device port ranges [2000~65535].</translation>
    </message>
    <message>
        <source>The IP address cannot be empty.</source>
        <translation>The IP address cannot be empty.</translation>
    </message>
    <message>
        <source>The IP address is invalid.</source>
        <translation>The IP address is invalid.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CsvDeviceWidget</name>
    <message>
        <source>CsvDeviceWidget</source>
        <translation>CsvDeviceWidget</translation>
    </message>
    <message>
        <source>OffLine add</source>
        <translation>OffLine add</translation>
    </message>
    <message>
        <source>Export Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
</context>
<context>
    <name>DeviceListWidget</name>
    <message>
        <source>DeviceListWidget</source>
        <translation>DeviceListWidget</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
</context>
<context>
    <name>ExcelDeviceWidget</name>
    <message>
        <source>ExcelDeviceWidget</source>
        <translation>ExcelDeviceWidget</translation>
    </message>
    <message>
        <source>Export Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
</context>
<context>
    <name>IPSegmentWidget</name>
    <message>
        <source>IPSegmentWidget</source>
        <translation>IPSegmentWidget</translation>
    </message>
    <message>
        <source>OffLine add</source>
        <translation>OffLine add</translation>
    </message>
    <message>
        <source>Start IP Address:</source>
        <translation>Start IP Address:</translation>
    </message>
    <message>
        <source>End IP Address:</source>
        <translation>End IP Address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>ImportClientWidget</name>
    <message>
        <source>ImportClientWidget</source>
        <translation>ImportClientWidget</translation>
    </message>
    <message>
        <source>OffLine add</source>
        <translation>OffLine add</translation>
    </message>
    <message>
        <source>Database path:</source>
        <translation>Database path:</translation>
    </message>
</context>
<context>
    <name>PortSegmentWidget</name>
    <message>
        <source>PortSegmentWidget</source>
        <translation>PortSegmentWidget</translation>
    </message>
    <message>
        <source>OffLine add</source>
        <translation>OffLine add</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Start Port:</source>
        <translation>Start Port:</translation>
    </message>
    <message>
        <source>End Port:</source>
        <translation>End Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>QuarnListWidget</name>
    <message>
        <source>QuarnListWidget</source>
        <translation>QuarnListWidget</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
    <message>
        <source>username</source>
        <translation>username</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
</context>
<context>
    <name>SingleIPWidget</name>
    <message>
        <source>SingleIPWidget</source>
        <translation>SingleIPWidget</translation>
    </message>
    <message>
        <source>OffLine add</source>
        <translation>OffLine add</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>TipDialogWithButtom</name>
    <message>
        <source>TipDialogWithButtom</source>
        <translation>TipDialogWithButtom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TipMessageItem</name>
    <message>
        <source>TipMessageItem</source>
        <translation>TipMessageItem</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ChannelListModel</name>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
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
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>OffLine</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceClassFilterDialog</name>
    <message>
        <source>Device Type Filter</source>
        <translation>Device Type Filter</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceClassFilterModel</name>
    <message>
        <source>DeviceType</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceTypeFilterDialog</name>
    <message>
        <source>Device Type Filter</source>
        <translation>Device Type Filter</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceTypeFilterModel</name>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Version Detail</source>
        <translation>Version Detail</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceVersionDialog</name>
    <message>
        <source>View Details</source>
        <translation>View Details</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceVersionModel</name>
    <message>
        <source>Version Info</source>
        <translation>Version Info</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::FilterPanel</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Channel %1</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ShowChannelDevDialog</name>
    <message>
        <source>Device Channel</source>
        <translation>Device Channel</translation>
    </message>
</context>
<context>
    <name>DeviceClassFilterDialog</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>DeviceTypeFilterDialog</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>PreviewDialog</source>
        <translation>PreviewDialog</translation>
    </message>
    <message>
        <source>Select channel:</source>
        <translation>Select channel:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
</context>
<context>
    <name>PreviewResultWidget</name>
    <message>
        <source>PreviewResultWidget</source>
        <translation>PreviewResultWidget</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Preview Failed</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <source>PreviewWidget</source>
        <translation>PreviewWidget</translation>
    </message>
</context>
<context>
    <name>ShowChannelDevDialog</name>
    <message>
        <source>ShowChannelDevDialog</source>
        <translation>ShowChannelDevDialog</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>Device IP:</source>
        <translation>Device IP:</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>Device Channel</translation>
    </message>
</context>
<context>
    <name>RestoreDefaultDialog</name>
    <message>
        <source>Select Restore </source>
        <translation>Select Restore </translation>
    </message>
    <message>
        <source>Simple Restore</source>
        <translation>Simple Restore</translation>
    </message>
    <message>
        <source>Restore some parameters, not including IP addresses.</source>
        <translation>Restore some parameters, not including IP addresses.</translation>
    </message>
    <message>
        <source>Complete Restore</source>
        <translation>Complete Restore</translation>
    </message>
    <message>
        <source>Restore all parameters, including IP addresses etc.</source>
        <translation>Restore all parameters, including IP addresses etc.</translation>
    </message>
    <message>
        <source>Reboot after restore</source>
        <translation>Reboot after restore</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::RestoreDefaultDialog</name>
    <message>
        <source>Restore Parameter in Batch</source>
        <translation>Restore Parameter in Batch</translation>
    </message>
</context>
</TS>