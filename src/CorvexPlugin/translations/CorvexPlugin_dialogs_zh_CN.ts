<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AcsParamConfigUI</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="+14"/>
        <source>AcsParamConfigUI</source>
        <translation>门禁参数</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>DeviceSettings</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>DeviceInformation</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>VoicePrompt</source>
        <translation>语音提示</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <location line="-1540"/>
        <source>UploadLinkageCapturePicture</source>
        <translation>上传联动抓图</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>SaveScreenshotImage</source>
        <translation>保存抓拍图片</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>FaceRecognitionPattern</source>
        <translation>人脸识别模式</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>NFCEnabled</source>
        <translation>NFC卡使能</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>M1CardCanMake</source>
        <translation>M1卡使能</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>EMCardCanMake</source>
        <translation>EM卡使能</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>DoorInformation</source>
        <translation>门信息</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>MagneticDoor</source>
        <translation>门磁</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ExitButtonType</source>
        <translation>开门按钮类型</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>DoorLockedTime</source>
        <translation>开门持续时间(秒)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TheDoorOpenOvertimeAlarm</source>
        <translation>开门超时报警(秒)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>SuperPassword</source>
        <translation>超级密码</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>M1CardEncryptionVerification</source>
        <translation>M1卡加密验证</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OpenSectorEncryptionVerifucation</source>
        <translation>开启扇区加密验证</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Sector</source>
        <translation>扇区</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>IntelligentConfiguration</source>
        <translation>智能配置</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>HumanDetection</source>
        <translation>活体检测</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LiveFaceDetectionSecurityLevel</source>
        <translation>活体检测安全等级</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>IdentifyTheDistancebqgFVDCKMh</source>
        <translation>识别距离(米)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EnvironmentalModelNUNOGxBXeY</source>
        <translation>环境模式</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ContinuousRecognitioYRbDmvjV</source>
        <translation>连续识别间隔(秒)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PitchAngle</source>
        <translation>俯仰角</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>LeftAndRightHorizontbBvdmPXW</source>
        <translation>左右偏航角</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Face11MatchingThreshold</source>
        <translation>人脸1:1比对阈值</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Face1NMatchingThreshold</source>
        <translation>人脸1:N比对阈值</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EnvironmentalProtectionMode</source>
        <translation>环保模式</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EnvironmencCajxwCI</source>
        <translation>环保模式1:1阈值</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EnvironmenGbkzthel</source>
        <translation>环保模式1:N阈值</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>IntercomConfiguratioFnusaDX</source>
        <translation>对讲配置</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>NumberOfTheConfiguration</source>
        <translation>编号配置</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+244"/>
        <source>DeviceType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="-211"/>
        <source>ProjectNo</source>
        <translation>期号</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>BuildingNoL14XHCDI</source>
        <translation>楼号</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>BuildingNo</source>
        <translation>单元号</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LayerNo</source>
        <translation>层号</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>CodeIndex</source>
        <translation>编号</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>AssociatedNetworkConfiguration</source>
        <translation>关联网络配置</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>SIPServerIP</source>
        <translation>SIP服务器地址</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>HypervisorIPAddress</source>
        <translation>管理中心地址</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>AccordingTlkDgfrHv</source>
        <translation>图像配置</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>WDR</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>FillLightMode</source>
        <translation>补光灯模式</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Brightness</source>
        <translation>亮度</translation>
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
        <translation>添加方式</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>IP Segment</source>
        <translation>IP段</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port Segment</source>
        <translation>端口段</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Batch Import</source>
        <translation>批量导入</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Import from Excel</source>
        <translation>从Excel导入</translation>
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
        <translation>添加方式</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>IP Segment</source>
        <translation>IP段</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port Segment</source>
        <translation>端口段</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Batch Import</source>
        <translation>批量导入</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>DeviceList</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>QuarnList</source>
        <translation>在线设备列表</translation>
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
        <translation>标题</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>刷新</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>NULL</source>
        <translation>空</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Succeed Device:</source>
        <translation>成功设备：</translation>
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
        <translation>失败设备：</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TextLabel</source>
        <translation>文本</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AcsParamConfig</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="+28"/>
        <source>DeviceParametersSettings</source>
        <translation>设备参数配置</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>NormalMode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TheDepthOfThePattern</source>
        <translation>深度模式</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AlwaysOpen</source>
        <translation>常开</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AlwaysClose</source>
        <translation>常闭</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+167"/>
        <source>PasswordLengthIs%1-%2</source>
        <translation>密码长度为%1-%2位</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Common</source>
        <translation>普通</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Highest</source>
        <translation>最高</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>Mode1</source>
        <translation>室内</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>DoorStation</source>
        <translation>门口机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OuterDoorStation</source>
        <translation>围墙机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TheDoorbellMachine</source>
        <translation>门铃</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MasterStation</source>
        <translation>管理机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access</source>
        <translation>门禁设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DoorStationVSerie</source>
        <translation>别墅门口机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doorphone</source>
        <translation>确认机</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>OpenCUMN5SS7</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+193"/>
        <source>NumberRange%1-%2</source>
        <translation>请输入%1到%2之间的整数。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AddDeviceDialog</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.cpp" line="+19"/>
        <source>Add to Device List</source>
        <translation>添加到设备列表</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AddIpcDialog</name>
    <message>
        <location filename="../ui/BaseWidget/AddIpcDialog/AddIpcDialog.cpp" line="+31"/>
        <source>Add IPC</source>
        <translation>添加IPC</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CSVController</name>
    <message>
        <location filename="../Public/Csv/CSVController.cpp" line="+132"/>
        <location line="+39"/>
        <location line="+11"/>
        <source>Open the file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>The file holds a NUL byte; it is not a device list.</source>
        <translation>文件含有空字节，不是设备列表。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the file failed: %1</source>
        <translation>读取文件失败：%1</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+18"/>
        <source>Read the file failed.</source>
        <translation>读取文件失败。</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>A line of the file is too long; it is not a device list.</source>
        <translation>文件中有一行过长，不是设备列表。</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>A quoted field of the file is not closed.</source>
        <translation>文件中有引号字段未闭合。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The file is not a regular file.</source>
        <translation>该文件不是普通文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large; it is not a device list.</source>
        <translation>文件过大，不是设备列表。</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+20"/>
        <source>Please select the export file.</source>
        <translation>请选择导出文件。</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+4"/>
        <source>Export file failed.</source>
        <translation>导出文件失败。</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Incorrect file header: the first line must be Ip,Port,Admin,Password.</source>
        <translation>文件表头不正确：第一行必须为 Ip,Port,Admin,Password。</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Please select the import file.</source>
        <translation>请选择导入文件。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ChannelListModel</name>
    <message>
        <location filename="../ui/BaseWidget/ShowChannelDevDialog/ChannelListModel.cpp" line="+31"/>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OffLine</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CsvDeviceWidget</name>
    <message>
        <location filename="PageContextTexts.h" line="+9"/>
        <source>The file path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file path is incorrect.</source>
        <translation>文件路径不正确。</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/CsvDeviceWidget.cpp" line="+47"/>
        <source>Failed to open the file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect file content.</source>
        <translation>文件内容不正确。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Expoet Template</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file name has been used; replace it?</source>
        <translation>文件名已被使用，是否替换？</translation>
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
        <translation>导出失败。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceClassFilterDialog</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.cpp" line="+15"/>
        <source>Device Type Filter</source>
        <translation>设备类型筛选</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceClassFilterModel</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterModel.cpp" line="+28"/>
        <source>DeviceType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceListWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddIpcDialog/DeviceListWidget.cpp" line="+48"/>
        <source>Please select a device at least.</source>
        <translation>请至少选择一个设备。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceTypeFilterDialog</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.cpp" line="+18"/>
        <source>Device Type Filter</source>
        <translation>设备类型筛选</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceTypeFilterModel</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterModel.cpp" line="+25"/>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version Detail</source>
        <translation>版本详情</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceVersionDialog</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionDialog.cpp" line="+28"/>
        <source>View Details</source>
        <translation>查看详情</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceVersionModel</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionModel.cpp" line="+20"/>
        <source>Version Info</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ExcelDeviceWidget</name>
    <message>
        <location filename="PageContextTexts.h" line="+1"/>
        <source>The file path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file path is incorrect.</source>
        <translation>文件路径不正确。</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/ExcelDeviceWidget.cpp" line="+42"/>
        <source>Failed to open the file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed to read excel file.</source>
        <translation>读取Excel文件失败。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Incorrect file content.</source>
        <translation>文件内容不正确。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expoet Template</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file name has been used; replace it?</source>
        <translation>文件名已被使用，是否替换？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ip</source>
        <translation>Ip</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>端口</translation>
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
        <translation>导出失败。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::FilterPanel</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceClassFilterDialog/FilterPanel.cpp" line="+22"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::IPSegmentWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.cpp" line="+26"/>
        <location line="+35"/>
        <source>Device port ranges [2000~65535].</source>
        <translation>设备端口范围为[2000~65535]。</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <source>The IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+4"/>
        <source>The IP address is invalid.</source>
        <translation>IP地址无效。</translation>
    </message>
    <message>
        <location filename="PageContextTexts.h" line="+1"/>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.cpp" line="+20"/>
        <source>The first 2 decimal numbers of the two IP addresses should be the same.</source>
        <translation>两个IP地址的前两段应相同。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The end IP address cannot be smaller than the start IP address.</source>
        <translation>结束IP地址不能小于起始IP地址。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ImportClientWidget</name>
    <message>
        <location filename="PageContextTexts.h" line="+1"/>
        <source>The file path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/ImportClientWidget.cpp" line="+58"/>
        <source>Load failed.</source>
        <translation>加载失败。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::InterComParamDialog</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="+28"/>
        <source>DeviceParametersSettings</source>
        <translation>设备参数配置</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>PSystem</source>
        <translation>P制(50Hz)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>NSystem</source>
        <translation>N制(60Hz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenCUMN5SS7</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timing</source>
        <translation>定时</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+19"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+19"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+19"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Mode1</source>
        <translation>室内</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>NumberRange%1-%2</source>
        <translation>请输入%1到%2之间的整数。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::IpcDeviceListModel</name>
    <message>
        <location filename="../ui/BaseWidget/AddIpcDialog/IpcDeviceListModel.cpp" line="+29"/>
        <source>Device Type</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial No</source>
        <translation>序列号</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortSegmentWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/PortSegmentWidget.cpp" line="+47"/>
        <source>Device port ranges [%1~%2].</source>
        <translation>设备端口范围为[%1~%2]。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The IP address is invalid.</source>
        <translation>IP地址无效。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The end port No. cannot be smaller than the start port No.</source>
        <translation>结束端口号不能小于起始端口号。</translation>
    </message>
    <message>
        <location filename="PageContextTexts.h" line="+1"/>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PreviewDialog</name>
    <message>
        <location filename="../ui/BaseWidget/PreviewDialog/PreviewDialog.cpp" line="+33"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnListWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddIpcDialog/QuarnListWidget.cpp" line="+63"/>
        <source>Please select a device at least.</source>
        <translation>请至少选择一个设备。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ShowChannelDevDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ShowChannelDevDialog/ShowChannelDevDialog.cpp" line="+37"/>
        <source>Device Channel</source>
        <translation>设备通道</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SingleIPWidget</name>
    <message>
        <location filename="../ui/BaseWidget/AddDeviceDialog/SingleIPWidget.cpp" line="+24"/>
        <location line="+29"/>
        <source>Device port ranges [2000~65535].</source>
        <translation>设备端口范围为[2000~65535]。</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The IP address is invalid.</source>
        <translation>IP地址无效。</translation>
    </message>
    <message>
        <location filename="PageContextTexts.h" line="+1"/>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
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
        <translation>离线添加</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Export Template</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Import File</source>
        <translation>导入文件</translation>
    </message>
</context>
<context>
    <name>DeviceClassFilterDialog</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.ui" line="+36"/>
        <source>Reset</source>
        <translation>重置</translation>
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
        <translation>设备列表</translation>
    </message>
</context>
<context>
    <name>DeviceTypeFilterDialog</name>
    <message>
        <location filename="../ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.ui" line="+36"/>
        <source>Reset</source>
        <translation>重置</translation>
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
        <translation>导出模板</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Import File</source>
        <translation>导入文件</translation>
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
        <translation>离线添加</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Start IP Address:</source>
        <translation>起始IP地址：</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>End IP Address:</source>
        <translation>结束IP地址：</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Password:</source>
        <translation>密码：</translation>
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
        <translation>离线添加</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Database path:</source>
        <translation>数据库路径：</translation>
    </message>
</context>
<context>
    <name>InterComParamConfigUI</name>
    <message>
        <location filename="../ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="+14"/>
        <source>SetVideoParaByExcelWidget</source>
        <translation>对讲参数</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>ThePlatformAccess</source>
        <translation>平台接入</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>PlatformAccess</source>
        <translation>平台接入方式</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>TurnOn</source>
        <translation>启用</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <location line="-1364"/>
        <source>ServerAddress</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>RegistrationStatus</source>
        <translation>注册状态</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>VerificationCode/EncryptionKey</source>
        <translation>验证码/加密密钥</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>AccordingToTheConfiguration</source>
        <translation>显示配置</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>StandardLB0QHP61</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>WDR</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>WideDynamicGrade</source>
        <translation>宽动态等级</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>RestoreDefault</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>FillLightMode</source>
        <translation>补光灯模式</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>BrightnessOfSupplemeEUGqtKyJ</source>
        <translation>白天补光亮度</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>NightFillLightBrightIhRIJyzM</source>
        <translation>夜间补光亮度</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>StartTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EndTime</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+30"/>
        <source>MotionDetection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>TheSensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>AccessControlAndLadderControl</source>
        <translation>门禁与梯控</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>DoorName</source>
        <translation>门名称</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>OpenTime</source>
        <translation>开门时长(秒)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>CardEncryptionParameLMePtNSB</source>
        <translation>卡片加密参数</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>IntelligentConfiguration</source>
        <translation>智能配置</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>FaceParameterConfiguration</source>
        <translation>人脸参数配置</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>EnableInVivoDetection</source>
        <translation>启用活体检测</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>LiveDetectionLevel</source>
        <translation>活体检测等级</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ApplicationMode</source>
        <translation>应用模式</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Face1NMatchingThreshold</source>
        <translation>人脸1:N比对阈值</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>FaceRecognitionTimeoutValue</source>
        <translation>人脸识别超时(秒)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>FaceRecognitionInterval</source>
        <translation>人脸识别间隔(秒)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>FaceRecognitionEyeSpKRgJFiOS</source>
        <translation>人脸识别瞳距</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>EnvironmentalProtectionMode</source>
        <translation>环保模式</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>EnvironmentalModeSwitchingThreshold</source>
        <translation>环保模式切换阈值</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>EnvironmenGbkzthel</source>
        <translation>环保模式1:N阈值</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>FingerprintParameterFCqAcDrl</source>
        <translation>指纹参数配置</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>FingerprintModuleSensitivity</source>
        <translation>指纹模块灵敏度</translation>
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
        <translation>离线添加</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Start Port:</source>
        <translation>起始端口：</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>End Port:</source>
        <translation>结束端口：</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Password:</source>
        <translation>密码：</translation>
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
        <translation>选择通道：</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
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
        <translation>预览失败</translation>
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
        <translation>设备列表</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>password</source>
        <translation>密码</translation>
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
        <translation>设备类型：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device IP:</source>
        <translation>设备 IP：</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Device Channel</source>
        <translation>设备通道</translation>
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
        <translation>离线添加</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Password:</source>
        <translation>密码：</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation type="vanished">加载中...</translation>
    </message>
</context>
</TS>
