<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActiveDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ActiveDialog/ActiveDialog.ui" line="+14"/>
        <source>ActiveWidget</source>
        <translation>激活</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>有效密码范围[8-16]，可使用数字、小写字母、大写字母和特殊字符组合，至少包含其中两种。</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <location line="+126"/>
        <location line="+195"/>
        <location line="+181"/>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Verification Code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
        <translation>6到12位字母或数字，区分大小写。建议使用不少于8位的字母或数字组合。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Confirm Verification Code</source>
        <translation>确认验证码</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Mode:</source>
        <translation>方式：</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Export GUID File:</source>
        <translation>导出GUID文件：</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>Security Question 1:</source>
        <translation>安全问题1：</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Answer 1:</source>
        <translation>答案1：</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Security Question 2:</source>
        <translation>安全问题2：</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Answer 2:</source>
        <translation>答案2：</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Security Question 3:</source>
        <translation>安全问题3：</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Answer 3:</source>
        <translation>答案3：</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Set Reserved Email：</source>
        <translation>设置预留邮箱：</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</source>
        <translation>用于重置密码。重置密码时将二维码发送到服务器，验证码会发送到您的预留邮箱，使用该验证码重置管理员密码。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ActiveDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ActiveDialog/ActiveDialog.cpp" line="+44"/>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>guid</source>
        <translation>GUID文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>question</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The activated devices can have a forgotten admin password reset later. To prepare that, export their GUID files into a folder or set three security questions. Cancel skips this step.</source>
        <translation>已激活的设备日后可重置忘记的admin密码。为此请现在将其GUID文件导出到文件夹，或设置三个安全问题。点击取消可跳过此步骤。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The activated devices can have a forgotten admin password reset later. To prepare that, export their GUID files into a folder. Cancel skips this step.</source>
        <translation>已激活的设备日后可重置忘记的admin密码。为此请现在将其GUID文件导出到文件夹。点击取消可跳过此步骤。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The activated devices can have a forgotten admin password reset later. To prepare that, set three security questions. Cancel skips this step.</source>
        <translation>已激活的设备日后可重置忘记的admin密码。为此请现在设置三个安全问题。点击取消可跳过此步骤。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The password can not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>有效密码范围[8-16]，可使用数字、小写字母、大写字母和特殊字符组合，至少包含其中两种。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The password can not contain username.</source>
        <translation>密码不能包含用户名。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please input the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input the confirm verification code.</source>
        <translation>请输入确认验证码。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid verification code.</source>
        <translation>验证码无效。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>File path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Answer cannot be empty.</source>
        <translation>答案不能为空。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The answer is too long or holds characters the device cannot receive.</source>
        <translation>答案过长或包含设备无法接收的字符。</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>The security questions cannot be same.</source>
        <translation>安全问题不能相同。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CloudServiceText</name>
    <message>
        <location filename="../Common/CloudServiceText.cpp" line="+32"/>
        <source>Enable Ambrel service</source>
        <translation>启用Ambrel服务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Tessio service</source>
        <translation>启用Tessio服务</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To enable Tessio service,you need to create a verification code or edit the default verification code.</source>
        <translation>启用Tessio服务需要创建验证码或修改默认验证码。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To enable Ambrel service,you need to create a verification code or edit the default verification code.</source>
        <translation>启用Ambrel服务需要创建验证码或修改默认验证码。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Tessio service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>Tessio服务需要访问互联网。启用服务前请阅读《服务条款》和《隐私政策》。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Ambrel service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>Ambrel服务需要访问互联网。启用服务前请阅读《服务条款》和《隐私政策》。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The Tessio service will require internet access.Please read the </source>
        <translation>Tessio服务需要访问互联网。启用服务前请阅读</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Ambrel service will require internet access.Please read the </source>
        <translation>Ambrel服务需要访问互联网。启用服务前请阅读</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> before enabling the service.</source>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ModifyNetParamDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ModifyNetParamDialog/ModifyNetParamDialog.cpp" line="+64"/>
        <source>Modify Network parameters</source>
        <translation>修改网络参数</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Please set the start Ip address,then add one</source>
        <translation>请设置起始IP地址，之后依次加一</translation>
    </message>
    <message>
        <location line="+307"/>
        <source>Please input IP Address.</source>
        <translation>请输入IP地址。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IP Address not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Subnet mask can not be empty.</source>
        <translation>子网掩码不能为空。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subnet Mask not correct.</source>
        <translation>子网掩码不正确。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gateway can not be empty.</source>
        <translation>网关不能为空。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gateway not correct.</source>
        <translation>网关不正确。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device port ranges from 1025 to 65535.</source>
        <translation>设备端口范围为1025到65535。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>HTTP端口范围为1到65535。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>IPv6 Address not correct.</source>
        <translation>IPv6地址不正确。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IPv6 gateway not correct.</source>
        <translation>IPv6网关不正确。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IPv6 prefix length ranges from 0 to 127.</source>
        <translation>IPv6前缀长度范围为0到127。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sorry, please enter the administrator password.</source>
        <translation>请输入管理员密码。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password is too long or holds characters the device cannot receive.</source>
        <translation>密码过长或包含设备无法接收的字符。</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Please input the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please input the confirm verification code.</source>
        <translation>请输入确认验证码。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid verification code.</source>
        <translation>验证码无效。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SecurityQuestions</name>
    <message>
        <location filename="../Common/SecurityQuestions.cpp" line="+11"/>
        <source>You father&apos;s name.</source>
        <translation>您父亲的姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You mother&apos;s name.</source>
        <translation>您母亲的姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your senior class teacher&apos;s name.</source>
        <translation>您高中班主任的姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You junior class teacher&apos;s name.</source>
        <translation>您初中班主任的姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name of the roommate you most familiar with.</source>
        <translation>您最熟悉的室友的姓名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who influences your most.</source>
        <translation>对您影响最大的人。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite celebrity.</source>
        <translation>您最喜欢的名人。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite automobile brand.</source>
        <translation>您最喜欢的汽车品牌。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite game.</source>
        <translation>您最喜欢的游戏。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite book.</source>
        <translation>您最喜欢的书。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite color.</source>
        <translation>您最喜欢的颜色。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite movie.</source>
        <translation>您最喜欢的电影。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite flower.</source>
        <translation>您最喜欢的花。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The brand of your first mobile phone.</source>
        <translation>您第一部手机的品牌。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination of your first flight.</source>
        <translation>您第一次乘坐飞机的目的地。</translation>
    </message>
</context>
<context>
    <name>ModifyNetParamDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ModifyNetParamDialog/ModifyNetParamDialog.ui" line="+14"/>
        <source>ModifyNetParamDialog</source>
        <translation>修改网络参数</translation>
    </message>
    <message>
        <location line="+78"/>
        <location line="+25"/>
        <source>Enable DHCP</source>
        <translation>启用DHCP</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>StartIp:</source>
        <translation>起始IP：</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Please set the start Ip address,then add one</source>
        <translation>请设置起始IP地址，之后依次加一</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Device Serial:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>IPv6 Address:</source>
        <translation>IPv6地址：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>IPv6 Gateway:</source>
        <translation>IPv6网关：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>IPv6 Prefix Length:</source>
        <translation>IPv6前缀长度：</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Http Port:</source>
        <translation>HTTP端口：</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Security Verification</source>
        <translation>安全验证</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Admin Password:</source>
        <translation>管理员密码：</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Verification Code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
        <translation>6到12位字母或数字，区分大小写。建议使用不少于8位的字母或数字组合。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Confirm Verification Code</source>
        <translation>确认验证码</translation>
    </message>
</context>
</TS>
