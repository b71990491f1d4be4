<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CorvexPlugin::MainWindow</name>
    <message>
        <source>please config onekey configuration first.</source>
        <translation>请先配置一键配置参数。</translation>
    </message>
    <message>
        <source>A one-key configuration is running. Please wait until it has finished.</source>
        <translation>一键配置正在进行，请等待其完成。</translation>
    </message>
</context>
</TS>
