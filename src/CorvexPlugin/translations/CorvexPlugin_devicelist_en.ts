<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CorvexPlugin::CorvexDelegate</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexDelegate.cpp" line="+86"/>
        <source>OffLine</source>
        <translation>OffLine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait config</source>
        <translation>Wait config</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config Cancelled</source>
        <translation>Config Cancelled</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config Failure</source>
        <translation>Config Failure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config Success</source>
        <translation>Config Success</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <source>Wait Upload</source>
        <translation>Wait Upload</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Wait Upgrade</source>
        <translation>Wait Upgrade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait Download</source>
        <translation>Wait Download</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>App Upload Failure</source>
        <translation>App Upload Failure</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Upgrade Failure</source>
        <translation>Upgrade Failure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download Failure</source>
        <translation>Download Failure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown?</source>
        <translation>Unknown?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Need Upgrade</source>
        <translation>Need Upgrade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not Need Upgrade</source>
        <translation>Not Need Upgrade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not Supported</source>
        <translation>Not Supported</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App Upload Success</source>
        <translation>App Upload Success</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade Success</source>
        <translation>Upgrade Success</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>App Upload</source>
        <translation>App Upload</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CorvexWidget</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidget.cpp" line="+222"/>
        <source>The key file &quot;DESetup.xml&quot; was lost or cannot be read, so the stored user names and passwords cannot be read. Please enter them again.</source>
        <translation>The key file &quot;DESetup.xml&quot; was lost or cannot be read, so the stored user names and passwords cannot be read. Please enter them again.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Total number: %1</source>
        <translation>Total number: %1</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidgetBatch.cpp" line="+98"/>
        <source>Are you sure to reboot</source>
        <translation>Are you sure to reboot</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Are you sure school time?</source>
        <translation>Are you sure school time?</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Delete selected devices?</source>
        <translation>Delete selected devices?</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidgetExport.cpp" line="+32"/>
        <source>The file name has been used; replace it?</source>
        <translation>The file name has been used; replace it?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exported.</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidgetRowButtons.cpp" line="+113"/>
        <source>Show remote configuration fail</source>
        <translation>Show remote configuration fail</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The web page %1 could not be opened: no web browser was found.</source>
        <translation>The web page %1 could not be opened: no web browser was found.</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidgetUpgrade.cpp" line="+72"/>
        <source>No package server is configured: the devices cannot be checked for new firmware.</source>
        <translation>No package server is configured: the devices cannot be checked for new firmware.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 of the ticked devices could not be checked for new firmware: the package server did not answer or their firmware code could not be read.</source>
        <translation>%1 of the ticked devices could not be checked for new firmware: the package server did not answer or their firmware code could not be read.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Are you sure to cancel upgrade</source>
        <translation>Are you sure to cancel upgrade</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/PageUpgradeRows.cpp" line="+94"/>
        <source>cancel upgrading</source>
        <translation>cancel upgrading</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DamagedDatabasePrompt</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/DamagedDatabasePrompt.cpp" line="+25"/>
        <source>The device database &quot;DeviceInfoDB.db&quot; is damaged and cannot be read. Keep it under a new name and start a new, empty device list? Otherwise the device list stays empty and nothing is saved.</source>
        <translation>The device database &quot;DeviceInfoDB.db&quot; is damaged and cannot be read. Keep it under a new name and start a new, empty device list? Otherwise the device list stays empty and nothing is saved.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A new device database cannot be started: %1</source>
        <translation>A new device database cannot be started: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The damaged device database is kept as &quot;%1&quot;.</source>
        <translation>The damaged device database is kept as &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceListModel</name>
    <message>
        <location filename="../ui/MainWidget/DeviceListModel.cpp" line="+115"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DeviceType</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DeviceModel</source>
        <translation>Device Model</translation>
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
        <source>Channel</source>
        <translation>Channel</translation>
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
    <message>
        <location line="+0"/>
        <source>ConfigurationStatus</source>
        <translation>Configuration Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DeviceStatus</source>
        <translation>Device Status</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Preview channel</source>
        <translation>Preview channel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add ipc</source>
        <translation>Add ipc</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Config</source>
        <translation>Remote Config</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Log in net</source>
        <translation>Web login</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ErrorMessageWidget</name>
    <message>
        <location filename="../ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.cpp" line="+57"/>
        <location line="+85"/>
        <source>Don&apos;t automatically pop up error message.</source>
        <translation>Don&apos;t automatically pop up error message.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Errror Message(%1)</source>
        <translation>Error Message(%1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Automatically pop up error message.</source>
        <translation>Automatically pop up error message.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ErrorModel</name>
    <message>
        <location filename="../ui/Common/ErrorList/ErrorModel.cpp" line="+29"/>
        <source>Camera Parameters</source>
        <translation>Camera Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video and Audio Parameters</source>
        <translation>Video and Audio Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST Parameters</source>
        <translation>DST Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exception Parameters</source>
        <translation>Exception Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FTP Parameters</source>
        <translation>FTP Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT Parameters</source>
        <translation>NAT Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network Parameters</source>
        <translation>Network Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NTP Parameters</source>
        <translation>NTP Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Display Parameters</source>
        <translation>Video Display Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoder Parameters</source>
        <translation>Decoder Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Schedule Parameters</source>
        <translation>Record Schedule Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RS-232 Parameters</source>
        <translation>RS-232 Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snmp Parameters</source>
        <translation>Snmp Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Parameters</source>
        <translation>User Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wi-Fi Parameters</source>
        <translation>Wi-Fi Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Parameters</source>
        <translation>Time Parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OSD Parameters</source>
        <translation>OSD Parameters</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modify password error.</source>
        <translation>Modify password error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore error.</source>
        <translation>Restore error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot error.</source>
        <translation>Reboot error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiper error.</source>
        <translation>Wiper error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm error.</source>
        <translation>Alarm error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LockUser error.</source>
        <translation>LockUser error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ONVIF error.</source>
        <translation>ONVIF error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AddUser error.</source>
        <translation>AddUser error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CGI error.</source>
        <translation>CGI error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPNP error.</source>
        <translation>UPNP error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Onvif and Cgi by http error.</source>
        <translation>Onvif and Cgi by http error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RTSP error</source>
        <translation>RTSP error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORDAL error</source>
        <translation>ORDAL error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bin error</source>
        <translation>Bin error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video error</source>
        <translation>Video error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>School Time error</source>
        <translation>School Time error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OSD error</source>
        <translation>OSD error</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>VoicePrompt</source>
        <translation>Voice prompt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LinkageCaptureWhetherToUploadPictures</source>
        <translation>Upload linked capture pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SaveScreenshotImage</source>
        <translation>Save captured picture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FaceRecognitionPattern</source>
        <translation>Face recognition mode</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NFCEnabled</source>
        <translation>NFC enabled</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>M1CardCanMake</source>
        <translation>M1 card issuing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EMCardCanMake</source>
        <translation>EM card issuing</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OpenSectorEncryptionVerifucation</source>
        <translation>Sector encryption check</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DoorInformation</source>
        <translation>Door information</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+49"/>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+40"/>
        <source>FillLightMode</source>
        <translation>Fill light mode</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+35"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+45"/>
        <source>HumanDetection</source>
        <translation>Human detection</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>LiveFaceDetectionSecurityLevel</source>
        <translation>Live face detection level</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>EnvironmentalModelNUNOGxBXeY</source>
        <translation>Environment mode</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Face11MatchingThreshold</source>
        <translation>Face 1:1 matching threshold</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+44"/>
        <source>Face1NMatchingThreshold</source>
        <translation>Face 1:N matching threshold</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>ContinuousRecognitioYRbDmvjV</source>
        <translation>Continuous recognition</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PitchAngle</source>
        <translation>Pitch angle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LeftAndRightHorizontbBvdmPXW</source>
        <translation>Horizontal angle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IdentifyTheDistancebqgFVDCKMh</source>
        <translation>Recognition distance</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+44"/>
        <source>EnvironmentalProtectionMode</source>
        <translation>Eco mode</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>EnvironmencCajxwCI</source>
        <translation>Ambient light threshold</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+44"/>
        <source>EnvironmenGbkzthel</source>
        <translation>Environment mode switch</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>NumberOfTheConfiguration</source>
        <translation>Configuration number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AssociatedNetworkConfiguration</source>
        <translation>Linked network configuration</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DoorName</source>
        <translation>Door name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenTime</source>
        <translation>Open duration</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EncryptCard</source>
        <translation>Encrypted card</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>StandardLB0QHP61</source>
        <translation>Video standard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sharp</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FillLightBrightness</source>
        <translation>Fill light brightness</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>StartTime</source>
        <translation>Start time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EndTime	</source>
        <translation>End time</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>FaceRecognitionTimeoutValue</source>
        <translation>Face recognition time-out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FaceRecognitionInterval</source>
        <translation>Face recognition interval</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FingerprintModuleSensitivity</source>
        <translation>Fingerprint sensitivity</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FaceRecognitionEyeSpKRgJFiOS</source>
        <translation>Face recognition eye distance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>EnvironmentalModeSwitchingThreshold</source>
        <translation>Environment mode threshold</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ThePlatformAccess</source>
        <translation>Platform access</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MotionDetection</source>
        <translation>Motion detection</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upgrade(login step)</source>
        <translation>Upgrade(login step)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade(upgrade step)</source>
        <translation>Upgrade(upgrade step)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade(resotre step)</source>
        <translation>Upgrade(restore step)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade(reboot step)</source>
        <translation>Upgrade(reboot step)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade(no mach package)</source>
        <translation>Upgrade(no matching package)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrade failed</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnected from the network</source>
        <translation>Disconnected from the network</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language mismatch</source>
        <translation>Language mismatch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write flash failed</source>
        <translation>Write flash failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade package type does not match</source>
        <translation>Upgrade package type does not match</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade package version does not match</source>
        <translation>Upgrade package version does not match</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not found upgrade file</source>
        <translation>Not found upgrade file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade canceled</source>
        <translation>Upgrade canceled</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Time</translation>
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
        <source>Camera No.</source>
        <translation>Camera No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IP And Port</source>
        <translation>IP And Port</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 — %2: %3</source>
        <extracomment>The Details of an error row: the code&apos;s text, then the request it concerns and why it failed.</extracomment>
        <translation>%1 — %2: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+86"/>
        <source>Error code: %1</source>
        <translation>Error code: %1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DownLoad</source>
        <translation>Download</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Ipc</source>
        <translation>Add Ipc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel preview</source>
        <translation>Channel preview</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Opening file failed</source>
        <translation>Opening file failed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing file failed</source>
        <translation>Writing file failed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download canceled</source>
        <translation>Download canceled</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Open Configuration error</source>
        <translation>Open Configuration error</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ParameterSettingFailqRgoXTrK</source>
        <translation> setting failed</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activate failed.</source>
        <translation>Activate failed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export GUID file failed.</source>
        <translation>Export GUID file failed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set questions failed.</source>
        <translation>Set questions failed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modify network parameters failed.</source>
        <translation>Modify network parameters failed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Ambrel service failed</source>
        <translation>Set Ambrel service failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Tessio failed.</source>
        <translation>Set Tessio failed.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device deny.</source>
        <translation>Device deny.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time out.</source>
        <translation>Time out.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device not support.</source>
        <translation>Device not support.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong password.</source>
        <translation>Wrong password.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error%1:others</source>
        <translation>Error%1:others</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>The package server could not be reached</source>
        <translation>The package server could not be reached</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download broke off</source>
        <translation>The download broke off</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download timed out</source>
        <translation>The download timed out</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The package server refused the package</source>
        <translation>The package server refused the package</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The package server&apos;s certificate is not trusted</source>
        <translation>The package server&apos;s certificate is not trusted</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>The device still runs its old firmware after the reboot</source>
        <translation>The device still runs its old firmware after the reboot</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::MainWindow</name>
    <message>
        <location filename="../ui/MainWidget/MainWindowDiscoveryPanels.cpp" line="+203"/>
        <source>Restore password succeed.</source>
        <translation>Restore password succeed.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore password failed.</source>
        <translation>Restore password failed.</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/MainWindowUpgrade.cpp" line="+106"/>
        <source>Another dialog box has been popped or some action has been taken.</source>
        <translation>Another dialog box has been popped or some action has been taken.</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/MainWindowFastConfig.cpp" line="+79"/>
        <location line="+21"/>
        <source>please config onekey configuration first.</source>
        <translation>please config onekey configuration first.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A one-key configuration is running. Please wait until it has finished.</source>
        <translation>A one-key configuration is running. Please wait until it has finished.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>One Key Config</source>
        <translation>One Key Config</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want to one key config?</source>
        <translation>Do you want to run the one-key configuration?</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/MainWindowParams.cpp" line="+64"/>
        <source>Osd Left Alignment?</source>
        <translation>Osd Left Alignment?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Osd Right Alignment?</source>
        <translation>Osd Right Alignment?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Osd GB Alignment?</source>
        <translation>Osd GB Alignment?</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnFuncModel</name>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.cpp" line="+74"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 Address</source>
        <translation>IPv4 Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft Vision</source>
        <translation>Soft Vision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 GateWay</source>
        <translation>IPv4 GateWay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HttpPort</source>
        <translation>HttpPort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 Mask</source>
        <translation>IPv4 Mask</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel NO</source>
        <translation>Channel NO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DSP Vision</source>
        <translation>DSP Vision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Address</source>
        <translation>IPv6 Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 GateWay</source>
        <translation>IPv6 GateWay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Prefix Length</source>
        <translation>IPv6 Prefix Length</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support IPv6</source>
        <translation>Is Support IPv6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support Mod IPv6</source>
        <translation>Is Support Mod IPv6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support DHCP</source>
        <translation>Is Support DHCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP</source>
        <translation>IPv4 DHCP</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.cpp" line="+119"/>
        <source>Not activated</source>
        <translation>Not activated</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.cpp" line="+0"/>
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnFuncWidget</name>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.cpp" line="-44"/>
        <location line="+170"/>
        <location line="+24"/>
        <source>Total number: %1</source>
        <translation>Total number: %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>The list is full: it holds at most %1 devices. Further devices found are not listed until some of these have gone.</source>
        <translation>The list is full: it holds at most %1 devices. Further devices found are not listed until some of these have gone.</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncWidgetOperations.cpp" line="+137"/>
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>No ticked device waits for activation.</source>
        <translation>No ticked device waits for activation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activation finished: %1 succeeded.</source>
        <translation>Activation finished: %1 succeeded.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activation finished: %1 succeeded, %2 failed. The failures are listed in the error list.</source>
        <translation>Activation finished: %1 succeeded, %2 failed. The failures are listed in the error list.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Network parameters modified: %1 succeeded.</source>
        <translation>Network parameters modified: %1 succeeded.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network parameters modified: %1 succeeded, %2 failed. The failures are listed in the error list.</source>
        <translation>Network parameters modified: %1 succeeded, %2 failed. The failures are listed in the error list.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>GUID files exported to %1: %2 written.</source>
        <translation>GUID files exported to %1: %2 written.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GUID files exported to %1: %2 written, %3 failed. The failures are listed in the error list.</source>
        <translation>GUID files exported to %1: %2 written, %3 failed. The failures are listed in the error list.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: the name %2 was taken, so &quot;%3&quot; was added.</source>
        <translation>%1: the name %2 was taken, so &quot;%3&quot; was added.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>... and %1 more.</source>
        <translation>... and %1 more.</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not activated, so not exported (%1): %2.</source>
        <translation>Not activated, so not exported (%1): %2.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnToolBar</name>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.cpp" line="+46"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Password</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modify Network</source>
        <translation>Modify Network</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Key Operate</source>
        <translation>One Key Operate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Key Config</source>
        <translation>One Key Config</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>One-key configuration is a batch-batch operation for bulk equipment.</source>
        <translation>One-key configuration is a batch-batch operation for bulk equipment.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::TicksOutOfSight</name>
    <message>
        <location filename="../ui/Common/DeviceList/TicksOutOfSight.cpp" line="+35"/>
        <source>1 device is ticked, and it is out of sight. Go on with it?</source>
        <translation>1 device is ticked, and it is out of sight. Go on with it?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 devices are ticked, %2 of them out of sight. Go on with all %1?</source>
        <translation>%1 devices are ticked, %2 of them out of sight. Go on with all %1?</translation>
    </message>
</context>
<context>
    <name>CorvexWidget</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidget.ui" line="+6"/>
        <source>CorvexWidget</source>
        <translation>CorvexWidget</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <location filename="../ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.ui" line="+6"/>
        <source>ErrorMessageWidget</source>
        <translation>ErrorMessageWidget</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Errror Message(0)</source>
        <translation>Error Message(0)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/MainWidget/MainWindow.ui" line="+14"/>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ui/Common/ErrorList/ErrorMessage.cpp" line="+19"/>
        <source>Incorrect user name or password. Please try again.</source>
        <translation>Incorrect user name or password. Please try again.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is not connected.</source>
        <translation>The device is not connected.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDK is uninitialized. Please call the OVRIN_Init() interface before calling other interfaces.</source>
        <translation>SDK is uninitialized. Please call the OVRIN_Init() interface before calling other interfaces.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number of connections to the device has reached its limit.</source>
        <translation>The number of connections to the device has reached its limit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device version does not match the SDK.</source>
        <translation>The device version does not match the SDK.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to connect to the device.</source>
        <translation>Failed to connect to the device.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to send data to the device.</source>
        <translation>Failed to send data to the device.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to receive data from the device.</source>
        <translation>Failed to receive data from the device.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>Due to a busy device or network, response to the request timeout.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The data received from the device is incomplete.</source>
        <translation>The data received from the device is incomplete.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The calls were made in the wrong order.</source>
        <translation>The calls were made in the wrong order.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No permission for this operation.</source>
        <translation>No permission for this operation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device command timed out.</source>
        <translation>The device command timed out.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The serial port number is wrong.</source>
        <translation>The serial port number is wrong.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The alarm port number is wrong.</source>
        <translation>The alarm port number is wrong.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameter error.</source>
        <translation>Parameter error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device channel is in the wrong state.</source>
        <translation>The device channel is in the wrong state.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device has no hard disk.</source>
        <translation>The device has no hard disk.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The hard disk number is wrong.</source>
        <translation>The hard disk number is wrong.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The hard disk of the device is full.</source>
        <translation>The hard disk of the device is full.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The hard disk of the device failed.</source>
        <translation>The hard disk of the device failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device doesn&apos;t support this function.</source>
        <translation>Device doesn&apos;t support this function.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is busy.</source>
        <translation>The device is busy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to change the device parameters.</source>
        <translation>Failed to change the device parameters.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password has the wrong format.</source>
        <translation>The password has the wrong format.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The hard disk is being formatted; the operation cannot start.</source>
        <translation>The hard disk is being formatted; the operation cannot start.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device resources are insufficient.</source>
        <translation>The device resources are insufficient.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device operation failed.</source>
        <translation>Device operation failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open the audio input of the computer.</source>
        <translation>Failed to open the audio input of the computer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The voice talk of the device is in use.</source>
        <translation>The voice talk of the device is in use.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time given is wrong.</source>
        <translation>The time given is wrong.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No matching file was found.</source>
        <translation>No matching file was found.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create a file.</source>
        <translation>Failed to create a file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open a file.</source>
        <translation>Failed to open a file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previous operation has not finished yet.</source>
        <translation>The previous operation has not finished yet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to get the current playback time.</source>
        <translation>Failed to get the current playback time.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playback failed.</source>
        <translation>Playback failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file format is wrong.</source>
        <translation>The file format is wrong.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The path is wrong.</source>
        <translation>The path is wrong.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SDK is out of memory.</source>
        <translation>The SDK is out of memory.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sound card mode is wrong.</source>
        <translation>The sound card mode is wrong.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The buffer is too small.</source>
        <translation>The buffer is too small.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create a socket.</source>
        <translation>Failed to create a socket.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set up a socket.</source>
        <translation>Failed to set up a socket.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maximum number of connections has been reached.</source>
        <translation>The maximum number of connections has been reached.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>The user does not exist. Registered User ID has written off or not available.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to write the flash memory.</source>
        <translation>Failed to write the flash memory.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The upgrade file is for another device.</source>
        <translation>The upgrade file is for another device.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is upgrading.</source>
        <translation>The device is upgrading.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of login users has reached the maximum number.</source>
        <translation>The number of login users has reached the maximum number.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the upgrade package does not match the device.</source>
        <translation>The language of the upgrade package does not match the device.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to load the player library.</source>
        <translation>Failed to load the player library.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The player library does not support this function.</source>
        <translation>The player library does not support this function.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to load the display library.</source>
        <translation>Failed to load the display library.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The display library does not support this function.</source>
        <translation>The display library does not support this function.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The display surface cannot be used.</source>
        <translation>The display surface cannot be used.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create the display.</source>
        <translation>Failed to create the display.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture is not available.</source>
        <translation>The picture is not available.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to get the local network address.</source>
        <translation>Failed to get the local network address.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The network address of this computer cannot be used.</source>
        <translation>The network address of this computer cannot be used.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to initialise the network library.</source>
        <translation>Failed to initialise the network library.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device has no IP channel.</source>
        <translation>The device has no IP channel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A device with this name already exists.</source>
        <translation>A device with this name already exists.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The hard disk is read-only.</source>
        <translation>The hard disk is read-only.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The hard disk is a redundancy disk.</source>
        <translation>The hard disk is a redundancy disk.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device has no free channel for the camera.</source>
        <translation>The device has no free channel for the camera.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address is already used by another channel.</source>
        <translation>The address is already used by another channel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The resolution of the camera is not supported.</source>
        <translation>The resolution of the camera is not supported.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The upgrade package was not found.</source>
        <translation>The upgrade package was not found.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file system of the hard disk is wrong.</source>
        <translation>The file system of the hard disk is wrong.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is under maintenance and refused the request.</source>
        <translation>The device is under maintenance and refused the request.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number of channels has reached its limit.</source>
        <translation>The number of channels has reached its limit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The stream type is not supported.</source>
        <translation>The stream type is not supported.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user name is already taken.</source>
        <translation>The user name is already taken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The upgrade package is damaged.</source>
        <translation>The upgrade package is damaged.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device time is wrong.</source>
        <translation>The device time is wrong.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The record is too long.</source>
        <translation>The record is too long.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device refused the connection.</source>
        <translation>The device refused the connection.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address of the device conflicts with another device.</source>
        <translation>The address of the device conflicts with another device.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user is locked.</source>
        <translation>The user is locked.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array is already in use.</source>
        <translation>The disk array is already in use.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array has no free disk.</source>
        <translation>The disk array has no free disk.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array is degraded.</source>
        <translation>The disk array is degraded.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array is damaged.</source>
        <translation>The disk array is damaged.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array cannot be rebuilt.</source>
        <translation>The disk array cannot be rebuilt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array type is not supported.</source>
        <translation>The disk array type is not supported.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk already exists.</source>
        <translation>The virtual disk already exists.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk does not exist.</source>
        <translation>The virtual disk does not exist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk is too small.</source>
        <translation>The virtual disk is too small.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk is too large.</source>
        <translation>The virtual disk is too large.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk is in use and cannot be deleted.</source>
        <translation>The virtual disk is in use and cannot be deleted.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No more virtual disks can be created.</source>
        <translation>No more virtual disks can be created.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array has too many disks.</source>
        <translation>The disk array has too many disks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array has too few disks.</source>
        <translation>The disk array has too few disks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The physical disk does not belong to the disk array.</source>
        <translation>The physical disk does not belong to the disk array.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The physical disk already belongs to another disk array.</source>
        <translation>The physical disk already belongs to another disk array.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array does not support this physical disk.</source>
        <translation>The disk array does not support this physical disk.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array name is already taken.</source>
        <translation>The disk array name is already taken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array is being initialised.</source>
        <translation>The disk array is being initialised.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array is being rebuilt.</source>
        <translation>The disk array is being rebuilt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk is being initialised.</source>
        <translation>The virtual disk is being initialised.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk is being repaired.</source>
        <translation>The virtual disk is being repaired.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to configure the disk array.</source>
        <translation>Failed to configure the disk array.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not enough permissions.</source>
        <translation>Not enough permissions.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Another device on the network answers for this one with another key. Check the network for a copy of this device, then press Refresh.</source>
        <translation>Another device on the network answers for this one with another key. Check the network for a copy of this device, then press Refresh.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>EncodingDevice</source>
        <translation>Encoding device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MasterStation</source>
        <translation>Master station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DoorStation</source>
        <translation>Door station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IndoorStation</source>
        <translation>Indoor station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SecurityControlPanel</source>
        <translation>Security control panel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AccessController</source>
        <translation>Access controller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SecurityRadar</source>
        <translation>Security radar</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Device discovery is not running.</source>
        <translation>Device discovery is not running.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device discovery is already running.</source>
        <translation>Device discovery is already running.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameter.</source>
        <translation>Invalid parameter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The answer of the device does not fit.</source>
        <translation>The answer of the device does not fit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network socket error.</source>
        <translation>Network socket error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The answer of the device cannot be read.</source>
        <translation>The answer of the device cannot be read.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The call was made from the wrong thread.</source>
        <translation>The call was made from the wrong thread.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device does not support this operation.</source>
        <translation>The device does not support this operation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device deny.</source>
        <translation>Device deny.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is already activated.</source>
        <translation>The device is already activated.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time out.</source>
        <translation>Time out.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device refused the password as too weak.</source>
        <translation>The device refused the password as too weak.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key file cannot be read.</source>
        <translation>The key file cannot be read.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is no longer in the list.</source>
        <translation>The device is no longer in the list.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many devices answered to tell this one apart, so nothing was sent to it. Stop what floods the network, then press Refresh and try again. Why: this device&apos;s serial or MAC, or a serial or MAC heard with its key, found no room for a key, or came while the record of those was full. Without Refresh this ends once that serial or MAC has been silent as long as a device takes to count as offline; while the record is full, devices that found no room during the flood keep it full by their own answers, so every device that comes meanwhile stays refused until those too have been silent as long. A device that answered while there was no room stays refused while it answers. A device is not refused while every answer with its serial, its MAC or its key found room, a copy of its key under another serial or MAC included, and so did every answer of a serial or MAC heard with its key.</source>
        <translation>Too many devices answered to tell this one apart, so nothing was sent to it. Stop what floods the network, then press Refresh and try again. Why: this device&apos;s serial or MAC, or a serial or MAC heard with its key, found no room for a key, or came while the record of those was full. Without Refresh this ends once that serial or MAC has been silent as long as a device takes to count as offline; while the record is full, devices that found no room during the flood keep it full by their own answers, so every device that comes meanwhile stays refused until those too have been silent as long. A device that answered while there was no room stays refused while it answers. A device is not refused while every answer with its serial, its MAC or its key found room, a copy of its key under another serial or MAC included, and so did every answer of a serial or MAC heard with its key.</translation>
    </message>
    <message>
        <location line="+54"/>
        <location filename="../ui/Common/ErrorList/ErrorModel.cpp" line="+262"/>
        <source>Error Id : %1</source>
        <translation>Error Id : %1</translation>
    </message>
    <message>
        <location filename="../ui/Common/ErrorList/ErrorModel.cpp" line="-255"/>
        <source>Device Busy.</source>
        <translation>Device Busy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Error.</source>
        <translation>Device Error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Operation.</source>
        <translation>Invalid Operation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid XML Format.</source>
        <translation>Invalid XML Format.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid XML Content.</source>
        <translation>Invalid XML Content.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot Required.</source>
        <translation>Reboot Required.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device not support.</source>
        <translation>Device not support.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add ipc failed.</source>
        <translation>Add ipc failed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading data failed.</source>
        <translation>Uploading data failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file failed.</source>
        <translation>Open file failed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Request too large.</source>
        <translation>Request too large.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unreadable device reply.</source>
        <translation>Unreadable device reply; nothing was written.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The package server&apos;s certificate was refused.</source>
        <translation>The package server&apos;s certificate was refused; no newer firmware was looked for.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not checked for a package: the device&apos;s firmware code could not be read.</source>
        <translation>Not checked for a package: the device&apos;s firmware code could not be read.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device&apos;s document could not be kept as the device wrote it; nothing was written.</source>
        <translation>The device&apos;s document could not be kept as the device wrote it; nothing was written.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program could not make the document to send; nothing was sent.</source>
        <translation>The program could not make the document to send; nothing was sent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device&apos;s reply could not be read; the request may have been carried out.</source>
        <translation>The device&apos;s reply could not be read; the request may have been carried out.</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>Device not support onvif.</source>
        <translation>Device not support onvif.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device not support cgi.</source>
        <translation>Device not support cgi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect user name or password.</source>
        <translation>Incorrect user name or password.</translation>
    </message>
    <message>
        <location line="-228"/>
        <source>No newer package for this device on the package server.</source>
        <translation>No newer package for this device on the package server.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not checked for a package: the package server did not answer or the device&apos;s firmware code could not be read.</source>
        <translation>Not checked for a package: the package server did not answer or the device&apos;s firmware code could not be read.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not checked for a package: no package server is configured.</source>
        <translation>Not checked for a package: no package server is configured.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Saving to the device database failed.</source>
        <translation>Saving to the device database failed.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not written: this minute&apos;s file name and &quot;-2&quot; to &quot;-100&quot; were all taken.</source>
        <translation>Not written: this minute&apos;s file name and &quot;-2&quot; to &quot;-100&quot; were all taken.</translation>
    </message>
</context>
<context>
    <name>QuarnFuncWidget</name>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.ui" line="+6"/>
        <source>QuarnFuncWidget</source>
        <translation>QuarnFuncWidget</translation>
    </message>
</context>
<context>
    <name>QuarnToolBar</name>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.ui" line="+10"/>
        <source>QuarnToolBar</source>
        <translation>QuarnToolBar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Total number:0</source>
        <translation>Total number:0</translation>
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
