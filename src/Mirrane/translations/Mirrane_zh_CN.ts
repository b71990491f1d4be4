<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Mirrane::CCDMirrane</name>
    <message>
        <location filename="../CCDMirrane.cpp" line="+7"/>
        <source>CCD</source>
        <translation>CCD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes video,gain,White Balance,Day/Night Switch param,etc.</source>
        <translation>包括视频、增益、白平衡、日夜切换等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::CompressMirrane</name>
    <message>
        <location filename="../CompressMirrane.cpp" line="+7"/>
        <source>Compress</source>
        <translation>压缩</translation>
    </message>
</context>
<context>
    <name>Mirrane::DSTMirrane</name>
    <message>
        <location filename="../DSTMirrane.cpp" line="+7"/>
        <source>DST</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes DST param,etc.</source>
        <translation>包括夏令时等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::DecoderMirrane</name>
    <message>
        <location filename="../DecoderMirrane.cpp" line="+7"/>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes BaudRate,DataBit,StopBit param,etc.</source>
        <translation>包括波特率、数据位、停止位等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::ExceptionMirrane</name>
    <message>
        <location filename="../ExceptionMirrane.cpp" line="+7"/>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes exception param,etc.</source>
        <translation>包括异常处理等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::FTPMirrane</name>
    <message>
        <location filename="../FTPMirrane.cpp" line="+7"/>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes FTP param,etc.</source>
        <translation>包括FTP等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::NATMirrane</name>
    <message>
        <location filename="../NATMirrane.cpp" line="+7"/>
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes Router address, http port param,etc.</source>
        <translation>包括路由器地址、HTTP端口等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::NTPMirrane</name>
    <message>
        <location filename="../NTPMirrane.cpp" line="+7"/>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes NTP Server Name and IP param,etc.</source>
        <translation>包括NTP服务器名称和IP等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::NetMirrane</name>
    <message>
        <location filename="../NetMirrane.cpp" line="+10"/>
        <source>Net</source>
        <translation>网络</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes address, port, DHCP,PPPoE param,etc.</source>
        <translation>包括地址、端口、DHCP、PPPoE等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::OSDMirrane</name>
    <message>
        <location filename="../OSDMirrane.cpp" line="+16"/>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes OSD information and positon.</source>
        <translation>包括OSD信息和位置。</translation>
    </message>
</context>
<context>
    <name>Mirrane::PicMirrane</name>
    <message>
        <location filename="../PicMirrane.cpp" line="+10"/>
        <source>Pic</source>
        <translation>图像</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes video format,video loss detection,motion detection, OSD param,etc.</source>
        <translation>包括视频制式、视频丢失检测、移动侦测、OSD等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::RS232Mirrane</name>
    <message>
        <location filename="../RS232Mirrane.cpp" line="+7"/>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes PPP, serial param,etc.</source>
        <translation>包括PPP、串口等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::RecordMirrane</name>
    <message>
        <location filename="../RecordMirrane.cpp" line="+7"/>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes Recording Arming,Recording time param,etc.</source>
        <translation>包括录像布防、录像时间等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::SNMPMirrane</name>
    <message>
        <location filename="../SNMPMirrane.cpp" line="+7"/>
        <source>SNMP</source>
        <translation>SNMP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes SNMP param,etc.</source>
        <translation>包括SNMP等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::TimeMirrane</name>
    <message>
        <location filename="../TimeMirrane.cpp" line="+7"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes Time param.</source>
        <translation>包括时间参数。</translation>
    </message>
</context>
<context>
    <name>Mirrane::UserMirrane</name>
    <message>
        <location filename="../UserMirrane.cpp" line="+10"/>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes User right, user name, password param,etc.</source>
        <translation>包括用户权限、用户名、密码等参数</translation>
    </message>
</context>
<context>
    <name>Mirrane::WifiMirrane</name>
    <message>
        <location filename="../WifiMirrane.cpp" line="+7"/>
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes working mode,encryption mode param,etc.</source>
        <translation>包括工作模式、加密模式等参数</translation>
    </message>
</context>
</TS>
