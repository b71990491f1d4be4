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
    <name>AcsParamConfigUI</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AcsParamConfigUI</source>
        <translation>门禁参数</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceSettings</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceInformation</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>VoicePrompt</source>
        <translation>语音提示</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>UploadLinkageCapturePicture</source>
        <translation>上传联动抓图</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SaveScreenshotImage</source>
        <translation>保存抓拍图片</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>FaceRecognitionPattern</source>
        <translation>人脸识别模式</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>NFCEnabled</source>
        <translation>NFC卡使能</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>M1CardCanMake</source>
        <translation>M1卡使能</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EMCardCanMake</source>
        <translation>EM卡使能</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DoorInformation</source>
        <translation>门信息</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>MagneticDoor</source>
        <translation>门磁</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ExitButtonType</source>
        <translation>开门按钮类型</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DoorLockedTime</source>
        <translation>开门持续时间(秒)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>TheDoorOpenOvertimeAlarm</source>
        <translation>开门超时报警(秒)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SuperPassword</source>
        <translation>超级密码</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>M1CardEncryptionVerification</source>
        <translation>M1卡加密验证</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>OpenSectorEncryptionVerifucation</source>
        <translation>开启扇区加密验证</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Sector</source>
        <translation>扇区</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IntelligentConfiguration</source>
        <translation>智能配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>HumanDetection</source>
        <translation>活体检测</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LiveFaceDetectionSecurityLevel</source>
        <translation>活体检测安全等级</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IdentifyTheDistancebqgFVDCKMh</source>
        <translation>识别距离(米)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmentalModelNUNOGxBXeY</source>
        <translation>环境模式</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ContinuousRecognitioYRbDmvjV</source>
        <translation>连续识别间隔(秒)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>PitchAngle</source>
        <translation>俯仰角</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LeftAndRightHorizontbBvdmPXW</source>
        <translation>左右偏航角</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Face11MatchingThreshold</source>
        <translation>人脸1:1比对阈值</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Face1NMatchingThreshold</source>
        <translation>人脸1:N比对阈值</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmentalProtectionMode</source>
        <translation>环保模式</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmencCajxwCI</source>
        <translation>环保模式1:1阈值</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmenGbkzthel</source>
        <translation>环保模式1:N阈值</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IntercomConfiguratioFnusaDX</source>
        <translation>对讲配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>NumberOfTheConfiguration</source>
        <translation>编号配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ProjectNo</source>
        <translation>期号</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>BuildingNoL14XHCDI</source>
        <translation>楼号</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>BuildingNo</source>
        <translation>单元号</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LayerNo</source>
        <translation>层号</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>CodeIndex</source>
        <translation>编号</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AssociatedNetworkConfiguration</source>
        <translation>关联网络配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SIPServerIP</source>
        <translation>SIP服务器地址</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>HypervisorIPAddress</source>
        <translation>管理中心地址</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AccordingTlkDgfrHv</source>
        <translation>图像配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>WDR</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>FillLightMode</source>
        <translation>补光灯模式</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AcsParamConfig</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="30" />
        <source>DeviceParametersSettings</source>
        <translation>设备参数配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="51" />
        <source>NormalMode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="52" />
        <source>TheDepthOfThePattern</source>
        <translation>深度模式</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="58" />
        <source>AlwaysOpen</source>
        <translation>常开</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="58" />
        <source>AlwaysClose</source>
        <translation>常闭</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="63" />
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="226" />
        <source>PasswordLengthIs%1-%2</source>
        <translation>密码长度为%1-%2位</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>Common</source>
        <translation>普通</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>Highest</source>
        <translation>最高</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="76" />
        <source>Mode1</source>
        <translation>室内</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="76" />
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>DoorStation</source>
        <translation>门口机</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>OuterDoorStation</source>
        <translation>围墙机</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>TheDoorbellMachine</source>
        <translation>门铃</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>MasterStation</source>
        <translation>管理机</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>Access</source>
        <translation>门禁设备</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>DoorStationVSerie</source>
        <translation>别墅门口机</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="90" />
        <source>Doorphone</source>
        <translation>确认机</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="106" />
        <source>OpenCUMN5SS7</source>
        <translation>开启</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="106" />
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="109" />
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="109" />
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="300" />
        <source>NumberRange%1-%2</source>
        <translation>请输入%1到%2之间的整数。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::InterComParamDialog</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="36" />
        <source>DeviceParametersSettings</source>
        <translation>设备参数配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="63" />
        <source>PSystem</source>
        <translation>P制(50Hz)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="63" />
        <source>NSystem</source>
        <translation>N制(60Hz)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="64" />
        <source>OpenCUMN5SS7</source>
        <translation>开启</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="64" />
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="70" />
        <source>Timing</source>
        <translation>定时</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="70" />
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="87" />
        <source>Mode1</source>
        <translation>室内</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="87" />
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="256" />
        <source>NumberRange%1-%2</source>
        <translation>请输入%1到%2之间的整数。</translation>
    </message>
</context>
<context>
    <name>InterComParamConfigUI</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>SetVideoParaByExcelWidget</source>
        <translation>对讲参数</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ThePlatformAccess</source>
        <translation>平台接入</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>PlatformAccess</source>
        <translation>平台接入方式</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>TurnOn</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ServerAddress</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>RegistrationStatus</source>
        <translation>注册状态</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>VerificationCode/EncryptionKey</source>
        <translation>验证码/加密密钥</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>AccordingToTheConfiguration</source>
        <translation>显示配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>StandardLB0QHP61</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>WDR</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>WideDynamicGrade</source>
        <translation>宽动态等级</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>RestoreDefault</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FillLightMode</source>
        <translation>补光灯模式</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>BrightnessOfSupplemeEUGqtKyJ</source>
        <translation>白天补光亮度</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>NightFillLightBrightIhRIJyzM</source>
        <translation>夜间补光亮度</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>StartTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EndTime</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>MotionDetection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>TheSensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>AccessControlAndLadderControl</source>
        <translation>门禁与梯控</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>DoorName</source>
        <translation>门名称</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>OpenTime</source>
        <translation>开门时长(秒)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>CardEncryptionParameLMePtNSB</source>
        <translation>卡片加密参数</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>IntelligentConfiguration</source>
        <translation>智能配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceParameterConfiguration</source>
        <translation>人脸参数配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnableInVivoDetection</source>
        <translation>启用活体检测</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>LiveDetectionLevel</source>
        <translation>活体检测等级</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ApplicationMode</source>
        <translation>应用模式</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Face1NMatchingThreshold</source>
        <translation>人脸1:N比对阈值</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionTimeoutValue</source>
        <translation>人脸识别超时(秒)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionInterval</source>
        <translation>人脸识别间隔(秒)</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionEyeSpKRgJFiOS</source>
        <translation>人脸识别瞳距</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmentalProtectionMode</source>
        <translation>环保模式</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmentalModeSwitchingThreshold</source>
        <translation>环保模式切换阈值</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmenGbkzthel</source>
        <translation>环保模式1:N阈值</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FingerprintParameterFCqAcDrl</source>
        <translation>指纹参数配置</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FingerprintModuleSensitivity</source>
        <translation>指纹模块灵敏度</translation>
    </message>
</context>

<context>
    <name>kalui::ChaseImageDialog</name>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
</TS>