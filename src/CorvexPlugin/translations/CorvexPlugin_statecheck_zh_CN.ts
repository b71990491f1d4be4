<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChannelStatusWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelStatusWidget.ui" line="+6"/>
        <source>ChannelStatusWidgt</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ChannelModel</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelModel.cpp" line="+26"/>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Channel No</source>
        <translation>通道号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware Status</source>
        <translation>硬件状态</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BitRate</source>
        <translation>码率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Client Number</source>
        <translation>客户端数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IPC Connection Number</source>
        <translation>IPC连接数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exceed Max. Connection</source>
        <translation>超出最大连接数</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+7"/>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Signal Loss</source>
        <translation>信号丢失</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording</source>
        <translation>正在录像</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No Recording</source>
        <translation>未录像</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CheckTableItems</name>
    <message>
        <location filename="../ui/CorvexFunctions/CheckTableItems.cpp" line="+61"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DetailsWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DetailsWidget.cpp" line="+36"/>
        <source>Device Check</source>
        <translation>设备巡检</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/DeviceCheckWidget.cpp" line="+32"/>
        <source>Device Inspection</source>
        <translation>设备巡检</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+143"/>
        <location line="+168"/>
        <location line="+19"/>
        <location line="+8"/>
        <source>Check</source>
        <translation>检测</translation>
    </message>
    <message>
        <location line="-173"/>
        <location filename="../ui/CorvexFunctions/DeviceCheckWidgetReport.cpp" line="+100"/>
        <source>Export Report</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The check could not be started.</source>
        <translation>无法开始检测。</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+36"/>
        <source>Checking</source>
        <translation>检测中</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+36"/>
        <location line="+14"/>
        <source>Detecting</source>
        <translation>正在检测</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Testing equipment loss rate and packet loss ratio, a total of %1 units selected</source>
        <translation>正在测试设备丢包数和丢包率，共选择 %1 台设备</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop Check</source>
        <translation>停止检测</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Exporting</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 device detection complete</source>
        <translation>%1 台设备检测完成</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Detection complete</source>
        <translation>检测完成</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Check in progress.</source>
        <translation>正在检测中。</translation>
    </message>
    <message>
        <location filename="../ui/CorvexFunctions/DeviceCheckWidgetReport.cpp" line="-76"/>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+9"/>
        <location line="+13"/>
        <location line="+11"/>
        <location line="+12"/>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+9"/>
        <location line="+13"/>
        <location line="+11"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial No</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Resource State</source>
        <translation>资源状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device State</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Disk State</source>
        <translation>硬盘状态</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disk No.</source>
        <translation>硬盘号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Volume</source>
        <translation>容量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Free Space</source>
        <translation>剩余空间</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Channel State</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel No.</source>
        <translation>通道号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bit Rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Client Number</source>
        <translation>客户端数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IPC Number</source>
        <translation>IPC数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exceed Max Number</source>
        <translation>超出最大数</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Network State</source>
        <translation>网络状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lost Package Number</source>
        <translation>丢包数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Package Number</source>
        <translation>总包数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proportion</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export Report Complete</source>
        <translation>报告导出完成</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::HDDModel</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/HDDModel.cpp" line="+22"/>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HDD No.</source>
        <translation>硬盘号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Free Space</source>
        <translation>剩余空间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unformat</source>
        <translation>未格式化</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Other state</source>
        <translation>其他状态</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::NetworkCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/NetworkCheckWidget.cpp" line="+75"/>
        <source>continue time ranges [1~1440].</source>
        <translation>测试时长范围 [1~1440]。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>package size ranges [1~65500].</source>
        <translation>包大小范围 [1~65500]。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PingModel</name>
    <message>
        <location filename="../ui/CorvexFunctions/PingModel.cpp" line="+20"/>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lost packet number</source>
        <translation>丢包数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total packet number</source>
        <translation>总包数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proportion</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>To be detected</source>
        <translation>待检测</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Detection failed</source>
        <translation>检测失败</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/PortCheckWidget.cpp" line="+65"/>
        <source>Port checking is under way.</source>
        <translation>正在进行端口检测。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortConfigWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/PortConfigWidget.cpp" line="+62"/>
        <source>port ranges [1~65535].</source>
        <translation>端口范围 [1~65535]。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortModel</name>
    <message>
        <location filename="../ui/CorvexFunctions/PortModel.cpp" line="+23"/>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port State</source>
        <translation>端口状态</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Not detected</source>
        <translation>未检测</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port in the [ ] indicates the port is abnormal.</source>
        <translation>[ ] 中的端口表示端口异常。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ReportWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/ReportWidget.cpp" line="+54"/>
        <source>The name is invalid</source>
        <translation>名称无效</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The name contains illegal character</source>
        <translation>名称包含非法字符</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ResoureceUsageModel</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ResourceStatusWidget/ResoureceUsageModel.cpp" line="+19"/>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device State</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU Abnormal</source>
        <translation>CPU异常</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hardware error</source>
        <translation>硬件错误</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::StateChectItem</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/StateChectItem.cpp" line="+40"/>
        <source>HDD State</source>
        <translation>硬盘状态</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Resource Use</source>
        <translation>资源使用</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel State</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Normally the number of hard disk</source>
        <translation>正常硬盘数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number is not formatted hard disk</source>
        <translation>未格式化硬盘数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number of hard disk</source>
        <translation>异常硬盘数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State for other hard disk</source>
        <translation>其他状态硬盘数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hardware error on the number of devices</source>
        <translation>硬件错误设备数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CPU exception on the number of devices</source>
        <translation>CPU异常设备数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource use normal equipment</source>
        <translation>资源使用正常设备数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Is the video channel</source>
        <translation>正在录像通道数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No video channel</source>
        <translation>未录像通道数</translation>
    </message>
