<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChannelStatusWidget</name>
    <message>
        <source>ChannelStatusWidgt</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ChannelModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Hardware Status</source>
        <translation>硬件状态</translation>
    </message>
    <message>
        <source>BitRate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>客户端数</translation>
    </message>
    <message>
        <source>IPC Connection Number</source>
        <translation>IPC连接数</translation>
    </message>
    <message>
        <source>Exceed Max. Connection</source>
        <translation>超出最大连接数</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Signal Loss</source>
        <translation>信号丢失</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录像</translation>
    </message>
    <message>
        <source>No Recording</source>
        <translation>未录像</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CheckTableItems</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DetailsWidget</name>
    <message>
        <source>Device Check</source>
        <translation>设备巡检</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceCheckWidget</name>
    <message>
        <source>Device Inspection</source>
        <translation>设备巡检</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>The check could not be started.</source>
        <translation>无法开始检测。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>检测中</translation>
    </message>
    <message>
        <source>Detecting</source>
        <translation>正在检测</translation>
    </message>
    <message>
        <source>Testing equipment loss rate and packet loss ratio, a total of %1 units selected</source>
        <translation>正在测试设备丢包数和丢包率，共选择 %1 台设备</translation>
    </message>
    <message>
        <source>Stop Check</source>
        <translation>停止检测</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <source>%1 device detection complete</source>
        <translation>%1 台设备检测完成</translation>
    </message>
    <message>
        <source>Detection complete</source>
        <translation>检测完成</translation>
    </message>
    <message>
        <source>Check in progress.</source>
        <translation>正在检测中。</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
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
    <message>
        <source>Resource State</source>
        <translation>资源状态</translation>
    </message>
    <message>
        <source>Device State</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Disk State</source>
        <translation>硬盘状态</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>硬盘号</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>剩余空间</translation>
    </message>
    <message>
        <source>Channel State</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>客户端数</translation>
    </message>
    <message>
        <source>IPC Number</source>
        <translation>IPC数</translation>
    </message>
    <message>
        <source>Exceed Max Number</source>
        <translation>超出最大数</translation>
    </message>
    <message>
        <source>Network State</source>
        <translation>网络状态</translation>
    </message>
    <message>
        <source>Lost Package Number</source>
        <translation>丢包数</translation>
    </message>
    <message>
        <source>Total Package Number</source>
        <translation>总包数</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Export Report Complete</source>
        <translation>报告导出完成</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::HDDModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>HDD No.</source>
        <translation>硬盘号</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>剩余空间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Unformat</source>
        <translation>未格式化</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Other state</source>
        <translation>其他状态</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::NetworkCheckWidget</name>
    <message>
        <source>continue time ranges [1~1440].</source>
        <translation>测试时长范围 [1~1440]。</translation>
    </message>
    <message>
        <source>package size ranges [1~65500].</source>
        <translation>包大小范围 [1~65500]。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PingModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Lost packet number</source>
        <translation>丢包数</translation>
    </message>
    <message>
        <source>Total packet number</source>
        <translation>总包数</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>To be detected</source>
        <translation>待检测</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>检测失败</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortCheckWidget</name>
    <message>
        <source>Port checking is under way.</source>
        <translation>正在进行端口检测。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortConfigWidget</name>
    <message>
        <source>port ranges [1~65535].</source>
        <translation>端口范围 [1~65535]。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PortModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Port State</source>
        <translation>端口状态</translation>
    </message>
    <message>
        <source>Port Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Not detected</source>
        <translation>未检测</translation>
    </message>
    <message>
        <source>Port in the [ ] indicates the port is abnormal.</source>
        <translation>[ ] 中的端口表示端口异常。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ReportWidget</name>
    <message>
        <source>The name is invalid</source>
        <translation>名称无效</translation>
    </message>
    <message>
        <source>The name contains illegal character</source>
        <translation>名称包含非法字符</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ResoureceUsageModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Device State</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>CPU Abnormal</source>
        <translation>CPU异常</translation>
    </message>
    <message>
        <source>Hardware error</source>
        <translation>硬件错误</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::StateChectItem</name>
    <message>
        <source>HDD State</source>
        <translation>硬盘状态</translation>
    </message>
    <message>
        <source>Resource Use</source>
        <translation>资源使用</translation>
    </message>
    <message>
        <source>Channel State</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <source>Normally the number of hard disk</source>
        <translation>正常硬盘数</translation>
    </message>
    <message>
        <source>Number is not formatted hard disk</source>
        <translation>未格式化硬盘数</translation>
    </message>
    <message>
        <source>The number of hard disk</source>
        <translation>异常硬盘数</translation>
    </message>
    <message>
        <source>State for other hard disk</source>
        <translation>其他状态硬盘数</translation>
    </message>
    <message>
        <source>Hardware error on the number of devices</source>
        <translation>硬件错误设备数</translation>
    </message>
    <message>
        <source>CPU exception on the number of devices</source>
        <translation>CPU异常设备数</translation>
    </message>
    <message>
        <source>Resource use normal equipment</source>
        <translation>资源使用正常设备数</translation>
    </message>
    <message>
        <source>Is the video channel</source>
        <translation>正在录像通道数</translation>
    </message>
    <message>
        <source>No video channel</source>
        <translation>未录像通道数</translation>
    </message>
