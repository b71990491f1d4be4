<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ActiveWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/ActiveWidget/ActiveWidget.ui" line="+71"/>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>The password you typed do not match.</source>
        <translation>The passwords you typed do not match.</translation>
    </message>
</context>
<context>
    <name>BinFileConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/BinFileConfigDialog/BinFileConfigDialog.ui" line="+86"/>
        <source>File Path:</source>
        <translation>File Path:</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Secret Key</source>
        <translation>Secret Key</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Not required.</source>
        <translation>Not required.</translation>
    </message>
</context>
<context>
    <name>CGIDialog</name>
    <message>
        <location filename="../ui/BaseWidget/CGIDialog/CGIDialog.ui" line="+28"/>
        <source>Enable CGI</source>
        <translation>Enable CGI</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>CGI Type</source>
        <translation>CGI Type</translation>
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
        <translation>Enable CGI</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>CGI Type</source>
        <translation>CGI Type</translation>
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
        <translation>File Path</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APPIssuedPYECIeQYMO</source>
        <translation>App Download</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Failed to open the file.</source>
        <translation>Failed to open the file.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>ImportFileTooLarge</source>
        <translation>The file is larger than 100 MB.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file is not correct.</source>
        <translation>The file is not correct.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ActiveWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/ActiveWidget/ActiveWidget.cpp" line="+60"/>
        <source>Confirm Verification Code</source>
        <translation>Confirm Verification Code</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The password can not be empty.</source>
        <translation>The password can not be empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password you typed do not match.</source>
        <translation>The passwords you typed do not match.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The password can not contain username.</source>
        <translation>The password can not contain username.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::BinFileConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/BinFileConfigDialog/BinFileConfigDialog.cpp" line="+18"/>
        <source>Bin File Config</source>
        <translation>Bin File Config</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not suggest to config different type or different verison devices.</source>
        <translation>Do not import one configuration file into devices of different types or versions.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CGIDialog</name>
    <message>
        <location filename="../ui/BaseWidget/CGIDialog/CGIDialog.cpp" line="+18"/>
        <source>CGI Config</source>
        <translation>CGI Config</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CgiChoice</name>
    <message>
        <location filename="../ui/Common/CgiChoice.cpp" line="+61"/>
        <source>Please select cgi type.</source>
        <translation>Please select cgi type.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::GB28181ConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/GB28181ConfigDialog/GB28181ConfigDialog.cpp" line="+11"/>
        <source>GB28181 Config</source>
        <translation>GB28181 Config</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GB28181 Parameters Configuration</source>
        <translation>GB28181 Parameters Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ip,Port,user name,password,Enable BG28181?(Yes:No),Local SIP Port,Trans Protocol(0:UDP 1:TCP),Protocol Version(0:GB/T28181-2011 1:GB/T28181-2015 2:GB/T28181-2016),SIP Server ID,SIP Server Domain,SIP Server Ip,SIP Server Port,SIP User,SIP User NotificationId,Password,Registration Validity,Heartbeat Time,StreamType(1:mainstram 2:sub stram 3:third stram),Max Heartbeat,Video Channel Encoding ID(Channel Number 1),Video Channel Encoding ID(Channel Number 2)(If there&apos;s only one channel, leave Video Channel ID(Channel Number 2) empty.)</source>
        <translation>Ip,Port,user name,password,Enable BG28181?(Yes:No),Local SIP Port,Trans Protocol(0:UDP 1:TCP),Protocol Version(0:GB/T28181-2011 1:GB/T28181-2015 2:GB/T28181-2016),SIP Server ID,SIP Server Domain,SIP Server Ip,SIP Server Port,SIP User,SIP User NotificationId,Password,Registration Validity,Heartbeat Time,StreamType(1:mainstram 2:sub stram 3:third stram),Max Heartbeat,Video Channel Encoding ID(Channel Number 1),Video Channel Encoding ID(Channel Number 2)(If there&apos;s only one channel, leave Video Channel ID(Channel Number 2) empty.)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Expoet Template</source>
        <translation>Export Template</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::IpConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/IpConfigDialog/IpConfigDialog.cpp" line="+10"/>
        <source>Network Config</source>
        <translation>Network Config</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network Parameters Configuration</source>
        <translation>Network Parameters Configuration</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ip,Port,user name,password,New Ip,New Gateway,New Port</source>
        <translation>Ip,Port,user name,password,New Ip,New Gateway,New Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Template</source>
        <translation>Export Template</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::LogInWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/LogInWidget/LogInWidget.cpp" line="+74"/>
        <source>Please input the username.</source>
        <translation>Please input the username.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The password can not be empty.</source>
        <translation>The password can not be empty.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OnvifSettingDialog</name>
    <message>
        <location filename="../ui/BaseWidget/OnvifSettingDialog/OnvifSettingDialog.cpp" line="+36"/>
        <source>ONVIF Config</source>
        <translation>ONVIF Config</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Please select user type.</source>
        <translation>Please select user type.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The userName can not be empty.</source>
        <translation>The userName can not be empty.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The password can not be empty.</source>
        <translation>The password can not be empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password you typed do not match.</source>
        <translation>The passwords you typed do not match.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OrdalDialog</name>
    <message>
        <location filename="../ui/BaseWidget/OrdalDialog/OrdalDialog.cpp" line="+26"/>
        <source>ORDAL Configuration</source>
        <translation>ORDAL Configuration</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The url data can not be empty.</source>
        <translation>The url data can not be empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The url must be a method and a path under /ORDAL/, for example &quot;GET /ORDAL/System/time&quot;.</source>
        <translation>The url must be a method and a path under /ORDAL/, for example &quot;GET /ORDAL/System/time&quot;.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The file is not correct.</source>
        <translation>The file is not correct.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The xml data can not be empty.</source>
        <translation>The xml data can not be empty.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::OsdConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/OsdConfigDialog/OsdConfigDialog.cpp" line="+10"/>
        <source>OSD Config</source>
        <translation>OSD Config</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font size input format: 32*32</source>
        <translation>Font size input format: 32*32</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ip,Port,user name,password,Config OSD?(Yes:1 No:0),Config channal(-1 means All channal),channel name,line1,line2,line3,line4,line5,line6,line7,line8,font</source>
        <translation>Ip,Port,user name,password,Config OSD?(Yes:1 No:0),Config channal(-1 means All channal),channel name,line1,line2,line3,line4,line5,line6,line7,line8,font</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expert Template</source>
        <translation>Export Template</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ParloConfigDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ParloConfigDialog/ParloConfigDialog.cpp" line="+10"/>
        <source>Parlo Config</source>
        <translation>Parlo Config</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parlo ParaMeters Configuration</source>
        <translation>Parlo Parameters Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ip,Port,user name,password,Enable Parlo?(Yes:No),Server Addr,Server Port,Device ID,Encrypt Key</source>
        <translation>Ip,Port,user name,password,Enable Parlo?(Yes:No),Server Addr,Server Port,Device ID,Encrypt Key</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert Template</source>
        <translation>Export Template</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::PasswordMeter</name>
    <message>
        <location filename="../ui/Common/PasswordMeter.cpp" line="+22"/>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::RestoreDefaultDialog</name>
    <message>
        <location filename="../ui/SimpleWidget/RestoreDefaultDialog/RestoreDefaultDialog.cpp" line="+18"/>
        <source>Restore Parameter in Batch</source>
        <translation>Restore Parameter in Batch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restore some parameters, not including IP addresses.</source>
        <translation>Restore some parameters, not including IP addresses.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore all parameters, including IP addresses etc.</source>
        <translation>Restore all parameters, including IP addresses etc.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SetVideoParaByExcelDialog</name>
    <message>
        <location filename="../ui/BaseWidget/SetVideoParaByExcelDialog/SetVideoParaByExcelDialog.cpp" line="+12"/>
        <source>Video Para Config</source>
        <translation>Video Para Config</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Expoet Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File Path</source>
        <translation>File Path</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SetVideoParaByExcelWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/SetVideoParaByExcelWidget/SetVideoParaByExcelWidget.cpp" line="+25"/>
        <source>Expoet Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File Path</source>
        <translation>File Path</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SettingsTemplateFile</name>
    <message>
        <location filename="../Public/Csv/SettingsTemplateFile.cpp" line="+59"/>
        <source>The file path cannot be empty.</source>
        <translation>The file path cannot be empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file path is incorrect.</source>
        <translation>The file path is incorrect.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::TemplateCells</name>
    <message>
        <location filename="../Public/Csv/TemplateCells.cpp" line="+23"/>
        <source>Line %1, column %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not a whole number.</source>
        <translation>not a whole number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 lies outside %2 to %3.</source>
        <translation>%1 lies outside %2 to %3.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>write Yes or No.</source>
        <translation>write Yes or No.</translation>
    </message>
    <message>
        <location filename="../Public/Csv/TemplateCells.h" line="+50"/>
        <source>Line %1: %2 cells instead of %3.</source>
        <translation>Line %1: %2 cells instead of %3.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::TemplateFilePart</name>
    <message>
        <location filename="../ui/Common/SettingsTemplate/TemplateFilePart.cpp" line="+115"/>
        <source>Line %1: the line is too long.</source>
        <translation>Line %1: the line is too long.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Failed to open the file.</source>
        <translation>Failed to open the file.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>The file is not correct.</source>
        <translation>The file is not correct.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n more line(s) refused.</source>
        <translation>
            <numerusform>%n more line refused.</numerusform>
            <numerusform>%n more lines refused.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file name has been used; replace it?</source>
        <translation>The file name has been used; replace it?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::TrafiicPlateListCfgDialog</name>
    <message>
        <location filename="../ui/BaseWidget/TrafiicPlateListCfgDialog/TrafiicPlateListCfgDialog.cpp" line="+21"/>
        <source>Traffic platelist config</source>
        <translation>Traffic platelist config</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Workbooks (*.xls *.xlsx)</source>
        <translation>Workbooks (*.xls *.xlsx)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Plate List</source>
        <translation>Plate List</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plate Number</source>
        <translation>Plate Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>List Type(0:Allow 1:Block)</source>
        <translation>List Type(0:Allow 1:Block)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Expert Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file name has been used; replace it?</source>
        <translation>The file name has been used; replace it?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::VideoParaTemplate</name>
    <message>
        <location filename="../ui/Common/SettingsTemplate/VideoParaTemplate.cpp" line="+9"/>
        <source>Please see the explain in sad amnual about OVRIN_GET_COMPRESSCFG_V30</source>
        <translation>See the description of OVRIN_GET_COMPRESSCFG_V30 in the SDK manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stream Type,Resolution,Bitrate Type,Pic Quality,Video Frame Rate,Video Bitrate,Video EncType,Smart Codec</source>
        <translation>Stream Type,Resolution,Bitrate Type,Pic Quality,Video Frame Rate,Video Bitrate,Video EncType,Smart Codec</translation>
    </message>
