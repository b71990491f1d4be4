<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddDeviceDialog</name>
    <message>
        <source>AddDeviceDialog</source>
        <translation>AddDeviceDialog</translation>
    </message>
    <message>
        <source>Add mode</source>
        <translation>添加方式</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Segment</source>
        <translation>IP段</translation>
    </message>
    <message>
        <source>Port Segment</source>
        <translation>端口段</translation>
    </message>
    <message>
        <source>Batch Import</source>
        <translation>批量导入</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>从Excel导入</translation>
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
        <translation>添加方式</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IP Segment</source>
        <translation>IP段</translation>
    </message>
    <message>
        <source>Port Segment</source>
        <translation>端口段</translation>
    </message>
    <message>
        <source>Batch Import</source>
        <translation>批量导入</translation>
    </message>
    <message>
        <source>DeviceList</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>QuarnList</source>
        <translation>在线设备列表</translation>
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
        <translation>标题</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Succeed Device:</source>
        <translation>成功设备：</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Failed Device:</source>
        <translation>失败设备：</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AddDeviceDialog</name>
    <message>
        <source>Add to Device List</source>
        <translation>添加到设备列表</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AddIpcDialog</name>
    <message>
        <source>Add IPC</source>
        <translation>添加IPC</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CSVController</name>
    <message>
        <source>Open the file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>The file holds a NUL byte; it is not a device list.</source>
        <translation>文件含有空字节，不是设备列表。</translation>
    </message>
    <message>
        <source>Read the file failed: %1</source>
        <translation>读取文件失败：%1</translation>
    </message>
    <message>
        <source>Read the file failed.</source>
        <translation>读取文件失败。</translation>
    </message>
    <message>
        <source>A line of the file is too long; it is not a device list.</source>
        <translation>文件中有一行过长，不是设备列表。</translation>
    </message>
    <message>
        <source>A quoted field of the file is not closed.</source>
        <translation>文件中有引号字段未闭合。</translation>
    </message>
    <message>
        <source>Incorrect file header: the first line must be Ip,Port,Admin,Password.</source>
        <translation>文件表头不正确：第一行必须为 Ip,Port,Admin,Password。</translation>
    </message>
    <message>
        <source>Please select the import file.</source>
        <translation>请选择导入文件。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CsvDeviceWidget</name>
    <message>
        <source>The file path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <source>The file path is incorrect.</source>
        <translation>文件路径不正确。</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Incorrect file content.</source>
        <translation>文件内容不正确。</translation>
    </message>
    <message>
        <source>Expoet Template</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>The file name has been used; replace it?</source>
        <translation>文件名已被使用，是否替换？</translation>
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
        <translation>导出失败。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceListWidget</name>
    <message>
        <source>Please select a device at least.</source>
        <translation>请至少选择一个设备。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ExcelDeviceWidget</name>
    <message>
        <source>The file path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <source>The file path is incorrect.</source>
        <translation>文件路径不正确。</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Failed to read excel file.</source>
        <translation>读取Excel文件失败。</translation>
    </message>
    <message>
        <source>Incorrect file content.</source>
        <translation>文件内容不正确。</translation>
    </message>
    <message>
        <source>Expoet Template</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>The file name has been used; replace it?</source>
        <translation>文件名已被使用，是否替换？</translation>
    </message>
    <message>
        <source>Ip</source>
        <translation>Ip</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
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
        <translation>导出失败。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::IPSegmentWidget</name>
    <message>
        <source>Device port ranges [2000~65535].</source>
        <translation>设备端口范围为[2000~65535]。</translation>
    </message>
    <message>
        <source>The IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <source>The IP address is invalid.</source>
        <translation>IP地址无效。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>The first 2 decimal numbers of the two IP addresses should be the same.</source>
        <translation>两个IP地址的前两段应相同。</translation>
    </message>
    <message>
        <source>The end IP address cannot be smaller than the start IP address.</source>
        <translation>结束IP地址不能小于起始IP地址。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ImportClientWidget</name>
    <message>
        <source>The file path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <source>Load failed.</source>
        <translation>加载失败。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::IpcDeviceListModel</name>
    <message>
        <source>Device Type</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Serial No</source>
        <translation>序列号</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortSegmentWidget</name>
    <message>
        <source>Device port ranges [%1~%2].</source>
        <translation>设备端口范围为[%1~%2]。</translation>
    </message>
    <message>
        <source>The IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <source>The IP address is invalid.</source>
        <translation>IP地址无效。</translation>
    </message>
    <message>
        <source>The end port No. cannot be smaller than the start port No.</source>
        <translation>结束端口号不能小于起始端口号。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnListWidget</name>
    <message>
        <source>Please select a device at least.</source>
        <translation>请至少选择一个设备。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SingleIPWidget</name>
    <message>
        <source>Device port ranges [2000~65535].</source>
        <translation>设备端口范围为[2000~65535]。</translation>
    </message>
    <message>
        <source>The IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <source>The IP address is invalid.</source>
        <translation>IP地址无效。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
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
        <translation>离线添加</translation>
    </message>
    <message>
        <source>Export Template</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>导入文件</translation>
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
        <translation>设备列表</translation>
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
        <translation>导出模板</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>导入文件</translation>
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
        <translation>离线添加</translation>
    </message>
    <message>
        <source>Start IP Address:</source>
        <translation>起始IP地址：</translation>
    </message>
    <message>
        <source>End IP Address:</source>
        <translation>结束IP地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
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
        <translation>离线添加</translation>
    </message>
    <message>
        <source>Database path:</source>
        <translation>数据库路径：</translation>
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
        <translation>离线添加</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Start Port:</source>
        <translation>起始端口：</translation>
    </message>
    <message>
        <source>End Port:</source>
        <translation>结束端口：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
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
        <translation>设备列表</translation>
    </message>
    <message>
        <source>username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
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
        <translation>离线添加</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>OffLine</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceClassFilterDialog</name>
    <message>
        <source>Device Type Filter</source>
        <translation>设备类型筛选</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceClassFilterModel</name>
    <message>
        <source>DeviceType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceTypeFilterDialog</name>
    <message>
        <source>Device Type Filter</source>
        <translation>设备类型筛选</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceTypeFilterModel</name>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Version Detail</source>
        <translation>版本详情</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceVersionDialog</name>
    <message>
        <source>View Details</source>
        <translation>查看详情</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceVersionModel</name>
    <message>
        <source>Version Info</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::FilterPanel</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ShowChannelDevDialog</name>
    <message>
        <source>Device Channel</source>
        <translation>设备通道</translation>
    </message>
