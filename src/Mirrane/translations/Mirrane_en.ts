<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>Includes video,gain,White Balance,Day/Night Switch param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::CompressMirrane</name>
    <message>
        <location filename="../CompressMirrane.cpp" line="+7"/>
        <source>Compress</source>
        <translation>Compress</translation>
    </message>
</context>
<context>
    <name>Mirrane::DSTMirrane</name>
    <message>
        <location filename="../DSTMirrane.cpp" line="+7"/>
        <source>DST</source>
        <translation>DST</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes DST param,etc.</source>
        <translation>Includes DST param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::DecoderMirrane</name>
    <message>
        <location filename="../DecoderMirrane.cpp" line="+7"/>
        <source>Decoder</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes BaudRate,DataBit,StopBit param,etc.</source>
        <translation>Includes BaudRate,DataBit,StopBit param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::ExceptionMirrane</name>
    <message>
        <location filename="../ExceptionMirrane.cpp" line="+7"/>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes exception param,etc.</source>
        <translation>Includes exception param,etc.</translation>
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
        <translation>Includes FTP param,etc.</translation>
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
        <translation>Includes Router address, http port param,etc.</translation>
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
        <translation>Includes NTP Server Name and IP param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::NetMirrane</name>
    <message>
        <location filename="../NetMirrane.cpp" line="+10"/>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes address, port, DHCP,PPPoE param,etc.</source>
        <translation>Includes address, port, DHCP,PPPoE param,etc.</translation>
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
        <translation>Includes OSD information and positon.</translation>
    </message>
</context>
<context>
    <name>Mirrane::PicMirrane</name>
    <message>
        <location filename="../PicMirrane.cpp" line="+10"/>
        <source>Pic</source>
        <translation>Pic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes video format,video loss detection,motion detection, OSD param,etc.</source>
        <translation>Includes video format,video loss detection,motion detection, OSD param,etc.</translation>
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
        <translation>Includes PPP, serial param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::RecordMirrane</name>
    <message>
        <location filename="../RecordMirrane.cpp" line="+7"/>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes Recording Arming,Recording time param,etc.</source>
        <translation>Includes Recording Arming,Recording time param,etc.</translation>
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
        <translation>Includes SNMP param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::TimeMirrane</name>
    <message>
        <location filename="../TimeMirrane.cpp" line="+7"/>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes Time param.</source>
        <translation>Includes Time param.</translation>
    </message>
</context>
<context>
    <name>Mirrane::UserMirrane</name>
    <message>
        <location filename="../UserMirrane.cpp" line="+10"/>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes User right, user name, password param,etc.</source>
        <translation>Includes User right, user name, password param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::WifiMirrane</name>
    <message>
        <location filename="../WifiMirrane.cpp" line="+7"/>
        <source>Wifi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Includes working mode,encryption mode param,etc.</source>
        <translation>Includes working mode,encryption mode param,etc.</translation>
    </message>
</context>
</TS>
