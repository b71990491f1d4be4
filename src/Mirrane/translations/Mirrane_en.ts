<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Mirrane::CCDMirrane</name>
    <message>
        <source>CCD</source>
        <translation>CCD</translation>
    </message>
    <message>
        <source>Includes video,gain,White Balance,Day/Night Switch param,etc.</source>
        <translation>Includes video,gain,White Balance,Day/Night Switch param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::CompressMirrane</name>
    <message>
        <source>Compress</source>
        <translation>Compress</translation>
    </message>
</context>
<context>
    <name>Mirrane::DSTMirrane</name>
    <message>
        <source>DST</source>
        <translation>DST</translation>
    </message>
    <message>
        <source>Includes DST param,etc.</source>
        <translation>Includes DST param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::DecoderMirrane</name>
    <message>
        <source>Decoder</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Includes BaudRate,DataBit,StopBit param,etc.</source>
        <translation>Includes BaudRate,DataBit,StopBit param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::ExceptionMirrane</name>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Includes exception param,etc.</source>
        <translation>Includes exception param,etc.</translation>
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
        <translation>Includes FTP param,etc.</translation>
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
        <translation>Includes Router address, http port param,etc.</translation>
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
        <translation>Includes NTP Server Name and IP param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::NetMirrane</name>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Includes address, port, DHCP,PPPoE param,etc.</source>
        <translation>Includes address, port, DHCP,PPPoE param,etc.</translation>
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
        <translation>Includes OSD information and positon.</translation>
    </message>
</context>
<context>
    <name>Mirrane::PicMirrane</name>
    <message>
        <source>Pic</source>
        <translation>Pic</translation>
    </message>
    <message>
        <source>Includes video format,video loss detection,motion detection, OSD param,etc.</source>
        <translation>Includes video format,video loss detection,motion detection, OSD param,etc.</translation>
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
        <translation>Includes PPP, serial param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::RecordMirrane</name>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Includes Recording Arming,Recording time param,etc.</source>
        <translation>Includes Recording Arming,Recording time param,etc.</translation>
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
        <translation>Includes SNMP param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::TimeMirrane</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Includes Time param.</source>
        <translation>Includes Time param.</translation>
    </message>
</context>
<context>
    <name>Mirrane::UserMirrane</name>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Includes User right, user name, password param,etc.</source>
        <translation>Includes User right, user name, password param,etc.</translation>
    </message>
</context>
<context>
    <name>Mirrane::WifiMirrane</name>
    <message>
        <source>Wifi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Includes working mode,encryption mode param,etc.</source>
        <translation>Includes working mode,encryption mode param,etc.</translation>
    </message>
</context>
</TS>
