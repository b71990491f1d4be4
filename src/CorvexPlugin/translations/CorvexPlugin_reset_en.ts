<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CorvexPlugin::ResetPasswordDialog</name>
    <message>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <source>Key authentication</source>
        <translation>Key authentication</translation>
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
        <source>Get questions failed.</source>
        <translation>Get questions failed.</translation>
    </message>
    <message>
        <source>Please set questions first.</source>
        <translation>Please set questions first.</translation>
    </message>
    <message>
        <source>Input key</source>
        <translation>Input key</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
    <message>
        <source>The password can not be empty.</source>
        <translation>The password can not be empty.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>The password can not contain userName.</source>
        <translation>The password can not contain userName.</translation>
    </message>
    <message>
        <source>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (</source>
        <translation>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (</translation>
    </message>
    <message>
        <source> and space.</source>
        <translation> and space.</translation>
    </message>
    <message>
        <source>The password is too long for the device or holds characters it cannot receive.</source>
        <translation>The password is too long for the device or holds characters it cannot receive.</translation>
    </message>
    <message>
        <source>Please input the secret key.</source>
        <translation>Please input the secret key.</translation>
    </message>
    <message>
        <source>Secret key is too long or holds characters the device cannot receive.</source>
        <translation>Secret key is too long or holds characters the device cannot receive.</translation>
    </message>
    <message>
        <source>The file path cannot be empty.</source>
        <translation>The file path cannot be empty.</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Open file failed.</translation>
    </message>
    <message>
        <source>The password can not contain username.</source>
        <translation>The password can not contain username.</translation>
    </message>
    <message>
        <source>Please import file.</source>
        <translation>Please import file.</translation>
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
        <source>Reset password Succeed.</source>
        <translation>Reset password Succeed.</translation>
    </message>
    <message>
        <source>Reset password failed.</source>
        <translation>Reset password failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::RestorePasswordDialog</name>
    <message>
        <source>Reset Default Password</source>
        <translation>Reset Default Password</translation>
    </message>
    <message>
        <source>Please input security code.</source>
        <translation>Please input security code.</translation>
    </message>
    <message>
        <source>The security code contains characters that cannot be sent to the device.</source>
        <translation>The security code contains characters that cannot be sent to the device.</translation>
    </message>
    <message>
        <source>The device&apos;s serial number cannot be used.</source>
        <translation>The device&apos;s serial number cannot be used.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordDialog</name>
    <message>
        <source>ResetPasswordDialog</source>
        <translation>ResetPasswordDialog</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Security Mode:</translation>
    </message>
    <message>
        <source>The first step, please use the two-dimensional code or directly export the key application documents, contact and send to the software manufacturer to obtain the key;</source>
        <translation>The first step, please use the two-dimensional code or directly export the key application documents, contact and send to the software manufacturer to obtain the key;</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Export File</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Second step, import the key information from the manufacturer;</source>
        <translation>Second step, import the key information from the manufacturer;</translation>
    </message>
    <message>
        <source>Input Mode</source>
        <translation>Input Mode</translation>
    </message>
    <message>
        <source>ManualInput</source>
        <translation>ManualInput</translation>
    </message>
    <message>
        <source>AutoInput</source>
        <translation>AutoInput</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Reset IPC</source>
        <translation>Reset IPC</translation>
    </message>
    <message>
        <source>Import GUID File:</source>
        <translation>Import GUID File:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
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
</context>
<context>
    <name>RestorePasswordDialog</name>
    <message>
        <source>RestorePasswordDialog</source>
        <translation>RestorePasswordDialog</translation>
    </message>
    <message>
        <source>Reset Default Password</source>
        <translation>Reset Default Password</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Security Code:</translation>
    </message>
</context>
</TS>
