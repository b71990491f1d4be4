<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>AcsParamConfigUI</name>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AcsParamConfigUI</source>
        <translation>门禁参数</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceSettings</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceInformation</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>VoicePrompt</source>
        <translation>语音提示</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>UploadLinkageCapturePicture</source>
        <translation>上传联动抓图</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SaveScreenshotImage</source>
        <translation>保存抓拍图片</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>FaceRecognitionPattern</source>
        <translation>人脸识别模式</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>NFCEnabled</source>
        <translation>NFC卡使能</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>M1CardCanMake</source>
        <translation>M1卡使能</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EMCardCanMake</source>
        <translation>EM卡使能</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DoorInformation</source>
        <translation>门信息</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>MagneticDoor</source>
        <translation>门磁</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ExitButtonType</source>
        <translation>开门按钮类型</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DoorLockedTime</source>
        <translation>开门持续时间(秒)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>TheDoorOpenOvertimeAlarm</source>
        <translation>开门超时报警(秒)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SuperPassword</source>
        <translation>超级密码</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>M1CardEncryptionVerification</source>
        <translation>M1卡加密验证</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>OpenSectorEncryptionVerifucation</source>
        <translation>开启扇区加密验证</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Sector</source>
        <translation>扇区</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IntelligentConfiguration</source>
        <translation>智能配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>HumanDetection</source>
        <translation>活体检测</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LiveFaceDetectionSecurityLevel</source>
        <translation>活体检测安全等级</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IdentifyTheDistancebqgFVDCKMh</source>
        <translation>识别距离(米)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmentalModelNUNOGxBXeY</source>
        <translation>环境模式</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ContinuousRecognitioYRbDmvjV</source>
        <translation>连续识别间隔(秒)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>PitchAngle</source>
        <translation>俯仰角</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LeftAndRightHorizontbBvdmPXW</source>
        <translation>左右偏航角</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Face11MatchingThreshold</source>
        <translation>人脸1:1比对阈值</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Face1NMatchingThreshold</source>
        <translation>人脸1:N比对阈值</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmentalProtectionMode</source>
        <translation>环保模式</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmencCajxwCI</source>
        <translation>环保模式1:1阈值</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>EnvironmenGbkzthel</source>
        <translation>环保模式1:N阈值</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>IntercomConfiguratioFnusaDX</source>
        <translation>对讲配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>NumberOfTheConfiguration</source>
        <translation>编号配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>DeviceType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>ProjectNo</source>
        <translation>期号</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>BuildingNoL14XHCDI</source>
        <translation>楼号</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>BuildingNo</source>
        <translation>单元号</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>LayerNo</source>
        <translation>层号</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>CodeIndex</source>
        <translation>编号</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AssociatedNetworkConfiguration</source>
        <translation>关联网络配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>SIPServerIP</source>
        <translation>SIP服务器地址</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>HypervisorIPAddress</source>
        <translation>管理中心地址</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>AccordingTlkDgfrHv</source>
        <translation>图像配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>WDR</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>FillLightMode</source>
        <translation>补光灯模式</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.ui" line="4" />
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::AcsParamConfig</name>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="30" />
        <source>DeviceParametersSettings</source>
        <translation>设备参数配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="51" />
        <source>NormalMode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="52" />
        <source>TheDepthOfThePattern</source>
        <translation>深度模式</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="58" />
        <source>AlwaysOpen</source>
        <translation>常开</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="58" />
        <source>AlwaysClose</source>
        <translation>常闭</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="63" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="226" />
        <source>PasswordLengthIs%1-%2</source>
        <translation>密码长度为%1-%2位</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>Common</source>
        <translation>普通</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="71" />
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="73" />
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="73" />
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="73" />
        <source>1.5</source>
        <translation>1.5</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="74" />
        <source>2.0</source>
        <translation>2.0</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="74" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="107" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="109" />
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="76" />
        <source>Mode1</source>
        <translation>室内</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="76" />
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>DoorStation</source>
        <translation>门口机</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>OuterDoorStation</source>
        <translation>围墙机</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="88" />
        <source>TheDoorbellMachine</source>
        <translation>门铃</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>MasterStation</source>
        <translation>管理机</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>Access</source>
        <translation>门禁设备</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="89" />
        <source>DoorStationVSerie</source>
        <translation>别墅门口机</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="90" />
        <source>Doorphone</source>
        <translation>确认机</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="106" />
        <source>OpenCUMN5SS7</source>
        <translation>开启</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="106" />
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="109" />
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="109" />
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/AcsParamConfig.cpp" line="300" />
        <source>NumberRange%1-%2</source>
        <translation>请输入%1到%2之间的整数。</translation>
    </message>