</context>
<context>
    <name>DetailsWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DetailsWidget.ui" line="+6"/>
        <source>DetailsWidget</source>
        <translation>详情</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>HDD Status</source>
        <translation>硬盘状态</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Resource Usage</source>
        <translation>资源使用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Camera Status</source>
        <translation>通道状态</translation>
    </message>
</context>
<context>
    <name>DeviceCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/DeviceCheckWidget.ui" line="+6"/>
        <source>DeviceCheckWidget</source>
        <translation>设备巡检</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>State Check</source>
        <translation>状态检测</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Network Check</source>
        <translation>网络检测</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Port Check</source>
        <translation>端口检测</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>DiskStatusWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/DiskStatusWidget.ui" line="+6"/>
        <source>DiskStatusWidget</source>
        <translation>硬盘状态</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
</context>
<context>
    <name>NetworkCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/NetworkCheckWidget.ui" line="+6"/>
        <source>NetworkCheckWidget</source>
        <translation>网络检测</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Test conditions</source>
        <translation>测试条件</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Test Period:</source>
        <translation>测试时长：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Miniute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Package Size:</source>
        <translation>包大小：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>B</source>
        <translation>字节</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Test results
</source>
        <translation>测试结果
</translation>
    </message>
</context>
<context>
    <name>PortCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/PortCheckWidget.ui" line="+6"/>
        <source>PortCheckWidget</source>
        <translation>端口检测</translation>
    </message>
</context>
<context>
    <name>PortConfigWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/PortConfigWidget.ui" line="+6"/>
        <source>PortConfigWidget</source>
        <translation>端口配置</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Port1</source>
        <translation>端口1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port2</source>
        <translation>端口2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port3</source>
        <translation>端口3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port4</source>
        <translation>端口4</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/ReportWidget.ui" line="+6"/>
        <source>ReportWidget</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Report Name</source>
        <translation>报告名称</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Report Path</source>
        <translation>报告路径</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>It may take a while to save the report</source>
        <translation>保存报告可能需要一些时间</translation>
    </message>
</context>
<context>
    <name>ResourceStatusWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ResourceStatusWidget/ResourceStatusWidget.ui" line="+6"/>
        <source>ResourceStatusWidget</source>
        <translation>资源使用</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
</context>
<context>
    <name>SimpleWidget</name>
    <message>
        <location filename="../ui/Common/SimpleWidget.ui" line="+6"/>
        <source>SimpleWidget</source>
        <translation>SimpleWidget</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StateCheckWidget</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/StateCheckWidget.ui" line="+6"/>
        <source>StateCheckWidget</source>
        <translation>状态检测</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disk state</source>
        <translation>硬盘状态</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Channel state</source>
        <translation>通道状态</translation>
    </message>
</context>
<context>
    <name>StateChectItem</name>
    <message>
        <location filename="../ui/CorvexFunctions/StateCheckWidget/StateChectItem.ui" line="+6"/>
        <source>StateChectItem</source>
        <translation>检测项</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>details</source>
        <translation>详情</translation>
    </message>
</context>
</TS>