</context>
<context>
    <name>LogInWidget</name>
    <message>
        <location filename="../ui/SimpleWidget/LogInWidget/LogInWidget.ui" line="+46"/>
        <source>Login selected device:</source>
        <translation>Login selected device:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>OnvifSettingDialog</name>
    <message>
        <location filename="../ui/BaseWidget/OnvifSettingDialog/OnvifSettingDialog.ui" line="+34"/>
        <source>Enable ONVIF</source>
        <translation>Enable ONVIF</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User Type:</source>
        <translation>User Type:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>VideoUser</source>
        <translation>VideoUser</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OperatorUser</source>
        <translation>OperatorUser</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AdminUser</source>
        <translation>AdminUser</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <location line="+263"/>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
</context>
<context>
    <name>OrdalDialog</name>
    <message>
        <location filename="../ui/BaseWidget/OrdalDialog/OrdalDialog.ui" line="+57"/>
        <source>Input Xml</source>
        <translation>Input Xml</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Export Xml</source>
        <translation>Export Xml</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export File</source>
        <translation>Export File</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>XML Block</source>
        <translation>XML Block</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Url</source>
        <translation>Url</translation>
    </message>
</context>
<context>
    <name>RestoreDefaultDialog</name>
    <message>
        <location filename="../ui/SimpleWidget/RestoreDefaultDialog/RestoreDefaultDialog.ui" line="+68"/>
        <source>Select Restore </source>
        <translation>Select Restore </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Simple Restore</source>
        <translation>Simple Restore</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Complete Restore</source>
        <translation>Complete Restore</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Reboot after restore</source>
        <translation>Reboot after restore</translation>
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
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>TemplateFilePart</name>
    <message>
        <location filename="../ui/Common/SettingsTemplate/TemplateFilePart.ui" line="+40"/>
        <source>Export template </source>
        <translation>Export template </translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Export Template</source>
        <translation>Export Template</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>File Path:</source>
        <translation>File Path:</translation>
    </message>
</context>
<context>
    <name>kalui::ChaseImageDialog</name>
    <message>
        <location filename="../ui/Common/BatchRun.cpp" line="+22"/>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
</TS>
