<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CorvexPlugin::FixUpdateDialog</name>
    <message>
        <source>Fix Update</source>
        <translation>Fix Update</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Failed to stop.</source>
        <translation>Failed to stop.</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>Select Path</translation>
    </message>
    <message>
        <source>please stop update at first.</source>
        <translation>please stop update at first.</translation>
    </message>
    <message>
        <source>Path can not be empty.</source>
        <translation>Path can not be empty.</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <source>Please select the device first.</source>
        <translation>Please select the device first.</translation>
    </message>
    <message>
        <source>The device might fail to start correctly because of stopping upgrading. Continue?</source>
        <translation>The device might fail to start correctly because of stopping upgrading. Continue?</translation>
    </message>
    <message>
        <source>Stop upgrading</source>
        <translation>Stop upgrading</translation>
    </message>
    <message>
        <source>Upgrade file downloaded. Please wait and the device will reboot automatically after upgrading completed.</source>
        <translation>Upgrade file downloaded. Please wait and the device will reboot automatically after upgrading completed.</translation>
    </message>
    <message>
        <source>Upgrade failed! Error code: %1 </source>
        <translation>Upgrade failed! Error code: %1 </translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::RepairModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Device Serial No.</source>
        <translation>Device Serial No.</translation>
    </message>
    <message>
        <source>Upgrade State</source>
        <translation>Upgrade State</translation>
    </message>
    <message>
        <source>Download State</source>
        <translation>Download State</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Support Multi Cast</source>
        <translation>Support Multi Cast</translation>
    </message>
    <message>
        <source>Manual Config Path</source>
        <translation>Manual Config Path</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>File Path</translation>
    </message>
    <message>
        <source>Yes, double click here</source>
        <translation>Yes, double click here</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::UpdateTimeDialog</name>
    <message>
        <source>UpdateTime</source>
        <translation>Upgrade Time</translation>
    </message>
    <message>
        <source>UpdateTimeConfig</source>
        <translation>Upgrade Time Settings</translation>
    </message>
    <message>
        <source>Start time cannot be greater than end time!</source>
        <translation>Start time cannot be greater than end time!</translation>
    </message>
    <message>
        <source>Time period cannot have intersection!</source>
        <translation>Time period cannot have intersection!</translation>
    </message>
    <message>
        <source>Failed to save the upgrade time; the previous setting is kept.</source>
        <translation>Failed to save the upgrade time; the previous setting is kept.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::UpgradeDialog</name>
    <message>
        <source>Update Dav file does not exists.</source>
        <translation>Update Dav file does not exists.</translation>
    </message>
    <message>
        <source>One folder can only have one Dav file.</source>
        <translation>One folder can only have one Dav file.</translation>
    </message>
    <message>
        <source>The number of Dav files and excel files does not match ! </source>
        <translation>The number of Dav files and excel files does not match ! </translation>
    </message>
    <message>
        <source>The file name of Dav files and excel files does not match ! </source>
        <translation>The file name of Dav files and excel files does not match ! </translation>
    </message>
    <message>
        <source>Failed to open the excel file.</source>
        <translation>Failed to open the excel file.</translation>
    </message>
    <message>
        <source>Failed to save the package list.</source>
        <translation>Failed to save the package list.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>Select Path</translation>
    </message>
    <message>
        <source>TheUpgradeMayFailIfTaUJPGJAl</source>
        <translation>The upgrade may fail if the package does not match the device.</translation>
    </message>
    <message>
        <source>ThisFeatureIsLimitedjGQJScah</source>
        <translation>This feature is limited to some device models.</translation>
    </message>
    <message>
        <source>Path can not be empty.</source>
        <translation>Path can not be empty.</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <source>TheNumberCannotBeEmpty</source>
        <translation>The number cannot be empty.</translation>
    </message>
    <message>
        <source>Upgrade start time is current time.</source>
        <translation>Upgrade start time is current time.</translation>
    </message>
    <message>
        <source>Upgrade start time is %1.</source>
        <translation>Upgrade start time is %1.</translation>
    </message>
    <message>
        <source>Export succeed.</source>
        <translation>Export succeed.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::UpgradeReportDialog</name>
    <message>
        <source>Upgrade report</source>
        <translation>Upgrade report</translation>
    </message>
    <message>
        <source>Device amount: %1</source>
        <translation>Device amount: %1</translation>
    </message>
    <message>
        <source>Upgrade Device: %1</source>
        <translation>Upgrade Device: %1</translation>
    </message>
    <message>
        <source>Upgrade succeed Device: %1</source>
        <translation>Upgrade succeed Device: %1</translation>
    </message>
    <message>
        <source>Upgrade failed Device: %1</source>
        <translation>Upgrade failed Device: %1</translation>
    </message>
    <message>
        <source>,Ip,Port,Device model,Software version,Upgrade result,Error information</source>
        <translation>,Ip,Port,Device model,Software version,Upgrade result,Error information</translation>
    </message>
    <message>
        <source>Upgrade succeed</source>
        <translation>Upgrade succeed</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Export Report</translation>
    </message>
    <message>
        <source>Upgrade Report</source>
        <translation>Upgrade Report</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>The file name has been used; replace it?</source>
        <translation>The file name has been used; replace it?</translation>
    </message>
    <message>
        <source>Export succeed.</source>
        <translation>Export succeed.</translation>
    </message>
