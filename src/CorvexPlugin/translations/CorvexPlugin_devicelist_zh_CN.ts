<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CorvexPlugin::CorvexDelegate</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexDelegate.cpp" line="+86"/>
        <source>OffLine</source>
        <translation>离线</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait config</source>
        <translation>等待配置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config Cancelled</source>
        <translation>配置已取消</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config Failure</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Config Success</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+2"/>
        <source>Wait Upload</source>
        <translation>等待上传</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Wait Upgrade</source>
        <translation>等待升级</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait Download</source>
        <translation>等待下载</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>App Upload Failure</source>
        <translation>应用上传失败</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Upgrade Failure</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download Failure</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown?</source>
        <translation>未知?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Need Upgrade</source>
        <translation>需要升级</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not Need Upgrade</source>
        <translation>无需升级</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not Supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>App Upload Success</source>
        <translation>应用上传成功</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade Success</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>App Upload</source>
        <translation>应用上传</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::CorvexWidget</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidget.cpp" line="+222"/>
        <source>The key file &quot;DESetup.xml&quot; was lost or cannot be read, so the stored user names and passwords cannot be read. Please enter them again.</source>
        <translation>密钥文件&quot;DESetup.xml&quot;已丢失或无法读取，已保存的用户名和密码无法读取，请重新输入。</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Total number: %1</source>
        <translation>总数：%1</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidgetBatch.cpp" line="+98"/>
        <source>Are you sure to reboot</source>
        <translation>确定要重启吗</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Are you sure school time?</source>
        <translation>确定要校时吗？</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Delete selected devices?</source>
        <translation>删除选中的设备？</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidgetExport.cpp" line="+32"/>
        <source>The file name has been used; replace it?</source>
        <translation>文件名已被使用，是否替换？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exported.</source>
        <translation>已导出。</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidgetRowButtons.cpp" line="+113"/>
        <source>Show remote configuration fail</source>
        <translation>显示远程配置失败</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The web page %1 could not be opened: no web browser was found.</source>
        <translation>无法打开网页 %1：未找到网页浏览器。</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidgetUpgrade.cpp" line="+72"/>
        <source>No package server is configured: the devices cannot be checked for new firmware.</source>
        <translation>未配置升级服务器：无法检查设备是否有新固件。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 of the ticked devices could not be checked for new firmware: the package server did not answer or their firmware code could not be read.</source>
        <translation>勾选的设备中有 %1 台无法检查新固件：升级服务器无应答，或无法读取其固件代码。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Are you sure to cancel upgrade</source>
        <translation>确定要取消升级吗</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/PageUpgradeRows.cpp" line="+94"/>
        <source>cancel upgrading</source>
        <translation>取消升级</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DamagedDatabasePrompt</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/DamagedDatabasePrompt.cpp" line="+25"/>
        <source>The device database &quot;DeviceInfoDB.db&quot; is damaged and cannot be read. Keep it under a new name and start a new, empty device list? Otherwise the device list stays empty and nothing is saved.</source>
        <translation>设备数据库“DeviceInfoDB.db”已损坏，无法读取。是否以新名称保留它并新建一个空的设备列表？否则设备列表保持为空，且不会保存任何内容。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A new device database cannot be started: %1</source>
        <translation>无法新建设备数据库：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The damaged device database is kept as &quot;%1&quot;.</source>
        <translation>已损坏的设备数据库已保留为“%1”。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::DeviceListModel</name>
    <message>
        <location filename="../ui/MainWidget/DeviceListModel.cpp" line="+115"/>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DeviceType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DeviceModel</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial No</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ConfigurationStatus</source>
        <translation>配置状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DeviceStatus</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Preview channel</source>
        <translation>预览通道</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add ipc</source>
        <translation>添加 IPC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Config</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Log in net</source>
        <translation>网页登录</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ErrorMessageWidget</name>
    <message>
        <location filename="../ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.cpp" line="+57"/>
        <location line="+85"/>
        <source>Don&apos;t automatically pop up error message.</source>
        <translation>不自动弹出错误信息。</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Errror Message(%1)</source>
        <translation>错误信息(%1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Automatically pop up error message.</source>
        <translation>自动弹出错误信息。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::ErrorModel</name>
    <message>
        <location filename="../ui/Common/ErrorList/ErrorModel.cpp" line="+29"/>
        <source>Camera Parameters</source>
        <translation>摄像机参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video and Audio Parameters</source>
        <translation>音视频参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST Parameters</source>
        <translation>夏令时参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exception Parameters</source>
        <translation>异常参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FTP Parameters</source>
        <translation>FTP 参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NAT Parameters</source>
        <translation>NAT 参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network Parameters</source>
        <translation>网络参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NTP Parameters</source>
        <translation>NTP 参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Display Parameters</source>
        <translation>视频显示参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decoder Parameters</source>
        <translation>解码器参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Schedule Parameters</source>
        <translation>录像计划参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RS-232 Parameters</source>
        <translation>RS-232 参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snmp Parameters</source>
        <translation>SNMP 参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Parameters</source>
        <translation>用户参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wi-Fi Parameters</source>
        <translation>Wi-Fi 参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Parameters</source>
        <translation>时间参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OSD Parameters</source>
        <translation>OSD 参数</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modify password error.</source>
        <translation>修改密码失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore error.</source>
        <translation>恢复失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot error.</source>
        <translation>重启失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiper error.</source>
        <translation>雨刷失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm error.</source>
        <translation>报警失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LockUser error.</source>
        <translation>锁定用户失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ONVIF error.</source>
        <translation>ONVIF 设置失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AddUser error.</source>
        <translation>添加用户失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CGI error.</source>
        <translation>CGI 设置失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPNP error.</source>
        <translation>UPnP 设置失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Onvif and Cgi by http error.</source>
        <translation>通过 HTTP 设置 ONVIF 和 CGI 失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RTSP error</source>
        <translation>RTSP 设置失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORDAL error</source>
        <translation>ORDAL 设置失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bin error</source>
        <translation>配置文件导入失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video error</source>
        <translation>视频参数设置失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>School Time error</source>
        <translation>校时失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OSD error</source>
        <translation>OSD 设置失败</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>VoicePrompt</source>
        <translation>语音提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LinkageCaptureWhetherToUploadPictures</source>
        <translation>联动抓图是否上传图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SaveScreenshotImage</source>
        <translation>保存抓拍图片</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FaceRecognitionPattern</source>
        <translation>人脸识别模式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NFCEnabled</source>
        <translation>NFC 启用</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>M1CardCanMake</source>
        <translation>M1 卡可制卡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EMCardCanMake</source>
        <translation>EM 卡可制卡</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OpenSectorEncryptionVerifucation</source>
        <translation>开启扇区加密校验</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>扇区</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DoorInformation</source>
        <translation>门信息</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+49"/>
        <source>WDR</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+40"/>
        <source>FillLightMode</source>
        <translation>补光模式</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+35"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+45"/>
        <source>HumanDetection</source>
        <translation>人体检测</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>LiveFaceDetectionSecurityLevel</source>
        <translation>活体检测安全等级</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>EnvironmentalModelNUNOGxBXeY</source>
        <translation>环境模式</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Face11MatchingThreshold</source>
        <translation>人脸 1:1 比对阈值</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+44"/>
        <source>Face1NMatchingThreshold</source>
        <translation>人脸 1:N 比对阈值</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>ContinuousRecognitioYRbDmvjV</source>
        <translation>连续识别</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PitchAngle</source>
        <translation>俯仰角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LeftAndRightHorizontbBvdmPXW</source>
        <translation>左右水平角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IdentifyTheDistancebqgFVDCKMh</source>
        <translation>识别距离</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+44"/>
        <source>EnvironmentalProtectionMode</source>
        <translation>环保模式</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>EnvironmencCajxwCI</source>
        <translation>环境光阈值</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+44"/>
        <source>EnvironmenGbkzthel</source>
        <translation>环境模式切换</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>NumberOfTheConfiguration</source>
        <translation>配置编号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AssociatedNetworkConfiguration</source>
        <translation>关联网络配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DoorName</source>
        <translation>门名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenTime</source>
        <translation>开门时长</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EncryptCard</source>
        <translation>加密卡</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>StandardLB0QHP61</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sharp</source>
        <translation>锐度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FillLightBrightness</source>
        <translation>补光亮度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>StartTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EndTime	</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>FaceRecognitionTimeoutValue</source>
        <translation>人脸识别超时时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FaceRecognitionInterval</source>
        <translation>人脸识别间隔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FingerprintModuleSensitivity</source>
        <translation>指纹模块灵敏度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FaceRecognitionEyeSpKRgJFiOS</source>
        <translation>人脸识别瞳距</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>EnvironmentalModeSwitchingThreshold</source>
        <translation>环境模式切换阈值</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ThePlatformAccess</source>
        <translation>平台接入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MotionDetection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Upgrade(login step)</source>
        <translation>升级（登录步骤）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade(upgrade step)</source>
        <translation>升级（升级步骤）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade(resotre step)</source>
        <translation>升级（恢复步骤）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade(reboot step)</source>
        <translation>升级（重启步骤）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade(no mach package)</source>
        <translation>升级（无匹配的升级包）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrade failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disconnected from the network</source>
        <translation>网络已断开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language mismatch</source>
        <translation>语言不匹配</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write flash failed</source>
        <translation>写闪存失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade package type does not match</source>
        <translation>升级包类型不匹配</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade package version does not match</source>
        <translation>升级包版本不匹配</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not found upgrade file</source>
        <translation>未找到升级文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upgrade canceled</source>
        <translation>升级已取消</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera No.</source>
        <translation>通道号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IP And Port</source>
        <translation>IP 和端口</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 — %2: %3</source>
        <extracomment>The Details of an error row: the code&apos;s text, then the request it concerns and why it failed.</extracomment>
        <translation>%1原因（%2）：%3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+86"/>
        <source>Error code: %1</source>
        <translation>错误码：%1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Ipc</source>
        <translation>添加 IPC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel preview</source>
        <translation>通道预览</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Opening file failed</source>
        <translation>打开文件失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing file failed</source>
        <translation>写入文件失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download canceled</source>
        <translation>下载已取消</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Open Configuration error</source>
        <translation>打开配置失败</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ParameterSettingFailqRgoXTrK</source>
        <translation>参数设置失败</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activate failed.</source>
        <translation>激活失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export GUID file failed.</source>
        <translation>导出 GUID 文件失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set questions failed.</source>
        <translation>设置安全问题失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modify network parameters failed.</source>
        <translation>修改网络参数失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Ambrel service failed</source>
        <translation>设置 Ambrel 服务失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Tessio failed.</source>
        <translation>设置 Tessio 失败。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device deny.</source>
        <translation>设备拒绝。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time out.</source>
        <translation>超时。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device not support.</source>
        <translation>设备不支持。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong password.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Error%1:others</source>
        <translation>错误%1：其他</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>The package server could not be reached</source>
        <translation>无法连接升级服务器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download broke off</source>
        <translation>下载中断</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The download timed out</source>
        <translation>下载超时</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The package server refused the package</source>
        <translation>升级服务器拒绝提供升级包</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The package server&apos;s certificate is not trusted</source>
        <translation>升级服务器的证书不受信任</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>The device still runs its old firmware after the reboot</source>
        <translation>设备重启后仍在运行旧固件</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::MainWindow</name>
    <message>
        <location filename="../ui/MainWidget/MainWindowDiscoveryPanels.cpp" line="+203"/>
        <source>Restore password succeed.</source>
        <translation>恢复密码成功。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restore password failed.</source>
        <translation>恢复密码失败。</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/MainWindowUpgrade.cpp" line="+106"/>
        <source>Another dialog box has been popped or some action has been taken.</source>
        <translation>已有对话框弹出或正在执行操作。</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/MainWindowFastConfig.cpp" line="+79"/>
        <location line="+21"/>
        <source>please config onekey configuration first.</source>
        <translation>请先配置一键配置参数。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A one-key configuration is running. Please wait until it has finished.</source>
        <translation>一键配置正在进行，请等待其完成。</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>One Key Config</source>
        <translation>一键配置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want to one key config?</source>
        <translation>是否进行一键配置？</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/MainWindowParams.cpp" line="+64"/>
        <source>Osd Left Alignment?</source>
        <translation>OSD 左对齐？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Osd Right Alignment?</source>
        <translation>OSD 右对齐？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Osd GB Alignment?</source>
        <translation>OSD 国标对齐？</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnFuncModel</name>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.cpp" line="+74"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate</source>
        <translation>激活状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 Address</source>
        <translation>IPv4地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft Vision</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 GateWay</source>
        <translation>IPv4网关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HttpPort</source>
        <translation>HTTP端口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 Mask</source>
        <translation>IPv4子网掩码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel NO</source>
        <translation>通道数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DSP Vision</source>
        <translation>DSP版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Address</source>
        <translation>IPv6地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 GateWay</source>
        <translation>IPv6网关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 Prefix Length</source>
        <translation>IPv6子网前缀长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support IPv6</source>
        <translation>是否支持IPv6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support Mod IPv6</source>
        <translation>是否支持修改IPv6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is Support DHCP</source>
        <translation>是否支持DHCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP</source>
        <translation>IPv4 DHCP</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.cpp" line="+119"/>
        <source>Not activated</source>
        <translation>未激活</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.cpp" line="+0"/>
        <source>Activated</source>
        <translation>已激活</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnFuncWidget</name>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.cpp" line="-44"/>
        <location line="+170"/>
        <location line="+24"/>
        <source>Total number: %1</source>
        <translation>设备总数: %1</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>The list is full: it holds at most %1 devices. Further devices found are not listed until some of these have gone.</source>
        <translation>列表已满：最多容纳 %1 台设备。在其中有设备离开之前，新发现的设备不会列出。</translation>
    </message>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncWidgetOperations.cpp" line="+137"/>
        <source>Activated</source>
        <translation>已激活</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>No ticked device waits for activation.</source>
        <translation>勾选的设备中没有待激活的设备。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activation finished: %1 succeeded.</source>
        <translation>激活完成：成功 %1 台。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activation finished: %1 succeeded, %2 failed. The failures are listed in the error list.</source>
        <translation>激活完成：成功 %1 台，失败 %2 台。失败详情见错误列表。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Network parameters modified: %1 succeeded.</source>
        <translation>网络参数修改完成：成功 %1 台。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Network parameters modified: %1 succeeded, %2 failed. The failures are listed in the error list.</source>
        <translation>网络参数修改完成：成功 %1 台，失败 %2 台。失败详情见错误列表。</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>GUID files exported to %1: %2 written.</source>
        <translation>GUID文件已导出到%1：写入 %2 个。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GUID files exported to %1: %2 written, %3 failed. The failures are listed in the error list.</source>
        <translation>GUID文件已导出到%1：写入 %2 个，失败 %3 台。失败详情见错误列表。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: the name %2 was taken, so &quot;%3&quot; was added.</source>
        <translation>%1：名称%2已被占用，因此加上了“%3”。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>... and %1 more.</source>
        <translation>……另有 %1 个。</translation>
    </message>
    <message>
        <location line="-243"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 more</source>
        <translation>%1，另有 %2 台</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not activated, so not exported (%1): %2.</source>
        <translation>未激活，未导出（%1 台）：%2。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::QuarnToolBar</name>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.cpp" line="+46"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modify Network</source>
        <translation>修改网络参数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Key Operate</source>
        <translation>一键操作</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Key Config</source>
        <translation>一键配置</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>One-key configuration is a batch-batch operation for bulk equipment.</source>
        <translation>一键配置是针对批量设备的批量操作。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::TicksOutOfSight</name>
    <message>
        <location filename="../ui/Common/DeviceList/TicksOutOfSight.cpp" line="+35"/>
        <source>1 device is ticked, and it is out of sight. Go on with it?</source>
        <translation>已勾选 1 台设备，它不在视野内。是否继续？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 devices are ticked, %2 of them out of sight. Go on with all %1?</source>
        <translation>已勾选 %1 台设备，其中 %2 台不在视野内。是否对全部 %1 台继续？</translation>
    </message>
</context>
<context>
    <name>CorvexWidget</name>
    <message>
        <location filename="../ui/MainWidget/CorvexWidget/CorvexWidget.ui" line="+6"/>
        <source>CorvexWidget</source>
        <translation>批量操作</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <location filename="../ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.ui" line="+6"/>
        <source>ErrorMessageWidget</source>
        <translation>ErrorMessageWidget</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Errror Message(0)</source>
        <translation>错误信息(0)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/MainWidget/MainWindow.ui" line="+14"/>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ui/Common/ErrorList/ErrorMessage.cpp" line="+19"/>
        <source>Incorrect user name or password. Please try again.</source>
        <translation>用户名或密码错误，请重试。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is not connected.</source>
        <translation>设备未连接。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDK is uninitialized. Please call the OVRIN_Init() interface before calling other interfaces.</source>
        <translation>SDK 未初始化，请先调用 OVRIN_Init() 接口再调用其他接口。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Channel number error. The device doesn&apos;t have corresponded channel, or this channel has been disabled.</source>
        <translation>通道号错误，设备没有对应的通道或该通道已被禁用。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number of connections to the device has reached its limit.</source>
        <translation>设备的连接数已达上限。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device version does not match the SDK.</source>
        <translation>设备版本与 SDK 不匹配。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to connect to the device.</source>
        <translation>连接设备失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to send data to the device.</source>
        <translation>向设备发送数据失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to receive data from the device.</source>
        <translation>从设备接收数据失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Due to a busy device or network, response to the request timeout.</source>
        <translation>设备或网络繁忙，请求响应超时。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The data received from the device is incomplete.</source>
        <translation>从设备接收的数据不完整。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The calls were made in the wrong order.</source>
        <translation>调用顺序错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No permission for this operation.</source>
        <translation>无权执行此操作。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device command timed out.</source>
        <translation>设备命令执行超时。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The serial port number is wrong.</source>
        <translation>串口号错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The alarm port number is wrong.</source>
        <translation>报警端口号错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameter error.</source>
        <translation>参数错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device channel is in the wrong state.</source>
        <translation>设备通道状态错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device has no hard disk.</source>
        <translation>设备没有硬盘。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The hard disk number is wrong.</source>
        <translation>硬盘号错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The hard disk of the device is full.</source>
        <translation>设备硬盘已满。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The hard disk of the device failed.</source>
        <translation>设备硬盘出错。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device doesn&apos;t support this function.</source>
        <translation>设备不支持此功能。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is busy.</source>
        <translation>设备忙。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to change the device parameters.</source>
        <translation>修改设备参数失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password has the wrong format.</source>
        <translation>密码格式错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The hard disk is being formatted; the operation cannot start.</source>
        <translation>硬盘正在格式化，无法开始操作。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device resources are insufficient.</source>
        <translation>设备资源不足。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device operation failed.</source>
        <translation>设备操作失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open the audio input of the computer.</source>
        <translation>打开电脑音频输入失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The voice talk of the device is in use.</source>
        <translation>设备语音对讲已被占用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time given is wrong.</source>
        <translation>输入的时间错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No matching file was found.</source>
        <translation>未找到匹配的文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create a file.</source>
        <translation>创建文件失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to open a file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The previous operation has not finished yet.</source>
        <translation>上一次操作尚未完成。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to get the current playback time.</source>
        <translation>获取当前回放时间失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playback failed.</source>
        <translation>回放失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file format is wrong.</source>
        <translation>文件格式错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The path is wrong.</source>
        <translation>路径错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SDK is out of memory.</source>
        <translation>SDK 内存不足。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sound card mode is wrong.</source>
        <translation>声卡模式错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The buffer is too small.</source>
        <translation>缓冲区太小。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create a socket.</source>
        <translation>创建套接字失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set up a socket.</source>
        <translation>设置套接字失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maximum number of connections has been reached.</source>
        <translation>已达到最大连接数。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user does not exist. Registered User ID has written off or not available.</source>
        <translation>用户不存在，注册的用户 ID 已注销或不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to write the flash memory.</source>
        <translation>写闪存失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The upgrade file is for another device.</source>
        <translation>升级文件不适用于此设备。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is upgrading.</source>
        <translation>设备正在升级。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of login users has reached the maximum number.</source>
        <translation>登录用户数已达上限。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of the upgrade package does not match the device.</source>
        <translation>升级包语言与设备不匹配。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to load the player library.</source>
        <translation>加载播放库失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The player library does not support this function.</source>
        <translation>播放库不支持此功能。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to load the display library.</source>
        <translation>加载显示库失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The display library does not support this function.</source>
        <translation>显示库不支持此功能。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The display surface cannot be used.</source>
        <translation>显示表面不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create the display.</source>
        <translation>创建显示失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The picture is not available.</source>
        <translation>图像不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to get the local network address.</source>
        <translation>获取本地网络地址失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The network address of this computer cannot be used.</source>
        <translation>本机网络地址不可用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to initialise the network library.</source>
        <translation>初始化网络库失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device has no IP channel.</source>
        <translation>设备没有 IP 通道。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A device with this name already exists.</source>
        <translation>同名设备已存在。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The hard disk is read-only.</source>
        <translation>硬盘为只读。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The hard disk is a redundancy disk.</source>
        <translation>硬盘为冗余盘。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device has no free channel for the camera.</source>
        <translation>设备没有可供摄像机使用的空闲通道。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address is already used by another channel.</source>
        <translation>该地址已被其他通道使用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The resolution of the camera is not supported.</source>
        <translation>不支持该摄像机的分辨率。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The upgrade package was not found.</source>
        <translation>未找到升级包。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file system of the hard disk is wrong.</source>
        <translation>硬盘文件系统错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is under maintenance and refused the request.</source>
        <translation>设备正在维护，拒绝了请求。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number of channels has reached its limit.</source>
        <translation>通道数已达上限。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The stream type is not supported.</source>
        <translation>不支持该码流类型。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user name is already taken.</source>
        <translation>用户名已被占用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The upgrade package is damaged.</source>
        <translation>升级包已损坏。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device time is wrong.</source>
        <translation>设备时间错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The record is too long.</source>
        <translation>记录过长。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device refused the connection.</source>
        <translation>设备拒绝了连接。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address of the device conflicts with another device.</source>
        <translation>设备地址与其他设备冲突。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The user is locked.</source>
        <translation>用户已被锁定。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array is already in use.</source>
        <translation>磁盘阵列已被使用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array has no free disk.</source>
        <translation>磁盘阵列没有空闲磁盘。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array is degraded.</source>
        <translation>磁盘阵列已降级。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array is damaged.</source>
        <translation>磁盘阵列已损坏。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array cannot be rebuilt.</source>
        <translation>磁盘阵列无法重建。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array type is not supported.</source>
        <translation>不支持该磁盘阵列类型。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk already exists.</source>
        <translation>虚拟磁盘已存在。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk does not exist.</source>
        <translation>虚拟磁盘不存在。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk is too small.</source>
        <translation>虚拟磁盘太小。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk is too large.</source>
        <translation>虚拟磁盘太大。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk is in use and cannot be deleted.</source>
        <translation>虚拟磁盘正在使用，无法删除。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No more virtual disks can be created.</source>
        <translation>无法再创建虚拟磁盘。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array has too many disks.</source>
        <translation>磁盘阵列的磁盘过多。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array has too few disks.</source>
        <translation>磁盘阵列的磁盘过少。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The physical disk does not belong to the disk array.</source>
        <translation>物理磁盘不属于该磁盘阵列。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The physical disk already belongs to another disk array.</source>
        <translation>物理磁盘已属于其他磁盘阵列。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array does not support this physical disk.</source>
        <translation>磁盘阵列不支持该物理磁盘。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array name is already taken.</source>
        <translation>磁盘阵列名称已被占用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array is being initialised.</source>
        <translation>磁盘阵列正在初始化。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk array is being rebuilt.</source>
        <translation>磁盘阵列正在重建。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk is being initialised.</source>
        <translation>虚拟磁盘正在初始化。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The virtual disk is being repaired.</source>
        <translation>虚拟磁盘正在修复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to configure the disk array.</source>
        <translation>配置磁盘阵列失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not enough permissions.</source>
        <translation>权限不足。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Another device on the network answers for this one with another key. Check the network for a copy of this device, then press Refresh.</source>
        <translation>网络中的另一台设备以不同的密钥代替本设备应答。请检查网络中是否有本设备的副本，然后点击“刷新”。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>EncodingDevice</source>
        <translation>编码设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MasterStation</source>
        <translation>管理机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DoorStation</source>
        <translation>门口机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IndoorStation</source>
        <translation>室内机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SecurityControlPanel</source>
        <translation>安防控制主机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AccessController</source>
        <translation>门禁控制器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SecurityRadar</source>
        <translation>安防雷达</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Device discovery is not running.</source>
        <translation>设备发现未运行。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device discovery is already running.</source>
        <translation>设备发现已在运行。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameter.</source>
        <translation>参数无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The answer of the device does not fit.</source>
        <translation>设备的应答超出缓冲区。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Network socket error.</source>
        <translation>网络套接字错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The answer of the device cannot be read.</source>
        <translation>无法读取设备的应答。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The call was made from the wrong thread.</source>
        <translation>调用所在线程错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device does not support this operation.</source>
        <translation>设备不支持此操作。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device deny.</source>
        <translation>设备拒绝。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is already activated.</source>
        <translation>设备已激活。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time out.</source>
        <translation>超时。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device refused the password as too weak.</source>
        <translation>设备认为密码强度太弱，拒绝了该密码。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key file cannot be read.</source>
        <translation>无法读取密钥文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is no longer in the list.</source>
        <translation>设备已不在列表中。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Too many devices answered to tell this one apart, so nothing was sent to it. Stop what floods the network, then press Refresh and try again. Why: this device&apos;s serial or MAC, or a serial or MAC heard with its key, found no room for a key, or came while the record of those was full. Without Refresh this ends once that serial or MAC has been silent as long as a device takes to count as offline; while the record is full, devices that found no room during the flood keep it full by their own answers, so every device that comes meanwhile stays refused until those too have been silent as long. A device that answered while there was no room stays refused while it answers. A device is not refused while every answer with its serial, its MAC or its key found room, a copy of its key under another serial or MAC included, and so did every answer of a serial or MAC heard with its key.</source>
        <translation>网络中应答的设备过多，无法区分本设备，因此未向其发送任何内容。请制止大量发送应答的来源，然后点击“刷新”并重试。原因：本设备的序列号或MAC地址，或与其密钥一同出现的序列号或MAC地址，因表已满未能保留某个密钥，或在其记录已满时出现。不点击“刷新”时，需等该序列号或MAC地址静默到设备被视为离线的时长后才会恢复；记录已满期间，在大量应答时未能保留的设备会以自身的应答使记录保持已满，因此期间出现的每台设备都会被拒绝，直到这些设备也静默同样长的时间。在表已满时应答的设备，只要仍在应答便一直被拒绝。只要带有本设备序列号、MAC地址或密钥的每个应答都已保留（包括以其他序列号或MAC地址出现的其密钥副本），且与其密钥一同出现的序列号或MAC地址的每个应答也都已保留，本设备就不会被拒绝。</translation>
    </message>
    <message>
        <location line="+54"/>
        <location filename="../ui/Common/ErrorList/ErrorModel.cpp" line="+262"/>
        <source>Error Id : %1</source>
        <translation>错误码：%1</translation>
    </message>
    <message>
        <location filename="../ui/Common/ErrorList/ErrorModel.cpp" line="-255"/>
        <source>Device Busy.</source>
        <translation>设备忙。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Error.</source>
        <translation>设备错误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Operation.</source>
        <translation>无效操作。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid XML Format.</source>
        <translation>XML 格式无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid XML Content.</source>
        <translation>XML 内容无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reboot Required.</source>
        <translation>需要重启。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device not support.</source>
        <translation>设备不支持。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add ipc failed.</source>
        <translation>添加 IPC 失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading data failed.</source>
        <translation>上传数据失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Request too large.</source>
        <translation>请求过大。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unreadable device reply.</source>
        <translation>设备返回内容无法解析，未写入。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The package server&apos;s certificate was refused.</source>
        <translation>升级包服务器的证书未通过验证，未查询新固件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not checked for a package: the device&apos;s firmware code could not be read.</source>
        <translation>未能检查升级包：无法读取设备的固件代码。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device&apos;s document could not be kept as the device wrote it; nothing was written.</source>
        <translation>无法按设备写入的原样保留设备的文档，未写入。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program could not make the document to send; nothing was sent.</source>
        <translation>程序无法生成要发送的文档，未发送。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device&apos;s reply could not be read; the request may have been carried out.</source>
        <translation>无法解析设备的回复，请求可能已执行。</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>Device not support onvif.</source>
        <translation>设备不支持 ONVIF。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device not support cgi.</source>
        <translation>设备不支持 CGI。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect user name or password.</source>
        <translation>用户名或密码错误。</translation>
    </message>
    <message>
        <location line="-228"/>
        <source>No newer package for this device on the package server.</source>
        <translation>升级服务器上没有此设备的更新升级包。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not checked for a package: the package server did not answer or the device&apos;s firmware code could not be read.</source>
        <translation>未能检查升级包：升级服务器无应答，或无法读取设备的固件代码。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not checked for a package: no package server is configured.</source>
        <translation>未能检查升级包：未配置升级服务器。</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Saving to the device database failed.</source>
        <translation>保存到设备数据库失败。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not written: this minute&apos;s file name and &quot;-2&quot; to &quot;-100&quot; were all taken.</source>
        <translation>未写入：本分钟的文件名及“-2”至“-100”均已被占用。</translation>
    </message>
</context>
<context>
    <name>QuarnFuncWidget</name>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.ui" line="+6"/>
        <source>QuarnFuncWidget</source>
        <translation>QuarnFuncWidget</translation>
    </message>
</context>
<context>
    <name>QuarnToolBar</name>
    <message>
        <location filename="../ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.ui" line="+10"/>
        <source>QuarnToolBar</source>
        <translation>QuarnToolBar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Total number:0</source>
        <translation>设备总数:0</translation>
    </message>
</context>
<context>
    <name>kalui::ChaseImageDialog</name>
    <message>
        <source>Loading...</source>
        <translation type="vanished">加载中...</translation>
    </message>
</context>
</TS>
