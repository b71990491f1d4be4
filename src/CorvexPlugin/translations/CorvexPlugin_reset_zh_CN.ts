<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CorvexPlugin::ResetPasswordDialog</name>
    <message>
        <location filename="../ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.cpp" line="+459"/>
        <location line="+2"/>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <location line="-379"/>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key authentication</source>
        <translation>密钥认证</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>guid</source>
        <translation>GUID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <location line="+138"/>
        <location line="+320"/>
        <source>Get questions failed.</source>
        <translation>获取安全问题失败。</translation>
    </message>
    <message>
        <location line="-319"/>
        <location line="+320"/>
        <source>Please set questions first.</source>
        <translation>请先设置安全问题。</translation>
    </message>
    <message>
        <location line="-309"/>
        <source>Input key</source>
        <translation>输入密钥</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import File</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The key request could not be fetched.</source>
        <translation>无法获取密钥申请。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Export failed: the key request could not be fetched.</source>
        <translation>导出失败：无法获取密钥申请。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Key request exported as %1.</source>
        <translation>密钥申请已导出为%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key request exported as %1: the name %2 was taken, so &quot;%3&quot; was added.</source>
        <translation>密钥申请已导出为%1：名称%2已被占用，因此加上了“%3”。</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+10"/>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.</source>
        <translation>密码长度范围[8-16]，可以使用数字、小写字母、大写字母和特殊字符的组合，至少包含其中三种。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+98"/>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密码长度范围[8-16]，可以使用数字、小写字母、大写字母和特殊字符的组合，至少包含其中两种。</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+4"/>
        <location line="+76"/>
        <source>The password can not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+2"/>
        <location line="+73"/>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>The password can not contain userName.</source>
        <translation>密码不能包含用户名。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (</source>
        <translation>8到16位，至少包含以下两种类型的组合：数字、大写字母、小写字母、特殊字符（</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> and space.</source>
        <translation> 和空格。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+62"/>
        <source>The password is too long for the device or holds characters it cannot receive.</source>
        <translation>密码过长或包含设备无法接收的字符。</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Please input the secret key.</source>
        <translation>请输入密钥。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Secret key is too long or holds characters the device cannot receive.</source>
        <translation>密钥过长或包含设备无法接收的字符。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file path is too long.</source>
        <translation>文件路径过长。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+65"/>
        <source>Open file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>The password can not contain username.</source>
        <translation>密码不能包含用户名。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Please import file.</source>
        <translation>请导入文件。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Answer cannot be empty.</source>
        <translation>答案不能为空。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The answer is too long or holds characters the device cannot receive.</source>
        <translation>答案过长或包含设备无法接收的字符。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Reset password Succeed.</source>
        <translation>重置密码成功。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset password failed.</source>
        <translation>重置密码失败。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::RestorePasswordDialog</name>
    <message>
        <location filename="../ui/BaseWidget/RestorePasswordDialog/RestorePasswordDialog.cpp" line="+22"/>
        <source>Reset Default Password</source>
        <translation>恢复默认密码</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please input security code.</source>
        <translation>请输入安全码。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The security code contains characters that cannot be sent to the device.</source>
        <translation>安全码包含无法发送给设备的字符。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device&apos;s serial number cannot be used.</source>
        <translation>无法使用该设备的序列号。</translation>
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
        <translation>安全模式：</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The first step, please use the two-dimensional code or directly export the key application documents, contact and send to the software manufacturer to obtain the key;</source>
        <translation>第一步，请使用二维码或直接导出密钥申请文件，联系并发送给厂商以获取密钥；</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Export File</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Second step, import the key information from the manufacturer;</source>
        <translation>第二步，导入厂商提供的密钥信息；</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Input Mode</source>
        <translation>输入方式</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ManualInput</source>
        <translation>手动输入</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>AutoInput</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Import File</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+389"/>
        <location line="+545"/>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <location line="-776"/>
        <location line="+376"/>
        <location line="+545"/>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <location line="-843"/>
        <location line="+362"/>
        <location line="+545"/>
        <source>Reset IPC</source>
        <translation>重置IPC</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Import GUID File:</source>
        <translation>导入GUID文件：</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+545"/>
        <source>User Name:</source>
        <translation>用户名：</translation>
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
        <translation>安全问题1：</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Answer 1:</source>
        <translation>答案1：</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Security Question 2:</source>
        <translation>安全问题2：</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Answer 2:</source>
        <translation>答案2：</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Security Question 3:</source>
        <translation>安全问题3：</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Answer 3:</source>
        <translation>答案3：</translation>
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
        <translation>恢复默认密码</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Security Code:</source>
        <translation>安全码：</translation>
    </message>
</context>
</TS>
