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
    <name>AcsParamConfigUI</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AcsParamConfigUI</source>
        <translation>Access Control Parameters</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceSettings</source>
        <translation>Device Settings</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceInformation</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>VoicePrompt</source>
        <translation>Voice Prompt</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>UploadLinkageCapturePicture</source>
        <translation>Upload Captured Pictures</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SaveScreenshotImage</source>
        <translation>Save Captured Pictures</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>FaceRecognitionPattern</source>
        <translation>Face Recognition Mode</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>NFCEnabled</source>
        <translation>NFC Card</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>M1CardCanMake</source>
        <translation>M1 Card</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EMCardCanMake</source>
        <translation>EM Card</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DoorInformation</source>
        <translation>Door Information</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>MagneticDoor</source>
        <translation>Door Contact</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ExitButtonType</source>
        <translation>Exit Button</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DoorLockedTime</source>
        <translation>Door Open Duration (s)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>TheDoorOpenOvertimeAlarm</source>
        <translation>Door Open Too Long Alarm (s)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SuperPassword</source>
        <translation>Super Password</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>M1CardEncryptionVerification</source>
        <translation>M1 Card Encryption</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>OpenSectorEncryptionVerifucation</source>
        <translation>Sector Encryption Check</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IntelligentConfiguration</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>HumanDetection</source>
        <translation>Live Face Detection</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LiveFaceDetectionSecurityLevel</source>
        <translation>Live Detection Security Level</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IdentifyTheDistancebqgFVDCKMh</source>
        <translation>Recognition Distance (m)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmentalModelNUNOGxBXeY</source>
        <translation>Environment Mode</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ContinuousRecognitioYRbDmvjV</source>
        <translation>Continuous Recognition Interval (s)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>PitchAngle</source>
        <translation>Pitch Angle</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LeftAndRightHorizontbBvdmPXW</source>
        <translation>Yaw Angle</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Face11MatchingThreshold</source>
        <translation>1:1 Matching Threshold</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Face1NMatchingThreshold</source>
        <translation>1:N Matching Threshold</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmentalProtectionMode</source>
        <translation>Eco Mode</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmencCajxwCI</source>
        <translation>Eco Mode 1:1 Threshold</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmenGbkzthel</source>
        <translation>Eco Mode 1:N Threshold</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IntercomConfiguratioFnusaDX</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>NumberOfTheConfiguration</source>
        <translation>Device Number</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceType</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ProjectNo</source>
        <translation>Community No.</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>BuildingNoL14XHCDI</source>
        <translation>Building No.</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>BuildingNo</source>
        <translation>Unit No.</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LayerNo</source>
        <translation>Floor No.</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>CodeIndex</source>
        <translation>Device Index</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AssociatedNetworkConfiguration</source>
        <translation>Related Network</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SIPServerIP</source>
        <translation>SIP Server Address</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>HypervisorIPAddress</source>
        <translation>Management Centre Address</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AccordingTlkDgfrHv</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>FillLightMode</source>
        <translation>Fill Light Mode</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AcsParamConfig</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="30" />
        <source>DeviceParametersSettings</source>
        <translation>Device Parameters</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="51" />
        <source>NormalMode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="52" />
        <source>TheDepthOfThePattern</source>
        <translation>Deep Mode</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="58" />
        <source>AlwaysOpen</source>
        <translation>Always Open</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="58" />
        <source>AlwaysClose</source>
        <translation>Always Closed</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="63" />
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="226" />
        <source>PasswordLengthIs%1-%2</source>
        <translation>Password length: %1 to %2 characters</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>Common</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="73" />
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="73" />
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="73" />
        <source>1.5</source>
        <translation>1.5</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="74" />
        <source>2.0</source>
        <translation>2.0</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="74" />
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="107" />
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="109" />
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="76" />
        <source>Mode1</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="76" />
        <source>Others</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>DoorStation</source>
        <translation>Door Station</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>OuterDoorStation</source>
        <translation>Outer Door Station</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>TheDoorbellMachine</source>
        <translation>Doorbell</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>MasterStation</source>
        <translation>Master Station</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>Access</source>
        <translation>Access Controller</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>DoorStationVSerie</source>
        <translation>Villa Door Station</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="90" />
        <source>Doorphone</source>
        <translation>Door Phone</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="106" />
        <source>OpenCUMN5SS7</source>
        <translation>On</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="106" />
        <source>Close</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="109" />
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="109" />
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="300" />
        <source>NumberRange%1-%2</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::InterComParamDialog</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="36" />
        <source>DeviceParametersSettings</source>
        <translation>Device Parameters</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="63" />
        <source>PSystem</source>
        <translation>PAL (50 Hz)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="63" />
        <source>NSystem</source>
        <translation>NTSC (60 Hz)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="64" />
        <source>OpenCUMN5SS7</source>
        <translation>On</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="64" />
        <source>Close</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="70" />
        <source>Timing</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="70" />
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="87" />
        <source>Mode1</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="87" />
        <source>Others</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="256" />
        <source>NumberRange%1-%2</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>InterComParamConfigUI</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>SetVideoParaByExcelWidget</source>
        <translation>Intercom Parameters</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ThePlatformAccess</source>
        <translation>Platform Access</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>PlatformAccess</source>
        <translation>Platform</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>TurnOn</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ServerAddress</source>
        <translation>Server Address</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>RegistrationStatus</source>
        <translation>Registration Status</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>VerificationCode/EncryptionKey</source>
        <translation>Verification Code</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>AccordingToTheConfiguration</source>
        <translation>Display</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>StandardLB0QHP61</source>
        <translation>Video Standard</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>WideDynamicGrade</source>
        <translation>WDR Level</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>RestoreDefault</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FillLightMode</source>
        <translation>Fill Light Mode</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>BrightnessOfSupplemeEUGqtKyJ</source>
        <translation>Daytime Fill Light Brightness</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>NightFillLightBrightIhRIJyzM</source>
        <translation>Night Fill Light Brightness</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>StartTime</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EndTime</source>
        <translation>End Time</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>MotionDetection</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>TheSensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>AccessControlAndLadderControl</source>
        <translation>Door</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>DoorName</source>
        <translation>Door Name</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>OpenTime</source>
        <translation>Open Duration (s)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>CardEncryptionParameLMePtNSB</source>
        <translation>Card Sector Encryption</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>IntelligentConfiguration</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceParameterConfiguration</source>
        <translation>Face Parameters</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnableInVivoDetection</source>
        <translation>Live Face Detection</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>LiveDetectionLevel</source>
        <translation>Live Detection Level</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ApplicationMode</source>
        <translation>Application Mode</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Face1NMatchingThreshold</source>
        <translation>1:N Matching Threshold</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionTimeoutValue</source>
        <translation>Face Recognition Time-out (s)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionInterval</source>
        <translation>Face Recognition Interval (s)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionEyeSpKRgJFiOS</source>
        <translation>Pupil Distance</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmentalProtectionMode</source>
        <translation>Eco Mode</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmentalModeSwitchingThreshold</source>
        <translation>Eco Mode Switching Threshold</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmenGbkzthel</source>
        <translation>Eco Mode 1:N Threshold</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FingerprintParameterFCqAcDrl</source>
        <translation>Fingerprint Parameters</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FingerprintModuleSensitivity</source>
        <translation>Fingerprint Sensitivity</translation>
    </message>
</context>

<context>
    <name>kalui::ChaseImageDialog</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
</TS>