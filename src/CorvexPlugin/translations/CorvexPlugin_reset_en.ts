<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CorvexPlugin::ResetPasswordDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.cpp" line="+459"/>
        <location line="+2"/>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <location line="-379"/>
        <source>Reset Password</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key authentication</source>
        <translation>Key authentication</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>guid</source>
        <translation>guid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <location line="+138"/>
        <location line="+320"/>
        <source>Get questions failed.</source>
        <translation>Get questions failed.</translation>
    </message>
    <message>
        <location line="-319"/>
        <location line="+320"/>
        <source>Please set questions first.</source>
        <translation>Please set questions first.</translation>
    </message>
    <message>
        <location line="-309"/>
        <source>Input key</source>
        <translation>Input key</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The key request could not be fetched.</source>
        <translation>The key request could not be fetched.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Export failed: the key request could not be fetched.</source>
        <translation>Export failed: the key request could not be fetched.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Key request exported as %1.</source>
        <translation>Key request exported as %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key request exported as %1: the name %2 was taken, so &quot;%3&quot; was added.</source>
        <translation>Key request exported as %1: the name %2 was taken, so &quot;%3&quot; was added.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+10"/>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+98"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+4"/>
        <location line="+76"/>
        <source>The password can not be empty.</source>
        <translation>The password can not be empty.</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+2"/>
        <location line="+73"/>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>The password can not contain userName.</source>
        <translation>The password can not contain userName.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (</source>
        <translation>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> and space.</source>
        <translation> and space.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+62"/>
        <source>The password is too long for the device or holds characters it cannot receive.</source>
        <translation>The password is too long for the device or holds characters it cannot receive.</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Please input the secret key.</source>
        <translation>Please input the secret key.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Secret key is too long or holds characters the device cannot receive.</source>
        <translation>Secret key is too long or holds characters the device cannot receive.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file path cannot be empty.</source>
        <translation>The file path cannot be empty.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+65"/>
        <source>Open file failed.</source>
        <translation>Open file failed.</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>The password can not contain username.</source>
        <translation>The password can not contain username.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Please import file.</source>
        <translation>Please import file.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Answer cannot be empty.</source>
        <translation>Answer cannot be empty.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The answer is too long or holds characters the device cannot receive.</source>
        <translation>The answer is too long or holds characters the device cannot receive.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Reset password Succeed.</source>
        <translation>Reset password Succeed.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset password failed.</source>
        <translation>Reset password failed.</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::RestorePasswordDialog</name>
    <message>
        <location filename="../ui/BaseWidget/RestorePasswordDialog/RestorePasswordDialog.cpp" line="+22"/>
        <source>Reset Default Password</source>
        <translation>Reset Default Password</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please input security code.</source>
        <translation>Please input security code.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The security code contains characters that cannot be sent to the device.</source>
        <translation>The security code contains characters that cannot be sent to the device.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device&apos;s serial number cannot be used.</source>
        <translation>The device&apos;s serial number cannot be used.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.ui" line="+14"/>
        <source>ResetPasswordDialog</source>
        <translation>ResetPasswordDialog</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Security Mode:</source>
        <translation>Security Mode:</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The first step, please use the two-dimensional code or directly export the key application documents, contact and send to the software manufacturer to obtain the key;</source>
        <translation>The first step, please use the two-dimensional code or directly export the key application documents, contact and send to the software manufacturer to obtain the key;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export File</source>
        <translation>Export File</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Second step, import the key information from the manufacturer;</source>
        <translation>Second step, import the key information from the manufacturer;</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Input Mode</source>
        <translation>Input Mode</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ManualInput</source>
        <translation>ManualInput</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>AutoInput</source>
        <translation>AutoInput</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+389"/>
        <location line="+545"/>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <location line="-776"/>
        <location line="+376"/>
        <location line="+545"/>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <location line="-843"/>
        <location line="+362"/>
        <location line="+545"/>
        <source>Reset IPC</source>
        <translation>Reset IPC</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Import GUID File:</source>
        <translation>Import GUID File:</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+545"/>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <location line="-538"/>
        <location line="+545"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="-274"/>
        <source>Security Question 1:</source>
        <translation>Security Question 1:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Answer 1:</source>
        <translation>Answer 1:</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Security Question 2:</source>
        <translation>Security Question 2:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Answer 2:</source>
        <translation>Answer 2:</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Security Question 3:</source>
        <translation>Security Question 3:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Answer 3:</source>
        <translation>Answer 3:</translation>
    </message>
</context>
<context>
    <name>RestorePasswordDialog</name>
    <message>
        <location filename="../ui/BaseWidget/RestorePasswordDialog/RestorePasswordDialog.ui" line="+6"/>
        <source>RestorePasswordDialog</source>
        <translation>RestorePasswordDialog</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Reset Default Password</source>
        <translation>Reset Default Password</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Security Code:</source>
        <translation>Security Code:</translation>
    </message>
</context>
</TS>
