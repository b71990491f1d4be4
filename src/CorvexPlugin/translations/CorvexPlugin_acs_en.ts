<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>AcsParamConfigUI</name>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AcsParamConfigUI</source>
        <translation>Access Control Parameters</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceSettings</source>
        <translation>Device Settings</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceInformation</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>VoicePrompt</source>
        <translation>Voice Prompt</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>UploadLinkageCapturePicture</source>
        <translation>Upload Captured Pictures</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SaveScreenshotImage</source>
        <translation>Save Captured Pictures</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>FaceRecognitionPattern</source>
        <translation>Face Recognition Mode</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>NFCEnabled</source>
        <translation>NFC Card</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>M1CardCanMake</source>
        <translation>M1 Card</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EMCardCanMake</source>
        <translation>EM Card</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DoorInformation</source>
        <translation>Door Information</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>MagneticDoor</source>
        <translation>Door Contact</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ExitButtonType</source>
        <translation>Exit Button</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DoorLockedTime</source>
        <translation>Door Open Duration (s)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>TheDoorOpenOvertimeAlarm</source>
        <translation>Door Open Too Long Alarm (s)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SuperPassword</source>
        <translation>Super Password</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>M1CardEncryptionVerification</source>
        <translation>M1 Card Encryption</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>OpenSectorEncryptionVerifucation</source>
        <translation>Sector Encryption Check</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IntelligentConfiguration</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>HumanDetection</source>
        <translation>Live Face Detection</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LiveFaceDetectionSecurityLevel</source>
        <translation>Live Detection Security Level</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IdentifyTheDistancebqgFVDCKMh</source>
        <translation>Recognition Distance (m)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmentalModelNUNOGxBXeY</source>
        <translation>Environment Mode</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ContinuousRecognitioYRbDmvjV</source>
        <translation>Continuous Recognition Interval (s)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>PitchAngle</source>
        <translation>Pitch Angle</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LeftAndRightHorizontbBvdmPXW</source>
        <translation>Yaw Angle</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Face11MatchingThreshold</source>
        <translation>1:1 Matching Threshold</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Face1NMatchingThreshold</source>
        <translation>1:N Matching Threshold</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmentalProtectionMode</source>
        <translation>Eco Mode</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmencCajxwCI</source>
        <translation>Eco Mode 1:1 Threshold</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmenGbkzthel</source>
        <translation>Eco Mode 1:N Threshold</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IntercomConfiguratioFnusaDX</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>NumberOfTheConfiguration</source>
        <translation>Device Number</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceType</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ProjectNo</source>
        <translation>Community No.</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>BuildingNoL14XHCDI</source>
        <translation>Building No.</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>BuildingNo</source>
        <translation>Unit No.</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LayerNo</source>
        <translation>Floor No.</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>CodeIndex</source>
        <translation>Device Index</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AssociatedNetworkConfiguration</source>
        <translation>Related Network</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SIPServerIP</source>
        <translation>SIP Server Address</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>HypervisorIPAddress</source>
        <translation>Management Centre Address</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AccordingTlkDgfrHv</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>FillLightMode</source>
        <translation>Fill Light Mode</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AcsParamConfig</name>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="30" />
        <source>DeviceParametersSettings</source>
        <translation>Device Parameters</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="51" />
        <source>NormalMode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="52" />
        <source>TheDepthOfThePattern</source>
        <translation>Deep Mode</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="58" />
        <source>AlwaysOpen</source>
        <translation>Always Open</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="58" />
        <source>AlwaysClose</source>
        <translation>Always Closed</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="63" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="226" />
        <source>PasswordLengthIs%1-%2</source>
        <translation>Password length: %1 to %2 characters</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>Common</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="73" />
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="73" />
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="73" />
        <source>1.5</source>
        <translation>1.5</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="74" />
        <source>2.0</source>
        <translation>2.0</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="74" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="107" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="109" />
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="76" />
        <source>Mode1</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="76" />
        <source>Others</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>DoorStation</source>
        <translation>Door Station</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>OuterDoorStation</source>
        <translation>Outer Door Station</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>TheDoorbellMachine</source>
        <translation>Doorbell</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>MasterStation</source>
        <translation>Master Station</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>Access</source>
        <translation>Access Controller</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>DoorStationVSerie</source>
        <translation>Villa Door Station</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="90" />
        <source>Doorphone</source>
        <translation>Door Phone</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="106" />
        <source>OpenCUMN5SS7</source>
        <translation>On</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="106" />
        <source>Close</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="109" />
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="109" />
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="300" />
        <source>NumberRange%1-%2</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::InterComParamDialog</name>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="36" />
        <source>DeviceParametersSettings</source>
        <translation>Device Parameters</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="63" />
        <source>PSystem</source>
        <translation>PAL (50 Hz)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="63" />
        <source>NSystem</source>
        <translation>NTSC (60 Hz)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="64" />
        <source>OpenCUMN5SS7</source>
        <translation>On</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="64" />
        <source>Close</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="70" />
        <source>Timing</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="70" />
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="87" />
        <source>Mode1</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="87" />
        <source>Others</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="256" />
        <source>NumberRange%1-%2</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>InterComParamConfigUI</name>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>SetVideoParaByExcelWidget</source>
        <translation>Intercom Parameters</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ThePlatformAccess</source>
        <translation>Platform Access</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>PlatformAccess</source>
        <translation>Platform</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>TurnOn</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ServerAddress</source>
        <translation>Server Address</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>RegistrationStatus</source>
        <translation>Registration Status</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>VerificationCode/EncryptionKey</source>
        <translation>Verification Code</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>AccordingToTheConfiguration</source>
        <translation>Display</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>StandardLB0QHP61</source>
        <translation>Video Standard</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>WideDynamicGrade</source>
        <translation>WDR Level</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>RestoreDefault</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FillLightMode</source>
        <translation>Fill Light Mode</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>BrightnessOfSupplemeEUGqtKyJ</source>
        <translation>Daytime Fill Light Brightness</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>NightFillLightBrightIhRIJyzM</source>
        <translation>Night Fill Light Brightness</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>StartTime</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EndTime</source>
        <translation>End Time</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>MotionDetection</source>
        <translation>Motion Detection</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>TheSensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>AccessControlAndLadderControl</source>
        <translation>Door</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>DoorName</source>
        <translation>Door Name</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>OpenTime</source>
        <translation>Open Duration (s)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>CardEncryptionParameLMePtNSB</source>
        <translation>Card Sector Encryption</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>IntelligentConfiguration</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceParameterConfiguration</source>
        <translation>Face Parameters</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnableInVivoDetection</source>
        <translation>Live Face Detection</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>LiveDetectionLevel</source>
        <translation>Live Detection Level</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ApplicationMode</source>
        <translation>Application Mode</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Face1NMatchingThreshold</source>
        <translation>1:N Matching Threshold</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionTimeoutValue</source>
        <translation>Face Recognition Time-out (s)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionInterval</source>
        <translation>Face Recognition Interval (s)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionEyeSpKRgJFiOS</source>
        <translation>Pupil Distance</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmentalProtectionMode</source>
        <translation>Eco Mode</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmentalModeSwitchingThreshold</source>
        <translation>Eco Mode Switching Threshold</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmenGbkzthel</source>
        <translation>Eco Mode 1:N Threshold</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FingerprintParameterFCqAcDrl</source>
        <translation>Fingerprint Parameters</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FingerprintModuleSensitivity</source>
        <translation>Fingerprint Sensitivity</translation>
    </message>
</context>
</TS>