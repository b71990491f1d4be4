<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CorvexPlugin::FastConfigAterAddDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigAterAddDialog.cpp" line="+53"/>
        <source>Update</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the default parameters</source>
        <translation>恢复默认参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration through ORDAL protocol</source>
        <translation>通过ORDAL协议配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvex of video parameters through Excel</source>
        <translation>通过表格配置视频参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windshield wiper</source>
        <translation>雨刷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ONVIF configuration</source>
        <translation>ONVIF配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CGI configuration</source>
        <translation>CGI配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPnP configuration</source>
        <translation>UPnP配置</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::FastConfigQUARNDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigQUARNDialog.cpp" line="+49"/>
        <source>Device port ranges [2000~65535].</source>
        <translation>设备端口范围[2000~65535]。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please set the start Ip address,then add one</source>
        <translation>请设置起始IP地址，之后依次加一</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Please input IP Address.</source>
        <translation>请输入IP地址。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IP Address not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>设备端口范围为2000到65535。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subnet mask can not be empty.</source>
        <translation>子网掩码不能为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet Mask not correct.</source>
        <translation>子网掩码不正确。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gateway can not be empty.</source>
        <translation>网关不能为空。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway not correct.</source>
        <translation>网关不正确。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>HTTP端口范围为1到65535。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::FastConfigSettingDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.cpp" line="+98"/>
        <location line="+92"/>
        <location line="+11"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>FastConfigAterAddDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigAterAddDialog.ui" line="+28"/>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open UPnP</source>
        <translation>开启UPnP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close UPnP</source>
        <translation>关闭UPnP</translation>
    </message>
</context>
<context>
    <name>FastConfigQUARNDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigQUARNDialog.ui" line="+25"/>
        <source>Set the starting point IP address, the IP address waiting to process is automatically added 1 in turn.</source>
        <translation>设置起始IP地址，待处理设备的IP地址依次自动加1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modify para</source>
        <translation>修改参数</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>StartIp:</source>
        <translation>起始IP：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTTP port number</source>
        <translation>HTTP端口号</translation>
    </message>
</context>
<context>
    <name>FastConfigSettingDialog</name>
    <message>
        <location filename="../ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.ui" line="+15"/>
        <source>Add a list of devices </source>
        <translation>添加设备列表</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Input password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QUARN related configuration </source>
        <translation>网络相关配置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Related configuration after adding the device list</source>
        <translation>添加到设备列表后的相关配置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Follow up configuation</source>
        <translation>后续配置</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>For an inactive device, this password will be used as the password for the device</source>
        <translation>对于未激活设备，此密码将作为设备的密码</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Subsequent configuration is invalid for automatically restarted devices</source>
        <translation>后续配置对自动重启的设备无效</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>delete device</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reboot device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
