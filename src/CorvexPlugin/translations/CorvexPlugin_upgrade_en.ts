<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CorvexPlugin::FixUpdateDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FixUpdateDialog/FixUpdateDialog.cpp" line="+93"/>
        <source>Fix Update</source>
        <translation>Fix Update</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Failed to stop.</source>
        <translation>Failed to stop.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select Path</source>
        <translation>Select Path</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>please stop update at first.</source>
        <translation>please stop update at first.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Path can not be empty.</source>
        <translation>Path can not be empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The image has %1 bytes; a repair image may have at most %2 bytes (%3 MiB).</source>
        <translation>The image has %1 bytes; a repair image may have at most %2 bytes (%3 MiB).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please select the device first.</source>
        <translation>Please select the device first.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The device might fail to start correctly because of stopping upgrading. Continue?</source>
        <translation>The device might fail to start correctly because of stopping upgrading. Continue?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stop upgrading</source>
        <translation>Stop upgrading</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Upgrade file downloaded. Please wait and the device will reboot automatically after upgrading completed.</source>
        <translation>Upgrade file downloaded. Please wait and the device will reboot automatically after upgrading completed.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Upgrade failed! Error code: %1 </source>
        <translation>Upgrade failed! Error code: %1 </translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::RepairModel</name>
    <message>
        <location filename="../ui/BaseWidget/FixUpdateDialog/RepairModel.cpp" line="+34"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Serial No.</source>
        <translation>Device Serial No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade State</source>
        <translation>Upgrade State</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download State</source>
        <translation>Download State</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support Multi Cast</source>
        <translation>Support Multi Cast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual Config Path</source>
        <translation>Manual Config Path</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Path</source>
        <translation>File Path</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Yes, double click here</source>
        <translation>Yes, double click here</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::UpdateTimeDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpdateTimeDialog/UpdateTimeDialog.cpp" line="+56"/>
        <source>UpdateTime</source>
        <translation>Upgrade Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UpdateTimeConfig</source>
        <translation>Upgrade Time Settings</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Start time cannot be greater than end time!</source>
        <translation>Start time cannot be greater than end time!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time period cannot have intersection!</source>
        <translation>Time period cannot have intersection!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save the upgrade time; the previous setting is kept.</source>
        <translation>Failed to save the upgrade time; the previous setting is kept.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::UpgradeDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpgradeDialog/LocalUpgradeFolder.cpp" line="+69"/>
        <location line="+8"/>
        <source>Update Dav file does not exists.</source>
        <translation>Update Dav file does not exists.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One folder can only have one Dav file.</source>
        <translation>One folder can only have one Dav file.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The number of Dav files and excel files does not match ! </source>
        <translation>The number of Dav files and excel files does not match ! </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file name of Dav files and excel files does not match ! </source>
        <translation>The file name of Dav files and excel files does not match ! </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Failed to open the excel file.</source>
        <translation>Failed to open the excel file.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Failed to save the package list.</source>
        <translation>Failed to save the package list.</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/UpgradeDialog/UpgradeDialog.cpp" line="+43"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+162"/>
        <source>Select Path</source>
        <translation>Select Path</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>TheUpgradeMayFailIfTaUJPGJAl</source>
        <translation>The upgrade may fail if the package does not match the device.</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>ThisFeatureIsLimitedjGQJScah</source>
        <translation>This feature is limited to some device models.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Path can not be empty.</source>
        <translation>Path can not be empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TheNumberCannotBeEmpty</source>
        <translation>The number cannot be empty.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Upgrade start time is current time.</source>
        <translation>Upgrade start time is current time.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Upgrade start time is %1.</source>
        <translation>Upgrade start time is %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Export succeed.</source>
        <translation>Export succeed.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::UpgradeReportDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpgradeReportDialog/UpgradeReportDialog.cpp" line="+31"/>
        <source>Upgrade report</source>
        <translation>Upgrade report</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Device amount: %1</source>
        <translation>Device amount: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade Device: %1</source>
        <translation>Upgrade Device: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade succeed Device: %1</source>
        <translation>Upgrade succeed Device: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade failed Device: %1</source>
        <translation>Upgrade failed Device: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>,Ip,Port,Device model,Software version,Upgrade result,Error information</source>
        <translation>,Ip,Port,Device model,Software version,Upgrade result,Error information</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Upgrade succeed</source>
        <translation>Upgrade succeed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade failed</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export Report</source>
        <translation>Export Report</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade Report</source>
        <translation>Upgrade Report</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file name has been used; replace it?</source>
        <translation>The file name has been used; replace it?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export succeed.</source>
        <translation>Export succeed.</translation>
    </message>
</context>
<context>
    <name>FixUpdateDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FixUpdateDialog/FixUpdateDialog.ui" line="+10"/>
        <source>Fix upgraded device IP does not conflict and needs to be in the same network segment.</source>
        <translation>Fix upgraded device IP does not conflict and needs to be in the same network segment.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>update file path</source>
        <translation>Select Path</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Maximum number of tasks</source>
        <translation>Maximum number of tasks</translation>
    </message>
</context>
<context>
    <name>UpdateTimeDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpdateTimeDialog/UpdateTimeDialog.ui" line="+13"/>
        <source>UpdateTimePeriod1</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>UpdateTimePeriod2</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>UpdateTimePeriod3</source>
        <translation>Period 3</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpgradeDialog/UpgradeDialog.ui" line="+6"/>
        <source>Upgrade Method</source>
        <translation>Upgrade Method</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade Online</source>
        <translation>Upgrade Online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade by File</source>
        <translation>Upgrade by File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade by Directory</source>
        <translation>Upgrade by Directory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local Upgrade</source>
        <translation>Local Upgrade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ModuleUpgradedtDMxKEOQ</source>
        <translation>Module Upgrade</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrade start time is </source>
        <translation>Upgrade start time is </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select Path</source>
        <translation>Select Path</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SelectUpgradeModuleboCQFcilfq</source>
        <translation>Select Upgrade Module</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CardReader</source>
        <translation>Card Reader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TheFingerprintModuleNnrppJh</source>
        <translation>Fingerprint Module</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LaneController</source>
        <translation>Lane Controller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TheModuleNumber</source>
        <translation>Module Number</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export Dir</source>
        <translation>Export Dir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max  Upgrade Count:</source>
        <translation>Max  Upgrade Count:</translation>
    </message>
</context>
<context>
    <name>UpgradeReportDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpgradeReportDialog/UpgradeReportDialog.ui" line="+13"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device amount:</source>
        <translation>Device amount:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade Device:</source>
        <translation>Upgrade Device:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade succeed Device:</source>
        <translation>Upgrade succeed Device:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade failed Device:</source>
        <translation>Upgrade failed Device:</translation>
    </message>
</context>
</TS>