</context>
<context>
    <name>FixUpdateDialog</name>
    <message>
        <source>Fix upgraded device IP does not conflict and needs to be in the same network segment.</source>
        <translation>Fix upgraded device IP does not conflict and needs to be in the same network segment.</translation>
    </message>
    <message>
        <source>update file path</source>
        <translation>Select Path</translation>
    </message>
    <message>
        <source>Maximum number of tasks</source>
        <translation>Maximum number of tasks</translation>
    </message>
</context>
<context>
    <name>UpdateTimeDialog</name>
    <message>
        <source>UpdateTimePeriod1</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <source>UpdateTimePeriod2</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <source>UpdateTimePeriod3</source>
        <translation>Period 3</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>Upgrade Method</source>
        <translation>Upgrade Method</translation>
    </message>
    <message>
        <source>Upgrade Online</source>
        <translation>Upgrade Online</translation>
    </message>
    <message>
        <source>Upgrade by File</source>
        <translation>Upgrade by File</translation>
    </message>
    <message>
        <source>Upgrade by Directory</source>
        <translation>Upgrade by Directory</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Local Upgrade</translation>
    </message>
    <message>
        <source>ModuleUpgradedtDMxKEOQ</source>
        <translation>Module Upgrade</translation>
    </message>
    <message>
        <source>Upgrade start time is </source>
        <translation>Upgrade start time is </translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>Select Path</translation>
    </message>
    <message>
        <source>SelectUpgradeModuleboCQFcilfq</source>
        <translation>Select Upgrade Module</translation>
    </message>
    <message>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <source>CardReader</source>
        <translation>Card Reader</translation>
    </message>
    <message>
        <source>TheFingerprintModuleNnrppJh</source>
        <translation>Fingerprint Module</translation>
    </message>
    <message>
        <source>LaneController</source>
        <translation>Lane Controller</translation>
    </message>
    <message>
        <source>TheModuleNumber</source>
        <translation>Module Number</translation>
    </message>
    <message>
        <source>Export Dir</source>
        <translation>Export Dir</translation>
    </message>
    <message>
        <source>Max  Upgrade Count:</source>
        <translation>Max  Upgrade Count:</translation>
    </message>
</context>
<context>
    <name>UpgradeReportDialog</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Device amount:</source>
        <translation>Device amount:</translation>
    </message>
    <message>
        <source>Upgrade Device:</source>
        <translation>Upgrade Device:</translation>
    </message>
    <message>
        <source>Upgrade succeed Device:</source>
        <translation>Upgrade succeed Device:</translation>
    </message>
    <message>
        <source>Upgrade failed Device:</source>
        <translation>Upgrade failed Device:</translation>
    </message>
</context>
</TS>