</context>
<context>
    <name>DeviceClassFilterDialog</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>DeviceTypeFilterDialog</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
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
        <translation>选择通道：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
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
        <translation>预览失败</translation>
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
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Device IP:</source>
        <translation>设备 IP：</translation>
    </message>
    <message>
        <source>Device Channel</source>
        <translation>设备通道</translation>
    </message>
</context>
<context>
    <name>RestoreDefaultDialog</name>
    <message>
        <source>Select Restore </source>
        <translation>选择恢复 </translation>
    </message>
    <message>
        <source>Simple Restore</source>
        <translation>简单恢复</translation>
    </message>
    <message>
        <source>Restore some parameters, not including IP addresses.</source>
        <translation>恢复部分参数，不包括 IP 地址。</translation>
    </message>
    <message>
        <source>Complete Restore</source>
        <translation>完全恢复</translation>
    </message>
    <message>
        <source>Restore all parameters, including IP addresses etc.</source>
        <translation>恢复全部参数，包括 IP 地址等。</translation>
    </message>
    <message>
        <source>Reboot after restore</source>
        <translation>恢复后重启</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::RestoreDefaultDialog</name>
    <message>
        <source>Restore Parameter in Batch</source>
        <translation>批量恢复参数</translation>
    </message>
</context>
</TS>