<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>ActiveDialog</name>
        <message>
            <source>ActiveWidget</source>
            <translation>ActiveWidget</translation>
        </message>
        <message>
            <source>New Password:</source>
            <translation>New Password:</translation>
        </message>
        <message>
            <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
            <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
        </message>
        <message>
            <source>Confirm Password:</source>
            <translation>Confirm Password:</translation>
        </message>
        <message>
            <source>The password you typed do not match.</source>
            <translation>The password you typed do not match.</translation>
        </message>
        <message>
            <source>Verification Code</source>
            <translation>Verification Code</translation>
        </message>
        <message>
            <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
            <translation>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</translation>
        </message>
        <message>
            <source>Confirm Verification Code</source>
            <translation>Confirm Verification Code</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>Mode:</translation>
        </message>
        <message>
            <source>Export GUID File:</source>
            <translation>Export GUID File:</translation>
        </message>
        <message>
            <source>Security Question 1:</source>
            <translation>Security Question 1:</translation>
        </message>
        <message>
            <source>Answer 1:</source>
            <translation>Answer 1:</translation>
        </message>
        <message>
            <source>Security Question 2:</source>
            <translation>Security Question 2:</translation>
        </message>
        <message>
            <source>Answer 2:</source>
            <translation>Answer 2:</translation>
        </message>
        <message>
            <source>Security Question 3:</source>
            <translation>Security Question 3:</translation>
        </message>
        <message>
            <source>Answer 3:</source>
            <translation>Answer 3:</translation>
        </message>
        <message>
            <source>Set Reserved Email：</source>
            <translation>Set Reserved Email：</translation>
        </message>
        <message>
            <source>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</source>
            <translation>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</translation>
        </message>
    </context>
    <context>
        <name>CorvexPlugin::ActiveDialog</name>
        <message>
            <source>Active</source>
            <translation>Active</translation>
        </message>
        <message>
            <source>guid</source>
            <translation>guid</translation>
        </message>
        <message>
            <source>question</source>
            <translation>question</translation>
        </message>
        <message>
            <source>The password can not be empty.</source>
            <translation>The password can not be empty.</translation>
        </message>
        <message>
            <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
            <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
        </message>
        <message>
            <source>The password can not contain username.</source>
            <translation>The password can not contain username.</translation>
        </message>
        <message>
            <source>Please input the verification code.</source>
            <translation>Please input the verification code.</translation>
        </message>
        <message>
            <source>Please input the confirm verification code.</source>
            <translation>Please input the confirm verification code.</translation>
        </message>
        <message>
            <source>The password you typed do not match.</source>
            <translation>The password you typed do not match.</translation>
        </message>
        <message>
            <source>Invalid verification code.</source>
            <translation>Invalid verification code.</translation>
        </message>
        <message>
            <source>File path cannot be empty.</source>
            <translation>File path cannot be empty.</translation>
        </message>
        <message>
            <source>Answer cannot be empty.</source>
            <translation>Answer cannot be empty.</translation>
        </message>
        <message>
            <source>The answer is too long or holds characters the device cannot receive.</source>
            <translation>The answer is too long or holds characters the device cannot receive.</translation>
        </message>
        <message>
            <source>The security questions cannot be same.</source>
            <translation>The security questions cannot be same.</translation>
        </message>
    </context>
    <context>
        <name>CorvexPlugin::CloudServiceText</name>
        <message>
            <source>Enable Ambrel service</source>
            <translation>Enable Ambrel service</translation>
        </message>
        <message>
            <source>Enable Tessio service</source>
            <translation>Enable Tessio service</translation>
        </message>
        <message>
            <source>To enable Tessio service,you need to create a verification code or edit the default verification code.</source>
            <translation>To enable Tessio service,you need to create a verification code or edit the default verification code.</translation>
        </message>
        <message>
            <source>To enable Ambrel service,you need to create a verification code or edit the default verification code.</source>
            <translation>To enable Ambrel service,you need to create a verification code or edit the default verification code.</translation>
        </message>
        <message>
            <source>The Tessio service will require internet access.Please read the "Terms of Service" and "Privacy Policy" before enabling the service.</source>
            <translation>The Tessio service will require internet access.Please read the "Terms of Service" and "Privacy Policy" before enabling the service.</translation>
        </message>
        <message>
            <source>The Ambrel service will require internet access.Please read the "Terms of Service" and "Privacy Policy" before enabling the service.</source>
            <translation>The Ambrel service will require internet access.Please read the "Terms of Service" and "Privacy Policy" before enabling the service.</translation>
        </message>
        <message>
            <source>The Tessio service will require internet access.Please read the </source>
            <translation>The Tessio service will require internet access.Please read the </translation>
        </message>
        <message>
            <source>The Ambrel service will require internet access.Please read the </source>
            <translation>The Ambrel service will require internet access.Please read the </translation>
        </message>
        <message>
            <source>Terms of Service</source>
            <translation>Terms of Service</translation>
        </message>
        <message>
            <source>and</source>
            <translation>and</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Privacy Policy</translation>
        </message>
        <message>
            <source> before enabling the service.</source>
            <translation> before enabling the service.</translation>
        </message>
    </context>
    <context>
        <name>CorvexPlugin::ModifyNetParamDialog</name>
        <message>
            <source>Modify Network parameters</source>
            <translation>Modify Network parameters</translation>
        </message>
        <message>
            <source>Please set the start Ip address,then add one</source>
            <translation>Please set the start Ip address,then add one</translation>
        </message>
        <message>
            <source>Please input IP Address.</source>
            <translation>Please input IP Address.</translation>
        </message>
        <message>
            <source>IP Address not correct.</source>
            <translation>IP Address not correct.</translation>
        </message>
        <message>
            <source>Subnet mask can not be empty.</source>
            <translation>Subnet mask can not be empty.</translation>
        </message>
        <message>
            <source>Subnet Mask not correct.</source>
            <translation>Subnet Mask not correct.</translation>
        </message>
        <message>
            <source>Gateway can not be empty.</source>
            <translation>Gateway can not be empty.</translation>
        </message>
        <message>
            <source>Gateway not correct.</source>
            <translation>Gateway not correct.</translation>
        </message>
        <message>
            <source>Device port ranges from 1025 to 65535.</source>
            <translation>Device port ranges from 1025 to 65535.</translation>
        </message>
        <message>
            <source>Http port ranges from 1 to 65535.</source>
            <translation>Http port ranges from 1 to 65535.</translation>
        </message>
        <message>
            <source>IPv6 Address not correct.</source>
            <translation>IPv6 Address not correct.</translation>
        </message>
        <message>
            <source>IPv6 gateway not correct.</source>
            <translation>IPv6 gateway not correct.</translation>
        </message>
        <message>
            <source>IPv6 prefix length ranges from 0 to 127.</source>
            <translation>IPv6 prefix length ranges from 0 to 127.</translation>
        </message>
        <message>
            <source>Sorry, please enter the administrator password.</source>
            <translation>Sorry, please enter the administrator password.</translation>
        </message>
        <message>
            <source>The password is too long or holds characters the device cannot receive.</source>
            <translation>The password is too long or holds characters the device cannot receive.</translation>
        </message>
        <message>
            <source>Please input the verification code.</source>
            <translation>Please input the verification code.</translation>
        </message>
        <message>
            <source>Please input the confirm verification code.</source>
            <translation>Please input the confirm verification code.</translation>
        </message>
        <message>
            <source>The password you typed do not match.</source>
            <translation>The password you typed do not match.</translation>
        </message>
        <message>
            <source>Invalid verification code.</source>
            <translation>Invalid verification code.</translation>
        </message>
    </context>
    <context>
        <name>CorvexPlugin::SecurityQuestions</name>
        <message>
            <source>You father's name.</source>
            <translation>You father's name.</translation>
        </message>
        <message>
            <source>You mother's name.</source>
            <translation>You mother's name.</translation>
        </message>
        <message>
            <source>Your senior class teacher's name.</source>
            <translation>Your senior class teacher's name.</translation>
        </message>
        <message>
            <source>You junior class teacher's name.</source>
            <translation>You junior class teacher's name.</translation>
        </message>
        <message>
            <source>The name of the roommate you most familiar with.</source>
            <translation>The name of the roommate you most familiar with.</translation>
        </message>
        <message>
            <source>Who influences your most.</source>
            <translation>Who influences your most.</translation>
        </message>
        <message>
            <source>Your favorite celebrity.</source>
            <translation>Your favorite celebrity.</translation>
        </message>
        <message>
            <source>Your favorite automobile brand.</source>
            <translation>Your favorite automobile brand.</translation>
        </message>
        <message>
            <source>Your favorite game.</source>
            <translation>Your favorite game.</translation>
        </message>
        <message>
            <source>Your favorite book.</source>
            <translation>Your favorite book.</translation>
        </message>
        <message>
            <source>Your favorite color.</source>
            <translation>Your favorite color.</translation>
        </message>
        <message>
            <source>Your favorite movie.</source>
            <translation>Your favorite movie.</translation>
        </message>
        <message>
            <source>Your favorite flower.</source>
            <translation>Your favorite flower.</translation>
        </message>
        <message>
            <source>The brand of your first mobile phone.</source>
            <translation>The brand of your first mobile phone.</translation>
        </message>
        <message>
            <source>The destination of your first flight.</source>
            <translation>The destination of your first flight.</translation>
        </message>
    </context>
    <context>
        <name>ModifyNetParamDialog</name>
        <message>
            <source>ModifyNetParamDialog</source>
            <translation>ModifyNetParamDialog</translation>
        </message>
        <message>
            <source>Enable DHCP</source>
            <translation>Enable DHCP</translation>
        </message>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>StartIp:</source>
            <translation>StartIp:</translation>
        </message>
        <message>
            <source>Please set the start Ip address,then add one</source>
            <translation>Please set the start Ip address,then add one</translation>
        </message>
        <message>
            <source>Device Serial:</source>
            <translation>Device Serial:</translation>
        </message>
        <message>
            <source>IP Address:</source>
            <translation>IP Address:</translation>
        </message>
        <message>
            <source>Port:</source>
            <translation>Port:</translation>
        </message>
        <message>
            <source>Subnet Mask:</source>
            <translation>Subnet Mask:</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>Gateway:</translation>
        </message>
        <message>
            <source>IPv6 Address:</source>
            <translation>IPv6 Address:</translation>
        </message>
        <message>
            <source>IPv6 Gateway:</source>
            <translation>IPv6 Gateway:</translation>
        </message>
        <message>
            <source>IPv6 Prefix Length:</source>
            <translation>IPv6 Prefix Length:</translation>
        </message>
        <message>
            <source>Http Port:</source>
            <translation>Http Port:</translation>
        </message>
        <message>
            <source>Security Verification</source>
            <translation>Security Verification</translation>
        </message>
        <message>
            <source>Admin Password:</source>
            <translation>Admin Password:</translation>
        </message>
        <message>
            <source>Verification Code</source>
            <translation>Verification Code</translation>
        </message>
        <message>
            <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
            <translation>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</translation>
        </message>
        <message>
            <source>Confirm Verification Code</source>
            <translation>Confirm Verification Code</translation>
        </message>
    </context>
</TS>
