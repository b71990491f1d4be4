<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CorvexPlugin::CorvexToolBar</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.cpp" line="+35"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check upgrade</source>
        <translation>检测升级</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade report</source>
        <translation>升级报告</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Corvex</source>
        <translation>参数复制</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device Check</source>
        <translation>设备巡检</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export CSV</source>
        <translation>导出CSV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add IPC</source>
        <translation>添加IPC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ExportCsvWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/ExportCsvWidget/ExportCsvWidget.cpp" line="+104"/>
        <source>Please input file name.</source>
        <translation>请输入文件名。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input file path.</source>
        <translation>请输入文件路径。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file path is incorrect.</source>
        <translation>文件路径不正确。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::GeneralParaMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/GeneralParaMenu.cpp" line="+17"/>
        <source>OSD Alignment</source>
        <translation>OSD对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>video param</source>
        <translation>视频参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>traffic Plate List</source>
        <translation>车牌名单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OSD Input</source>
        <translation>OSD导入</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::MoreMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/MoreMenu.cpp" line="+62"/>
        <source>General Parameter Config</source>
        <translation>通用参数配置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network Protocal Config</source>
        <translation>网络协议配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DeviceParametersSettings</source>
        <translation>设备参数配置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>APPIssuedPYECIeQYMO</source>
        <translation>应用下发</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>This Functio just for Indoor</source>
        <translation>此功能仅适用于对讲设备。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SelectSameDevice</source>
        <translation>请只勾选门禁设备或只勾选对讲设备。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::NetworkProtocalMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/NetworkProtocalMenu.cpp" line="+17"/>
        <source>Upnp</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CGI</source>
        <translation>CGI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>onvif</source>
        <translation>ONVIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORDAL Config</source>
        <translation>ORDAL配置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GB28181 Config</source>
        <translation>GB28181配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parlo</source>
        <translation>Parlo平台接入</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OSDAlignMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/OSDAlignMenu.cpp" line="+17"/>
        <source>Left Align</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right Align</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GB Align</source>
        <translation>国标对齐</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OnOffMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/OnOffMenu.cpp" line="+15"/>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SheduleStateBar</name>
    <message>
        <location filename="../ui/MainWidget/SheduleStateBar/SheduleStateBar.cpp" line="+53"/>
        <location line="+107"/>
        <source>Issued progress</source>
        <translation>下发进度</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Issueding</source>
        <translation>下发中</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+52"/>
        <location line="+2"/>
        <location line="+53"/>
        <source>Upgrade progress</source>
        <translation>升级进度</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+52"/>
        <source>Upgrading</source>
        <translation>升级中</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upgrade start time is %1.</source>
        <translation>升级开始时间为 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Continue upgrading</source>
        <translation>继续升级</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stop upgrading</source>
        <translation>停止升级</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Issued finish</source>
        <translation>下发完成</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade finish</source>
        <translation>升级完成</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fast Config</source>
        <translation>快速配置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Config finish</source>
        <translation>配置完成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configing</source>
        <translation>配置中</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Are you sure to cancel upgrade?</source>
        <translation>确定要取消升级吗？</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SystemConfigMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/SystemConfigMenu.cpp" line="+23"/>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retore</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wiper</source>
        <translation>雨刷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timing</source>
        <translation>校时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bin File Config</source>
        <translation>配置文件导入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download Cert</source>
        <translation>下载证书</translation>
    </message>
</context>
<context>
    <name>CorvexToolBar</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.ui" line="+9"/>
        <source>CorvexToolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Total number:0</source>
        <translation>总数：0</translation>
    </message>
</context>
<context>
    <name>ExportCsvWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/ExportCsvWidget/ExportCsvWidget.ui" line="+6"/>
        <source>ExportCsvWidget</source>
        <translation>导出CSV</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>File path</source>
        <translation>文件路径</translation>
    </message>
</context>
<context>
    <name>OSDAlignMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/OSDAlignMenu.ui" line="+6"/>
        <source>OSDAlignMenu</source>
        <translation>OSD对齐菜单</translation>
    </message>
</context>
<context>
    <name>OnOffMenu</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/ToolBar/OnOffMenu.ui" line="+6"/>
        <source>OnOffMenu</source>
        <translation>开关菜单</translation>
    </message>
</context>
<context>
    <name>SheduleStateBar</name>
    <message>
        <location filename="../ui/MainWidget/SheduleStateBar/SheduleStateBar.ui" line="+8"/>
        <source>SheduleStateBar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>total count:</source>
        <translation>总数：</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Success:</source>
        <translation>成功：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failure:</source>
        <translation>失败：</translation>
    </message>
</context>
</TS>
