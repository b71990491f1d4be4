<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActiveWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/ActiveWidget/ActiveWidget.ui" line="+71"/>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
</context>
<context>
    <name>BinFileConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/BinFileConfigDialog/BinFileConfigDialog.ui" line="+86"/>
        <source>File Path:</source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Secret Key</source>
        <translation>密钥</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Not required.</source>
        <translation>非必填。</translation>
    </message>
</context>
<context>
    <name>CGIDialog</name>
    <message>
        <location filename="../ui/BaseWidget/CGIDialog/CGIDialog.ui" line="+28"/>
        <source>Enable CGI</source>
        <translation>启用CGI</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>CGI Type</source>
        <translation>CGI类型</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>digest</source>
        <translation>digest</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>digest/baisc</source>
        <translation>digest/basic</translation>
    </message>
</context>
<context>
    <name>CGIWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/CGIWidget/CGIWidget.ui" line="+28"/>
        <source>Enable CGI</source>
        <translation>启用CGI</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>CGI Type</source>
        <translation>CGI类型</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>digest</source>
        <translation>digest</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>digest/baisc</source>
        <translation>digest/basic</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::APPDownloadDialog</name>
    <message>
        <location filename="../ui/BaseWidget/APPissued/APPDownload.cpp" line="+22"/>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APPIssuedPYECIeQYMO</source>
        <translation>应用下发</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Failed to open the file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>ImportFileTooLarge</source>
        <translation>文件超过100 MB。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file is not correct.</source>
        <translation>文件内容不正确。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ActiveWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/ActiveWidget/ActiveWidget.cpp" line="+60"/>
        <source>Confirm Verification Code</source>
        <translation>确认验证码</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The password can not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密码长度范围[8-16]，可使用数字、小写字母、大写字母和特殊字符的组合，至少包含其中两种。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The password can not contain username.</source>
        <translation>密码不能包含用户名。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::BinFileConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/BinFileConfigDialog/BinFileConfigDialog.cpp" line="+18"/>
        <source>Bin File Config</source>
        <translation>配置文件导入</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not suggest to config different type or different verison devices.</source>
        <translation>不建议将同一配置文件导入不同型号或不同版本的设备。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CGIDialog</name>
    <message>
        <location filename="../ui/BaseWidget/CGIDialog/CGIDialog.cpp" line="+18"/>
        <source>CGI Config</source>
        <translation>CGI配置</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CgiChoice</name>
    <message>
        <location filename="../ui/Common/CgiChoice.cpp" line="+61"/>
        <source>Please select cgi type.</source>
        <translation>请选择CGI类型。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::GB28181ConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/GB28181ConfigDialog/GB28181ConfigDialog.cpp" line="+11"/>
        <source>GB28181 Config</source>
        <translation>GB28181配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GB28181 Parameters Configuration</source>
        <translation>GB28181参数配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ip,Port,user name,password,Enable BG28181?(Yes:No),Local SIP Port,Trans Protocol(0:UDP 1:TCP),Protocol Version(0:GB/T28181-2011 1:GB/T28181-2015 2:GB/T28181-2016),SIP Server ID,SIP Server Domain,SIP Server Ip,SIP Server Port,SIP User,SIP User NotificationId,Password,Registration Validity,Heartbeat Time,StreamType(1:mainstram 2:sub stram 3:third stram),Max Heartbeat,Video Channel Encoding ID(Channel Number 1),Video Channel Encoding ID(Channel Number 2)(If there&apos;s only one channel, leave Video Channel ID(Channel Number 2) empty.)</source>
        <translation>IP,端口,用户名,密码,启用GB28181?(是:否),本地SIP端口,传输协议(0:UDP 1:TCP),协议版本(0:GB/T28181-2011 1:GB/T28181-2015 2:GB/T28181-2016),SIP服务器ID,SIP服务器域,SIP服务器IP,SIP服务器端口,SIP用户名,SIP用户认证ID,密码,注册有效期,心跳周期,码流类型(1:主码流 2:子码流 3:第三码流),最大心跳超时次数,视频通道编码ID(通道1),视频通道编码ID(通道2)(只有一个通道时留空)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expoet Template</source>
        <translation>导出模板</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::IpConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/IpConfigDialog/IpConfigDialog.cpp" line="+10"/>
        <source>Network Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network Parameters Configuration</source>
        <translation>网络参数配置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ip,Port,user name,password,New Ip,New Gateway,New Port</source>
        <translation>IP,端口,用户名,密码,新IP,新网关,新端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Template</source>
        <translation>导出模板</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::LogInWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/LogInWidget/LogInWidget.cpp" line="+74"/>
        <source>Please input the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The password can not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OnvifSettingDialog</name>
    <message>
        <location filename="../ui/BaseWidget/OnvifSettingDialog/OnvifSettingDialog.cpp" line="+36"/>
        <source>ONVIF Config</source>
        <translation>ONVIF配置</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Please select user type.</source>
        <translation>请选择用户类型。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The userName can not be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The password can not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密码长度范围[8-16]，可使用数字、小写字母、大写字母和特殊字符的组合，至少包含其中两种。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OrdalDialog</name>
    <message>
        <location filename="../ui/BaseWidget/OrdalDialog/OrdalDialog.cpp" line="+26"/>
        <source>ORDAL Configuration</source>
        <translation>ORDAL配置</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The url data can not be empty.</source>
        <translation>URL不能为空。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The url must be a method and a path under /ORDAL/, for example &quot;GET /ORDAL/System/time&quot;.</source>
        <translation>URL必须由方法和/ORDAL/下的路径组成，例如&quot;GET /ORDAL/System/time&quot;。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The file is not correct.</source>
        <translation>文件内容不正确。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The xml data can not be empty.</source>
        <translation>XML数据不能为空。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OsdConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/OsdConfigDialog/OsdConfigDialog.cpp" line="+10"/>
        <source>OSD Config</source>
        <translation>OSD配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font size input format: 32*32</source>
        <translation>字体大小输入格式：32*32</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ip,Port,user name,password,Config OSD?(Yes:1 No:0),Config channal(-1 means All channal),channel name,line1,line2,line3,line4,line5,line6,line7,line8,font</source>
        <translation>IP,端口,用户名,密码,配置OSD?(是:1 否:0),配置通道(-1表示所有通道),通道名称,第1行,第2行,第3行,第4行,第5行,第6行,第7行,第8行,字体</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expert Template</source>
        <translation>导出模板</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ParloConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ParloConfigDialog/ParloConfigDialog.cpp" line="+10"/>
        <source>Parlo Config</source>
        <translation>Parlo配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parlo ParaMeters Configuration</source>
        <translation>Parlo参数配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ip,Port,user name,password,Enable Parlo?(Yes:No),Server Addr,Server Port,Device ID,Encrypt Key</source>
        <translation>IP,端口,用户名,密码,启用Parlo?(是:否),服务器地址,服务器端口,设备ID,加密密钥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert Template</source>
        <translation>导出模板</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PasswordMeter</name>
    <message>
        <location filename="../ui/Common/PasswordMeter.cpp" line="+22"/>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Strong</source>
        <translation>强</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::RestoreDefaultDialog</name>
    <message>
        <location filename="../ui/SimpleWidget/RestoreDefaultDialog/RestoreDefaultDialog.cpp" line="+18"/>
        <source>Restore Parameter in Batch</source>
        <translation>批量恢复参数</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restore some parameters, not including IP addresses.</source>
        <translation>恢复部分参数，不包括IP地址。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore all parameters, including IP addresses etc.</source>
        <translation>恢复全部参数，包括IP地址等。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SetVideoParaByExcelDialog</name>
    <message>
        <location filename="../ui/BaseWidget/SetVideoParaByExcelDialog/SetVideoParaByExcelDialog.cpp" line="+12"/>
        <source>Video Para Config</source>
        <translation>视频参数配置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Expoet Template</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SetVideoParaByExcelWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/SetVideoParaByExcelWidget/SetVideoParaByExcelWidget.cpp" line="+25"/>
        <source>Expoet Template</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SettingsTemplateFile</name>
    <message>
        <location filename="../Public/Csv/SettingsTemplateFile.cpp" line="+59"/>
        <source>The file path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file path is incorrect.</source>
        <translation>文件路径不正确。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::TemplateCells</name>
    <message>
        <location filename="../Public/Csv/TemplateCells.cpp" line="+23"/>
        <source>Line %1, column %2: %3</source>
        <translation>第%1行第%2列：%3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not a whole number.</source>
        <translation>不是整数。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 lies outside %2 to %3.</source>
        <translation>%1 不在 %2 到 %3 之间。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>write Yes or No.</source>
        <translation>请填写是或否。</translation>
    </message>
    <message>
        <location filename="../Public/Csv/TemplateCells.h" line="+50"/>
        <source>Line %1: %2 cells instead of %3.</source>
        <translation>第%1行：有%2列，应为%3列。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::TemplateFilePart</name>
    <message>
        <location filename="../ui/Common/SettingsTemplate/TemplateFilePart.cpp" line="+115"/>
        <source>Line %1: the line is too long.</source>
        <translation>第 %1 行：该行过长。</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Failed to open the file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>The file is not correct.</source>
        <translation>文件内容不正确。</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n more line(s) refused.</source>
        <translation>
            <numerusform>另有%n行被拒绝。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file name has been used; replace it?</source>
        <translation>文件名已存在，是否替换？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::TrafiicPlateListCfgDialog</name>
    <message>
        <location filename="../ui/BaseWidget/TrafiicPlateListCfgDialog/TrafiicPlateListCfgDialog.cpp" line="+21"/>
        <source>Traffic platelist config</source>
        <translation>车牌名单配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Workbooks (*.xls *.xlsx)</source>
        <translation>工作簿 (*.xls *.xlsx)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Plate List</source>
        <translation>车牌名单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plate Number</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>List Type(0:Allow 1:Block)</source>
        <translation>名单类型(0:允许 1:禁止)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Expert Template</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file name has been used; replace it?</source>
        <translation>文件名已存在，是否替换？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::VideoParaTemplate</name>
    <message>
        <location filename="../ui/Common/SettingsTemplate/VideoParaTemplate.cpp" line="+9"/>
        <source>Please see the explain in sad amnual about OVRIN_GET_COMPRESSCFG_V30</source>
        <translation>请参阅SDK手册中OVRIN_GET_COMPRESSCFG_V30的说明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stream Type,Resolution,Bitrate Type,Pic Quality,Video Frame Rate,Video Bitrate,Video EncType,Smart Codec</source>
        <translation>码流类型,分辨率,码率类型,图像质量,视频帧率,视频码率,视频编码类型,智能编码</translation>
    </message>
