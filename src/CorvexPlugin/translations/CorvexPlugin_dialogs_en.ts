<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AcsParamConfigUI</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="+14"/>
        <source>AcsParamConfigUI</source>
        <translation>Access Control Parameters</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>DeviceSettings</source>
        <translation>Device Settings</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>DeviceInformation</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>VoicePrompt</source>
        <translation>Voice Prompt</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+33"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+49"/>
        <location line="+33"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+55"/>
        <location line="+39"/>
        <location line="+98"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+92"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+81"/>
        <location line="+39"/>
        <location line="+92"/>
        <location line="+33"/>
        <location line="+33"/>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <location line="-1540"/>
        <source>UploadLinkageCapturePicture</source>
        <translation>Upload Captured Pictures</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>SaveScreenshotImage</source>
        <translation>Save Captured Pictures</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>FaceRecognitionPattern</source>
        <translation>Face Recognition Mode</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>NFCEnabled</source>
        <translation>NFC Card</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>M1CardCanMake</source>
        <translation>M1 Card</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>EMCardCanMake</source>
        <translation>EM Card</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>DoorInformation</source>
        <translation>Door Information</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>MagneticDoor</source>
        <translation>Door Contact</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ExitButtonType</source>
        <translation>Exit Button</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>DoorLockedTime</source>
        <translation>Door Open Duration (s)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TheDoorOpenOvertimeAlarm</source>
        <translation>Door Open Too Long Alarm (s)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>SuperPassword</source>
        <translation>Super Password</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>M1CardEncryptionVerification</source>
        <translation>M1 Card Encryption</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OpenSectorEncryptionVerifucation</source>
        <translation>Sector Encryption Check</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>IntelligentConfiguration</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>HumanDetection</source>
        <translation>Live Face Detection</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LiveFaceDetectionSecurityLevel</source>
        <translation>Live Detection Security Level</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>IdentifyTheDistancebqgFVDCKMh</source>
        <translation>Recognition Distance (m)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EnvironmentalModelNUNOGxBXeY</source>
        <translation>Environment Mode</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ContinuousRecognitioYRbDmvjV</source>
        <translation>Continuous Recognition Interval (s)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PitchAngle</source>
        <translation>Pitch Angle</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>LeftAndRightHorizontbBvdmPXW</source>
        <translation>Yaw Angle</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Face11MatchingThreshold</source>
        <translation>1:1 Matching Threshold</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Face1NMatchingThreshold</source>
        <translation>1:N Matching Threshold</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EnvironmentalProtectionMode</source>
        <translation>Eco Mode</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EnvironmencCajxwCI</source>
        <translation>Eco Mode 1:1 Threshold</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EnvironmenGbkzthel</source>
        <translation>Eco Mode 1:N Threshold</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>IntercomConfiguratioFnusaDX</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>NumberOfTheConfiguration</source>
        <translation>Device Number</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+244"/>
        <source>DeviceType</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <location line="-211"/>
        <source>ProjectNo</source>
        <translation>Community No.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>BuildingNoL14XHCDI</source>
        <translation>Building No.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>BuildingNo</source>
        <translation>Unit No.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LayerNo</source>
        <translation>Floor No.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>CodeIndex</source>
        <translation>Device Index</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>AssociatedNetworkConfiguration</source>
        <translation>Related Network</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>SIPServerIP</source>
        <translation>SIP Server Address</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>HypervisorIPAddress</source>
        <translation>Management Centre Address</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>AccordingTlkDgfrHv</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>FillLightMode</source>
        <translation>Fill Light Mode</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>AddDeviceDialog</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.ui" line="+18"/>
        <source>AddDeviceDialog</source>
        <translation>AddDeviceDialog</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Add mode</source>
        <translation>Add mode</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>IP Segment</source>
        <translation>IP Segment</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port Segment</source>
        <translation>Port Segment</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Batch Import</source>
        <translation>Batch Import</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Import from Excel</source>
        <translation>Import from Excel</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tessio</source>
        <translation>Tessio</translation>
    </message>