</context>
<context>
    <name>CorvexPlugin::InterComParamDialog</name>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="36" />
        <source>DeviceParametersSettings</source>
        <translation>设备参数配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="63" />
        <source>PSystem</source>
        <translation>P制(50Hz)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="63" />
        <source>NSystem</source>
        <translation>N制(60Hz)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="64" />
        <source>OpenCUMN5SS7</source>
        <translation>开启</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="64" />
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="70" />
        <source>Timing</source>
        <translation>定时</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="70" />
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="86" />
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="105" />
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="87" />
        <source>Mode1</source>
        <translation>室内</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="87" />
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.cpp" line="256" />
        <source>NumberRange%1-%2</source>
        <translation>请输入%1到%2之间的整数。</translation>
    </message>
</context>
<context>
    <name>InterComParamConfigUI</name>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>SetVideoParaByExcelWidget</source>
        <translation>对讲参数</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ThePlatformAccess</source>
        <translation>平台接入</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>PlatformAccess</source>
        <translation>平台接入方式</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>TurnOn</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ServerAddress</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>RegistrationStatus</source>
        <translation>注册状态</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>VerificationCode/EncryptionKey</source>
        <translation>验证码/加密密钥</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>AccordingToTheConfiguration</source>
        <translation>显示配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>StandardLB0QHP61</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>WDR</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>WideDynamicGrade</source>
        <translation>宽动态等级</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>RestoreDefault</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FillLightMode</source>
        <translation>补光灯模式</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>BrightnessOfSupplemeEUGqtKyJ</source>
        <translation>白天补光亮度</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>NightFillLightBrightIhRIJyzM</source>
        <translation>夜间补光亮度</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>StartTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EndTime</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>MotionDetection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>TheSensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>AccessControlAndLadderControl</source>
        <translation>门禁与梯控</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>DoorName</source>
        <translation>门名称</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>OpenTime</source>
        <translation>开门时长(秒)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>CardEncryptionParameLMePtNSB</source>
        <translation>卡片加密参数</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>IntelligentConfiguration</source>
        <translation>智能配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceParameterConfiguration</source>
        <translation>人脸参数配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnableInVivoDetection</source>
        <translation>启用活体检测</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>LiveDetectionLevel</source>
        <translation>活体检测等级</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>ApplicationMode</source>
        <translation>应用模式</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>Face1NMatchingThreshold</source>
        <translation>人脸1:N比对阈值</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionTimeoutValue</source>
        <translation>人脸识别超时(秒)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionInterval</source>
        <translation>人脸识别间隔(秒)</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FaceRecognitionEyeSpKRgJFiOS</source>
        <translation>人脸识别瞳距</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmentalProtectionMode</source>
        <translation>环保模式</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmentalModeSwitchingThreshold</source>
        <translation>环保模式切换阈值</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>EnvironmenGbkzthel</source>
        <translation>环保模式1:N阈值</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FingerprintParameterFCqAcDrl</source>
        <translation>指纹参数配置</translation>
    </message>
    <message>
        <location filename="../work/wt/acs/src/CorvexPlugin/ui/BaseWidget/AcsParaCorvex/InterComParamDialog.ui" line="4" />
        <source>FingerprintModuleSensitivity</source>
        <translation>指纹模块灵敏度</translation>
    </message>
</context>
</TS>