</context>
<context>
    <name>DetailsWidget</name>
    <message>
        <source>DetailsWidget</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>HDD Status</source>
        <translation>硬盘状态</translation>
    </message>
    <message>
        <source>Resource Usage</source>
        <translation>资源使用</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>通道状态</translation>
    </message>
</context>
<context>
    <name>DeviceCheckWidget</name>
    <message>
        <source>DeviceCheckWidget</source>
        <translation>设备巡检</translation>
    </message>
    <message>
        <source>State Check</source>
        <translation>状态检测</translation>
    </message>
    <message>
        <source>Network Check</source>
        <translation>网络检测</translation>
    </message>
    <message>
        <source>Port Check</source>
        <translation>端口检测</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>DiskStatusWidget</name>
    <message>
        <source>DiskStatusWidget</source>
        <translation>硬盘状态</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
</context>
<context>
    <name>NetworkCheckWidget</name>
    <message>
        <source>NetworkCheckWidget</source>
        <translation>网络检测</translation>
    </message>
    <message>
        <source>Test conditions</source>
        <translation>测试条件</translation>
    </message>
    <message>
        <source>Test Period:</source>
        <translation>测试时长：</translation>
    </message>
    <message>
        <source>Miniute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Package Size:</source>
        <translation>包大小：</translation>
    </message>
    <message>
        <source>B</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Test results
</source>
        <translation>测试结果
</translation>
    </message>
</context>
<context>
    <name>PortCheckWidget</name>
    <message>
        <source>PortCheckWidget</source>
        <translation>端口检测</translation>
    </message>
</context>
<context>
    <name>PortConfigWidget</name>
    <message>
        <source>PortConfigWidget</source>
        <translation>端口配置</translation>
    </message>
    <message>
        <source>Port1</source>
        <translation>端口1</translation>
    </message>
    <message>
        <source>Port2</source>
        <translation>端口2</translation>
    </message>
    <message>
        <source>Port3</source>
        <translation>端口3</translation>
    </message>
    <message>
        <source>Port4</source>
        <translation>端口4</translation>
    </message>
</context>
<context>
    <name>ReportWidget</name>
    <message>
        <source>ReportWidget</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>报告名称</translation>
    </message>
    <message>
        <source>Report Path</source>
        <translation>报告路径</translation>
    </message>
    <message>
        <source>It may take a while to save the report</source>
        <translation>保存报告可能需要一些时间</translation>
    </message>
</context>
<context>
    <name>ResourceStatusWidget</name>
    <message>
        <source>ResourceStatusWidget</source>
        <translation>资源使用</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
</context>
<context>
    <name>SimpleWidget</name>
    <message>
        <source>SimpleWidget</source>
        <translation>SimpleWidget</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StateCheckWidget</name>
    <message>
        <source>StateCheckWidget</source>
        <translation>状态检测</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Disk state</source>
        <translation>硬盘状态</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Channel state</source>
        <translation>通道状态</translation>
    </message>
</context>
<context>
    <name>StateChectItem</name>
    <message>
        <source>StateChectItem</source>
        <translation>检测项</translation>
    </message>
    <message>
        <source>details</source>
        <translation>详情</translation>
    </message>
</context>
</TS>