<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CorvexPlugin::MainWindow</name>
    <message>
        <source>please config onekey configuration first.</source>
        <translation>please config onekey configuration first.</translation>
    </message>
    <message>
        <source>A one-key configuration is running. Please wait until it has finished.</source>
        <translation>A one-key configuration is running. Please wait until it has finished.</translation>
    </message>
</context>
</TS>
