<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ActiveDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ActiveDialog/ActiveDialog.ui" line="+14"/>
        <source>ActiveWidget</source>
        <translation>ActiveWidget</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <location line="+126"/>
        <location line="+195"/>
        <location line="+181"/>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Verification Code</source>
        <translation>Verification Code</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
        <translation>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Confirm Verification Code</source>
        <translation>Confirm Verification Code</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Export GUID File:</source>
        <translation>Export GUID File:</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>Security Question 1:</source>
        <translation>Security Question 1:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Answer 1:</source>
        <translation>Answer 1:</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Security Question 2:</source>
        <translation>Security Question 2:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Answer 2:</source>
        <translation>Answer 2:</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Security Question 3:</source>
        <translation>Security Question 3:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Answer 3:</source>
        <translation>Answer 3:</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Set Reserved Email：</source>
        <translation>Set Reserved Email：</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</source>
        <translation>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ActiveDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ActiveDialog/ActiveDialog.cpp" line="+44"/>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>guid</source>
        <translation>guid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The activated devices can have a forgotten admin password reset later. To prepare that, export their GUID files into a folder or set three security questions. Cancel skips this step.</source>
        <translation>The activated devices can have a forgotten admin password reset later. To prepare that, export their GUID files into a folder or set three security questions. Cancel skips this step.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The activated devices can have a forgotten admin password reset later. To prepare that, export their GUID files into a folder. Cancel skips this step.</source>
        <translation>The activated devices can have a forgotten admin password reset later. To prepare that, export their GUID files into a folder. Cancel skips this step.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The activated devices can have a forgotten admin password reset later. To prepare that, set three security questions. Cancel skips this step.</source>
        <translation>The activated devices can have a forgotten admin password reset later. To prepare that, set three security questions. Cancel skips this step.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The password can not be empty.</source>
        <translation>The password can not be empty.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The password can not contain username.</source>
        <translation>The password can not contain username.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please input the verification code.</source>
        <translation>Please input the verification code.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please input the confirm verification code.</source>
        <translation>Please input the confirm verification code.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid verification code.</source>
        <translation>Invalid verification code.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>File path cannot be empty.</source>
        <translation>File path cannot be empty.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Answer cannot be empty.</source>
        <translation>Answer cannot be empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The answer is too long or holds characters the device cannot receive.</source>
        <translation>The answer is too long or holds characters the device cannot receive.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>The security questions cannot be same.</source>
        <translation>The security questions cannot be same.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CloudServiceText</name>
    <message>
        <location filename="../Common/CloudServiceText.cpp" line="+32"/>
        <source>Enable Ambrel service</source>
        <translation>Enable Ambrel service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Tessio service</source>
        <translation>Enable Tessio service</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To enable Tessio service,you need to create a verification code or edit the default verification code.</source>
        <translation>To enable Tessio service,you need to create a verification code or edit the default verification code.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To enable Ambrel service,you need to create a verification code or edit the default verification code.</source>
        <translation>To enable Ambrel service,you need to create a verification code or edit the default verification code.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Tessio service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>The Tessio service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Ambrel service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>The Ambrel service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The Tessio service will require internet access.Please read the </source>
        <translation>The Tessio service will require internet access.Please read the </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Ambrel service will require internet access.Please read the </source>
        <translation>The Ambrel service will require internet access.Please read the </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> before enabling the service.</source>
        <translation> before enabling the service.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ModifyNetParamDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ModifyNetParamDialog/ModifyNetParamDialog.cpp" line="+64"/>
        <source>Modify Network parameters</source>
        <translation>Modify Network parameters</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Please set the start Ip address,then add one</source>
        <translation>Please set the start Ip address,then add one</translation>
    </message>
    <message>
        <location line="+307"/>
        <source>Please input IP Address.</source>
        <translation>Please input IP Address.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IP Address not correct.</source>
        <translation>IP Address not correct.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Subnet mask can not be empty.</source>
        <translation>Subnet mask can not be empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subnet Mask not correct.</source>
        <translation>Subnet Mask not correct.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gateway can not be empty.</source>
        <translation>Gateway can not be empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gateway not correct.</source>
        <translation>Gateway not correct.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device port ranges from 1025 to 65535.</source>
        <translation>Device port ranges from 1025 to 65535.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Http port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>IPv6 Address not correct.</source>
        <translation>IPv6 Address not correct.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IPv6 gateway not correct.</source>
        <translation>IPv6 gateway not correct.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IPv6 prefix length ranges from 0 to 127.</source>
        <translation>IPv6 prefix length ranges from 0 to 127.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sorry, please enter the administrator password.</source>
        <translation>Sorry, please enter the administrator password.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password is too long or holds characters the device cannot receive.</source>
        <translation>The password is too long or holds characters the device cannot receive.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Please input the verification code.</source>
        <translation>Please input the verification code.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please input the confirm verification code.</source>
        <translation>Please input the confirm verification code.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid verification code.</source>
        <translation>Invalid verification code.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::SecurityQuestions</name>
    <message>
        <location filename="../Common/SecurityQuestions.cpp" line="+11"/>
        <source>You father&apos;s name.</source>
        <translation>You father&apos;s name.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You mother&apos;s name.</source>
        <translation>You mother&apos;s name.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your senior class teacher&apos;s name.</source>
        <translation>Your senior class teacher&apos;s name.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You junior class teacher&apos;s name.</source>
        <translation>You junior class teacher&apos;s name.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name of the roommate you most familiar with.</source>
        <translation>The name of the roommate you most familiar with.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who influences your most.</source>
        <translation>Who influences your most.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite celebrity.</source>
        <translation>Your favorite celebrity.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite automobile brand.</source>
        <translation>Your favorite automobile brand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite game.</source>
        <translation>Your favorite game.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite book.</source>
        <translation>Your favorite book.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite color.</source>
        <translation>Your favorite color.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite movie.</source>
        <translation>Your favorite movie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your favorite flower.</source>
        <translation>Your favorite flower.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The brand of your first mobile phone.</source>
        <translation>The brand of your first mobile phone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination of your first flight.</source>
        <translation>The destination of your first flight.</translation>
    </message>
</context>
<context>
    <name>ModifyNetParamDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ModifyNetParamDialog/ModifyNetParamDialog.ui" line="+14"/>
        <source>ModifyNetParamDialog</source>
        <translation>ModifyNetParamDialog</translation>
    </message>
    <message>
        <location line="+78"/>
        <location line="+25"/>
        <source>Enable DHCP</source>
        <translation>Enable DHCP</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>StartIp:</source>
        <translation>StartIp:</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Please set the start Ip address,then add one</source>
        <translation>Please set the start Ip address,then add one</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Device Serial:</source>
        <translation>Device Serial:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>IPv6 Address:</source>
        <translation>IPv6 Address:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>IPv6 Gateway:</source>
        <translation>IPv6 Gateway:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>IPv6 Prefix Length:</source>
        <translation>IPv6 Prefix Length:</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Http Port:</source>
        <translation>Http Port:</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Security Verification</source>
        <translation>Security Verification</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Admin Password:</source>
        <translation>Admin Password:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Verification Code</source>
        <translation>Verification Code</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
        <translation>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Confirm Verification Code</source>
        <translation>Confirm Verification Code</translation>
    </message>
</context>
</TS>