</context>
<context>
    <name>AddIpcDialog</name>
    <message>
        <location filename="../ui/BaseWidget/AddIpcDialog/AddIpcDialog.ui" line="+18"/>
        <source>AddIpcDialog</source>
        <translation>AddIpcDialog</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Add mode</source>
        <translation>Add mode</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>IP Segment</source>
        <translation>IP Segment</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port Segment</source>
        <translation>Port Segment</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Batch Import</source>
        <translation>Batch Import</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>DeviceList</source>
        <translation>DeviceList</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>QuarnList</source>
        <translation>QuarnList</translation>
    </message>
</context>
<context>
    <name>BaseWidget</name>
    <message>
        <location filename="../ui/BaseWidget/BaseWidget.ui" line="+18"/>
        <source>BaseWidget</source>
        <translation>BaseWidget</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>NULL</source>
        <translation>NULL</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Succeed Device:</source>
        <translation>Succeed Device:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+21"/>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Failed Device:</source>
        <translation>Failed Device:</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>icon</source>
        <translation>icon</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AcsParamConfig</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="+28"/>
        <source>DeviceParametersSettings</source>
        <translation>Device Parameters</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>NormalMode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TheDepthOfThePattern</source>
        <translation>Deep Mode</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AlwaysOpen</source>
        <translation>Always Open</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AlwaysClose</source>
        <translation>Always Closed</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+167"/>
        <source>PasswordLengthIs%1-%2</source>
        <translation>Password length: %1 to %2 characters</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Common</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1.5</source>
        <translation>1.5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2.0</source>
        <translation>2.0</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+36"/>
        <location line="+2"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Mode1</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Others</source>
        <translation>Other</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>DoorStation</source>
        <translation>Door Station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OuterDoorStation</source>
        <translation>Outer Door Station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TheDoorbellMachine</source>
        <translation>Doorbell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MasterStation</source>
        <translation>Master Station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access</source>
        <translation>Access Controller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DoorStationVSerie</source>
        <translation>Villa Door Station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doorphone</source>
        <translation>Door Phone</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OpenCUMN5SS7</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+193"/>
        <source>NumberRange%1-%2</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AddDeviceDialog</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.cpp" line="+19"/>
        <source>Add to Device List</source>
        <translation>Add to Device List</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AddIpcDialog</name>
    <message>
        <location filename="../ui/BaseWidget/AddIpcDialog/AddIpcDialog.cpp" line="+31"/>
        <source>Add IPC</source>
        <translation>Add IPC</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CSVController</name>
    <message>
        <location filename="../Public/Csv/CSVController.cpp" line="+132"/>
        <location line="+39"/>
        <location line="+11"/>
        <source>Open the file failed.</source>
        <translation>Open the file failed.</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>The file holds a NUL byte; it is not a device list.</source>
        <translation>The file holds a NUL byte; it is not a device list.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the file failed: %1</source>
        <translation>Read the file failed: %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+18"/>
        <source>Read the file failed.</source>
        <translation>Read the file failed.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>A line of the file is too long; it is not a device list.</source>
        <translation>A line of the file is too long; it is not a device list.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>A quoted field of the file is not closed.</source>
        <translation>A quoted field of the file is not closed.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file is not a regular file.</source>
        <translation>The file is not a regular file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large; it is not a device list.</source>
        <translation>The file is too large; it is not a device list.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+20"/>
        <source>Please select the export file.</source>
        <translation>Please select the export file.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+4"/>
        <source>Export file failed.</source>
        <translation>Export file failed.</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Incorrect file header: the first line must be Ip,Port,Admin,Password.</source>
        <translation>Incorrect file header: the first line must be Ip,Port,Admin,Password.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Please select the import file.</source>
        <translation>Please select the import file.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ChannelListModel</name>
    <message>
        <location filename="../ui/BaseWidget/ShowChannelDevDialog/ChannelListModel.cpp" line="+31"/>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OffLine</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CsvDeviceWidget</name>
    <message>
        <location filename="PageContextTexts.h" line="+9"/>
        <source>The file path cannot be empty.</source>
        <translation>The file path cannot be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file path is incorrect.</source>
        <translation>The file path is incorrect.</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/CsvDeviceWidget.cpp" line="+47"/>
        <source>Failed to open the file.</source>
        <translation>Failed to open the file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect file content.</source>
        <translation>Incorrect file content.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Expoet Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file name has been used; replace it?</source>
        <translation>The file name has been used; replace it?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ip,Port,Admin,Password
