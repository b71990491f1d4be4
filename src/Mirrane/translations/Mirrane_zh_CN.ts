<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Mirrane::CCDMirrane</name>
    <message>
        <source>CCD</source>
        <translation>CCD</translation>
    </message>
    <message>
        <source>Includes video,gain,White Balance,Day/Night Switch param,etc.</source>
        <translation>包括视频、增益、白平衡、日夜切换等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::CompressMirrane</name>
    <message>
        <source>Compress</source>
        <translation>压缩</translation>
    </message>
</context>
<context>
    <name>Mirrane::DSTMirrane</name>
    <message>
        <source>DST</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Includes DST param,etc.</source>
        <translation>包括夏令时等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::DecoderMirrane</name>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Includes BaudRate,DataBit,StopBit param,etc.</source>
        <translation>包括波特率、数据位、停止位等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::ExceptionMirrane</name>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Includes exception param,etc.</source>
        <translation>包括异常处理等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::FTPMirrane</name>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Includes FTP param,etc.</source>
        <translation>包括FTP等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::NATMirrane</name>
    <message>
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>Includes Router address, http port param,etc.</source>
        <translation>包括路由器地址、HTTP端口等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::NTPMirrane</name>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Includes NTP Server Name and IP param,etc.</source>
        <translation>包括NTP服务器名称和IP等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::NetMirrane</name>
    <message>
        <source>Net</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Includes address, port, DHCP,PPPoE param,etc.</source>
        <translation>包括地址、端口、DHCP、PPPoE等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::OSDMirrane</name>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Includes OSD information and positon.</source>
        <translation>包括OSD信息和位置。</translation>
    </message>
</context>
<context>
    <name>Mirrane::PicMirrane</name>
    <message>
        <source>Pic</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Includes video format,video loss detection,motion detection, OSD param,etc.</source>
        <translation>包括视频制式、视频丢失检测、移动侦测、OSD等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::RS232Mirrane</name>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>Includes PPP, serial param,etc.</source>
        <translation>包括PPP、串口等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::RecordMirrane</name>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Includes Recording Arming,Recording time param,etc.</source>
        <translation>包括录像布防、录像时间等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::SNMPMirrane</name>
    <message>
        <source>SNMP</source>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>Includes SNMP param,etc.</source>
        <translation>包括SNMP等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::TimeMirrane</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Includes Time param.</source>
        <translation>包括时间参数。</translation>
    </message>
</context>
<context>
    <name>Mirrane::UserMirrane</name>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Includes User right, user name, password param,etc.</source>
        <translation>包括用户权限、用户名、密码等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::WifiMirrane</name>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Includes working mode,encryption mode param,etc.</source>
        <translation>包括工作模式、加密模式等参数</translation>
    </message>
</context>
</TS>