</context>
<context>
    <name>LogInWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/LogInWidget/LogInWidget.ui" line="+46"/>
        <source>Login selected device:</source>
        <translation>登录所选设备：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>OnvifSettingDialog</name>
    <message>
        <location filename="../ui/BaseWidget/OnvifSettingDialog/OnvifSettingDialog.ui" line="+34"/>
        <source>Enable ONVIF</source>
        <translation>启用ONVIF</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User Type:</source>
        <translation>用户类型：</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>VideoUser</source>
        <translation>媒体用户</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OperatorUser</source>
        <translation>操作员</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AdminUser</source>
        <translation>管理员</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <location line="+263"/>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
</context>
<context>
    <name>OrdalDialog</name>
    <message>
        <location filename="../ui/BaseWidget/OrdalDialog/OrdalDialog.ui" line="+57"/>
        <source>Input Xml</source>
        <translation>输入XML</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Export Xml</source>
        <translation>导入XML文件</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>XML Block</source>
        <translation>XML内容</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Url</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>RestoreDefaultDialog</name>
    <message>
        <location filename="../ui/SimpleWidget/RestoreDefaultDialog/RestoreDefaultDialog.ui" line="+68"/>
        <source>Select Restore </source>
        <translation>选择恢复方式 </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Simple Restore</source>
        <translation>简单恢复</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Complete Restore</source>
        <translation>完全恢复</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Reboot after restore</source>
        <translation>恢复后重启</translation>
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
    <name>TemplateFilePart</name>
    <message>
        <location filename="../ui/Common/SettingsTemplate/TemplateFilePart.ui" line="+40"/>
        <source>Export template </source>
        <translation>导出模板 </translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Export Template</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>File Path:</source>
        <translation>文件路径：</translation>
    </message>
</context>
<context>
    <name>kalui::ChaseImageDialog</name>
    <message>
        <location filename="../ui/Common/BatchRun.cpp" line="+22"/>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
</TS>
