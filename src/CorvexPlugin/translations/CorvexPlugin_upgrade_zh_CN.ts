<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CorvexPlugin::FixUpdateDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FixUpdateDialog/FixUpdateDialog.cpp" line="+93"/>
        <source>Fix Update</source>
        <translation>修复升级</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Failed to stop.</source>
        <translation>停止失败。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select Path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>please stop update at first.</source>
        <translation>请先停止升级。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Path can not be empty.</source>
        <translation>路径不能为空。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The image has %1 bytes; a repair image may have at most %2 bytes (%3 MiB).</source>
        <translation>镜像文件大小为 %1 字节；修复镜像最大为 %2 字节（%3 MiB）。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please select the device first.</source>
        <translation>请先选择设备。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The device might fail to start correctly because of stopping upgrading. Continue?</source>
        <translation>停止升级可能导致设备无法正常启动，是否继续？</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stop upgrading</source>
        <translation>停止升级</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Upgrade file downloaded. Please wait and the device will reboot automatically after upgrading completed.</source>
        <translation>升级文件已下载，请等待，升级完成后设备将自动重启。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Upgrade failed! Error code: %1 </source>
        <translation>升级失败！错误码：%1 </translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::RepairModel</name>
    <message>
        <location filename="../ui/BaseWidget/FixUpdateDialog/RepairModel.cpp" line="+34"/>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mac</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Serial No.</source>
        <translation>设备序列号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade State</source>
        <translation>升级状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download State</source>
        <translation>下载状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code</source>
        <translation>编码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Support Multi Cast</source>
        <translation>支持组播</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual Config Path</source>
        <translation>手动配置路径</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Yes, double click here</source>
        <translation>是，双击此处</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::UpdateTimeDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpdateTimeDialog/UpdateTimeDialog.cpp" line="+56"/>
        <source>UpdateTime</source>
        <translation>升级时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UpdateTimeConfig</source>
        <translation>升级时间设置</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Start time cannot be greater than end time!</source>
        <translation>开始时间不能大于结束时间！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time period cannot have intersection!</source>
        <translation>时间段不能有交集！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to save the upgrade time; the previous setting is kept.</source>
        <translation>升级时间保存失败，已保留原设置。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::UpgradeDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpgradeDialog/LocalUpgradeFolder.cpp" line="+69"/>
        <location line="+8"/>
        <source>Update Dav file does not exists.</source>
        <translation>升级Dav文件不存在。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One folder can only have one Dav file.</source>
        <translation>一个文件夹只能有一个Dav文件。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The number of Dav files and excel files does not match ! </source>
        <translation>Dav文件与Excel文件数量不匹配！ </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file name of Dav files and excel files does not match ! </source>
        <translation>Dav文件与Excel文件名称不匹配！ </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Failed to open the excel file.</source>
        <translation>打开Excel文件失败。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Failed to save the package list.</source>
        <translation>保存升级包列表失败。</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/UpgradeDialog/UpgradeDialog.cpp" line="+43"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+162"/>
        <source>Select Path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>TheUpgradeMayFailIfTaUJPGJAl</source>
        <translation>升级包与设备不匹配时升级可能失败。</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>ThisFeatureIsLimitedjGQJScah</source>
        <translation>此功能仅适用于部分设备型号。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Path can not be empty.</source>
        <translation>路径不能为空。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TheNumberCannotBeEmpty</source>
        <translation>编号不能为空。</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Upgrade start time is current time.</source>
        <translation>升级开始时间为当前时间。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Upgrade start time is %1.</source>
        <translation>升级开始时间为%1。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Export succeed.</source>
        <translation>导出成功。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::UpgradeReportDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpgradeReportDialog/UpgradeReportDialog.cpp" line="+31"/>
        <source>Upgrade report</source>
        <translation>升级报告</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Device amount: %1</source>
        <translation>设备总数：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade Device: %1</source>
        <translation>升级设备：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade succeed Device: %1</source>
        <translation>升级成功设备：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade failed Device: %1</source>
        <translation>升级失败设备：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>,Ip,Port,Device model,Software version,Upgrade result,Error information</source>
        <translation>,IP,端口,设备型号,软件版本,升级结果,错误信息</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Upgrade succeed</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export Report</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade Report</source>
        <translation>升级报告</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file name has been used; replace it?</source>
        <translation>文件名已被使用，是否替换？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export succeed.</source>
        <translation>导出成功。</translation>
    </message>
</context>
<context>
    <name>FixUpdateDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FixUpdateDialog/FixUpdateDialog.ui" line="+10"/>
        <source>Fix upgraded device IP does not conflict and needs to be in the same network segment.</source>
        <translation>修复升级的设备IP不能冲突，且需处于同一网段。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>update file path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Maximum number of tasks</source>
        <translation>最大任务数</translation>
    </message>
</context>
<context>
    <name>UpdateTimeDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpdateTimeDialog/UpdateTimeDialog.ui" line="+13"/>
        <source>UpdateTimePeriod1</source>
        <translation>时间段1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>UpdateTimePeriod2</source>
        <translation>时间段2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>UpdateTimePeriod3</source>
        <translation>时间段3</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpgradeDialog/UpgradeDialog.ui" line="+6"/>
        <source>Upgrade Method</source>
        <translation>升级方式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade Online</source>
        <translation>在线升级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade by File</source>
        <translation>文件升级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade by Directory</source>
        <translation>目录升级</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local Upgrade</source>
        <translation>本地升级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ModuleUpgradedtDMxKEOQ</source>
        <translation>模块升级</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrade start time is </source>
        <translation>升级开始时间为 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select Path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SelectUpgradeModuleboCQFcilfq</source>
        <translation>选择升级模块</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CardReader</source>
        <translation>读卡器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TheFingerprintModuleNnrppJh</source>
        <translation>指纹模块</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LaneController</source>
        <translation>车道控制器</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TheModuleNumber</source>
        <translation>模块编号</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export Dir</source>
        <translation>导出目录</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max  Upgrade Count:</source>
        <translation>最大升级数：</translation>
    </message>
</context>
<context>
    <name>UpgradeReportDialog</name>
    <message>
        <location filename="../ui/BaseWidget/UpgradeReportDialog/UpgradeReportDialog.ui" line="+13"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device amount:</source>
        <translation>设备总数：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade Device:</source>
        <translation>升级设备：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade succeed Device:</source>
        <translation>升级成功设备：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade failed Device:</source>
        <translation>升级失败设备：</translation>
    </message>
</context>
</TS>