</source>
        <translation>Ip,Port,Admin,Password
</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10.17.137.113,8000,admin,guest98760
</source>
        <translation>10.17.137.113,8000,admin,guest98760
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceClassFilterDialog</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.cpp" line="+15"/>
        <source>Device Type Filter</source>
        <translation>Device Type Filter</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceClassFilterModel</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterModel.cpp" line="+28"/>
        <source>DeviceType</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceListWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddIpcDialog/DeviceListWidget.cpp" line="+48"/>
        <source>Please select a device at least.</source>
        <translation>Please select a device at least.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceTypeFilterDialog</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.cpp" line="+18"/>
        <source>Device Type Filter</source>
        <translation>Device Type Filter</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceTypeFilterModel</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterModel.cpp" line="+25"/>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version Detail</source>
        <translation>Version Detail</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceVersionDialog</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionDialog.cpp" line="+28"/>
        <source>View Details</source>
        <translation>View Details</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceVersionModel</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionModel.cpp" line="+20"/>
        <source>Version Info</source>
        <translation>Version Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ExcelDeviceWidget</name>
    <message>
        <location filename="PageContextTexts.h" line="+1"/>
        <source>The file path cannot be empty.</source>
        <translation>The file path cannot be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file path is incorrect.</source>
        <translation>The file path is incorrect.</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/ExcelDeviceWidget.cpp" line="+42"/>
        <source>Failed to open the file.</source>
        <translation>Failed to open the file.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed to read excel file.</source>
        <translation>Failed to read excel file.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Incorrect file content.</source>
        <translation>Incorrect file content.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expoet Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file name has been used; replace it?</source>
        <translation>The file name has been used; replace it?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ip</source>
        <translation>Ip</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device Mode</source>
        <translation>Device Mode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Software version</source>
        <translation>Software version</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::FilterPanel</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceClassFilterDialog/FilterPanel.cpp" line="+22"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::IPSegmentWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.cpp" line="+26"/>
        <location line="+35"/>
        <source>Device port ranges [2000~65535].</source>
        <translation>Device port ranges [2000~65535].</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <source>The IP address cannot be empty.</source>
        <translation>The IP address cannot be empty.</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <source>The IP address is invalid.</source>
        <translation>The IP address is invalid.</translation>
    </message>
    <message>
        <location filename="PageContextTexts.h" line="+1"/>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.cpp" line="+20"/>
        <source>The first 2 decimal numbers of the two IP addresses should be the same.</source>
        <translation>The first 2 decimal numbers of the two IP addresses should be the same.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The end IP address cannot be smaller than the start IP address.</source>
        <translation>The end IP address cannot be smaller than the start IP address.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ImportClientWidget</name>
    <message>
        <location filename="PageContextTexts.h" line="+1"/>
        <source>The file path cannot be empty.</source>
        <translation>The file path cannot be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/ImportClientWidget.cpp" line="+58"/>
        <source>Load failed.</source>
        <translation>Load failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::InterComParamDialog</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="+28"/>
        <source>DeviceParametersSettings</source>
        <translation>Device Parameters</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>PSystem</source>
        <translation>PAL (50 Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>NSystem</source>
        <translation>NTSC (60 Hz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenCUMN5SS7</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timing</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+19"/>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+19"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+19"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Mode1</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Others</source>
        <translation>Other</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>NumberRange%1-%2</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::IpcDeviceListModel</name>
    <message>
        <location filename="../ui/BaseWidget/AddIpcDialog/IpcDeviceListModel.cpp" line="+29"/>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial No</source>
        <translation>Serial No</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortSegmentWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/PortSegmentWidget.cpp" line="+47"/>
        <source>Device port ranges [%1~%2].</source>
        <translation>Device port ranges [%1~%2].</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The IP address cannot be empty.</source>
        <translation>The IP address cannot be empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The IP address is invalid.</source>
        <translation>The IP address is invalid.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The end port No. cannot be smaller than the start port No.</source>
        <translation>The end port No. cannot be smaller than the start port No.</translation>
    </message>
    <message>
        <location filename="PageContextTexts.h" line="+1"/>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PreviewDialog</name>
    <message>
        <location filename="../ui/BaseWidget/PreviewDialog/PreviewDialog.cpp" line="+33"/>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Channel %1</source>
        <translation>Channel %1</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnListWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddIpcDialog/QuarnListWidget.cpp" line="+63"/>
        <source>Please select a device at least.</source>
        <translation>Please select a device at least.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ShowChannelDevDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ShowChannelDevDialog/ShowChannelDevDialog.cpp" line="+37"/>
        <source>Device Channel</source>
        <translation>Device Channel</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SingleIPWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/SingleIPWidget.cpp" line="+24"/>
        <location line="+29"/>
        <source>Device port ranges [2000~65535].</source>
        <translation>Device port ranges [2000~65535].</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The IP address cannot be empty.</source>
        <translation>The IP address cannot be empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The IP address is invalid.</source>
        <translation>The IP address is invalid.</translation>
    </message>
    <message>
        <location filename="PageContextTexts.h" line="+1"/>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CsvDeviceWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/CsvDeviceWidget.ui" line="+18"/>
        <source>CsvDeviceWidget</source>
        <translation>CsvDeviceWidget</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>OffLine add</source>
        <translation>OffLine add</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Export Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
</context>
<context>
    <name>DeviceClassFilterDialog</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.ui" line="+36"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>DeviceListWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddIpcDialog/DeviceListWidget.ui" line="+18"/>
        <source>DeviceListWidget</source>
        <translation>DeviceListWidget</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
</context>
<context>
    <name>DeviceTypeFilterDialog</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.ui" line="+36"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>ExcelDeviceWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/ExcelDeviceWidget.ui" line="+18"/>
        <source>ExcelDeviceWidget</source>
        <translation>ExcelDeviceWidget</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Export Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
</context>
<context>
    <name>IPSegmentWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.ui" line="+18"/>
        <source>IPSegmentWidget</source>
        <translation>IPSegmentWidget</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>OffLine add</source>
        <translation>OffLine add</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Start IP Address:</source>
        <translation>Start IP Address:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>End IP Address:</source>
        <translation>End IP Address:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>ImportClientWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/ImportClientWidget.ui" line="+18"/>
        <source>ImportClientWidget</source>
        <translation>ImportClientWidget</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>OffLine add</source>
        <translation>OffLine add</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Database path:</source>
        <translation>Database path:</translation>
    </message>
</context>
<context>
    <name>InterComParamConfigUI</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="+14"/>
        <source>SetVideoParaByExcelWidget</source>
        <translation>Intercom Parameters</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>ThePlatformAccess</source>
        <translation>Platform Access</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>PlatformAccess</source>
        <translation>Platform</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>TurnOn</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+39"/>
        <location line="+71"/>
        <location line="+92"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+52"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+98"/>
        <location line="+33"/>
        <location line="+98"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+98"/>
        <location line="+33"/>
        <location line="+33"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+33"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+49"/>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <location line="-1364"/>
        <source>ServerAddress</source>
        <translation>Server Address</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>RegistrationStatus</source>
        <translation>Registration Status</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>VerificationCode/EncryptionKey</source>
        <translation>Verification Code</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>AccordingToTheConfiguration</source>
        <translation>Display</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>StandardLB0QHP61</source>
        <translation>Video Standard</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>WideDynamicGrade</source>
        <translation>WDR Level</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>RestoreDefault</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>FillLightMode</source>
        <translation>Fill Light Mode</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>BrightnessOfSupplemeEUGqtKyJ</source>
        <translation>Daytime Fill Light Brightness</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>NightFillLightBrightIhRIJyzM</source>
        <translation>Night Fill Light Brightness</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>StartTime</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EndTime</source>
        <translation>End Time</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+30"/>
        <source>MotionDetection</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TheSensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>AccessControlAndLadderControl</source>
        <translation>Door</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>DoorName</source>
        <translation>Door Name</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>OpenTime</source>
        <translation>Open Duration (s)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>CardEncryptionParameLMePtNSB</source>
        <translation>Card Sector Encryption</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>IntelligentConfiguration</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>FaceParameterConfiguration</source>
        <translation>Face Parameters</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>EnableInVivoDetection</source>
        <translation>Live Face Detection</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LiveDetectionLevel</source>
        <translation>Live Detection Level</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ApplicationMode</source>
        <translation>Application Mode</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Face1NMatchingThreshold</source>
        <translation>1:N Matching Threshold</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>FaceRecognitionTimeoutValue</source>
        <translation>Face Recognition Time-out (s)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>FaceRecognitionInterval</source>
        <translation>Face Recognition Interval (s)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>FaceRecognitionEyeSpKRgJFiOS</source>
        <translation>Pupil Distance</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EnvironmentalProtectionMode</source>
        <translation>Eco Mode</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>EnvironmentalModeSwitchingThreshold</source>
        <translation>Eco Mode Switching Threshold</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>EnvironmenGbkzthel</source>
        <translation>Eco Mode 1:N Threshold</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>FingerprintParameterFCqAcDrl</source>
        <translation>Fingerprint Parameters</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>FingerprintModuleSensitivity</source>
        <translation>Fingerprint Sensitivity</translation>
    </message>
</context>
<context>
    <name>PortSegmentWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/PortSegmentWidget.ui" line="+18"/>
        <source>PortSegmentWidget</source>
        <translation>PortSegmentWidget</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>OffLine add</source>
        <translation>OffLine add</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Start Port:</source>
        <translation>Start Port:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>End Port:</source>
        <translation>End Port:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../ui/BaseWidget/PreviewDialog/PreviewDialog.ui" line="+6"/>
        <source>PreviewDialog</source>
        <translation>PreviewDialog</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select channel:</source>
        <translation>Select channel:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
</context>
<context>
    <name>PreviewResultWidget</name>
    <message>
        <location filename="../ui/BaseWidget/PreviewDialog/PreviewResultWidget.ui" line="+6"/>
        <source>PreviewResultWidget</source>
        <translation>PreviewResultWidget</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Preview Failed</source>
        <translation>Preview Failed</translation>
    </message>
</context>
<context>
    <name>PreviewWidget</name>
    <message>
        <location filename="../ui/BaseWidget/PreviewDialog/PreviewWidget.ui" line="+6"/>
        <source>PreviewWidget</source>
        <translation>PreviewWidget</translation>
    </message>
</context>
<context>
    <name>QuarnListWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddIpcDialog/QuarnListWidget.ui" line="+18"/>
        <source>QuarnListWidget</source>
        <translation>QuarnListWidget</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device List</source>
        <translation>Device List</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>username</source>
        <translation>username</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>password</source>
        <translation>password</translation>
    </message>
</context>
<context>
    <name>ShowChannelDevDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ShowChannelDevDialog/ShowChannelDevDialog.ui" line="+6"/>
        <source>ShowChannelDevDialog</source>
        <translation>ShowChannelDevDialog</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device IP:</source>
        <translation>Device IP:</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Device Channel</source>
        <translation>Device Channel</translation>
    </message>
</context>
<context>
    <name>SingleIPWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/SingleIPWidget.ui" line="+18"/>
        <source>SingleIPWidget</source>
        <translation>SingleIPWidget</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>OffLine add</source>
        <translation>OffLine add</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>TipDialogWithButtom</name>
    <message>
        <location filename="../ui/Tips/TipDialogWithButtom.ui" line="+6"/>
        <source>TipDialogWithButtom</source>
        <translation>TipDialogWithButtom</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TipMessageItem</name>
    <message>
        <location filename="../ui/Tips/TipMessageItem.ui" line="+14"/>
        <source>TipMessageItem</source>
        <translation>TipMessageItem</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>kalui::ChaseImageDialog</name>
    <message>
        <source>Loading...</source>
        <translation type="vanished">Loading...</translation>
    </message>
</context>
</TS>
