<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>kalui::BaseDialog</name>
    <message>
        <location filename="../kalui/BaseDialog.cpp" line="+61"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kalui::CMultiPageTableView</name>
    <message>
        <location filename="../kalui/CMultiPageTableView.cpp" line="+52"/>
        <source>%1 / page</source>
        <translation>%1 条/页</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Total %1</source>
        <translation>共 %1 条</translation>
    </message>
</context>
<context>
    <name>kalui::ChaseImageDialog</name>
    <message>
        <location filename="../kalui/ChaseImageDialog.cpp" line="+43"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kalui::PathComboBox</name>
    <message>
        <location filename="../kalui/PathComboBox.cpp" line="+33"/>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>kalui::SearchEdit</name>
    <message>
        <location filename="../kalui/SearchEdit.cpp" line="+23"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>kalui::TipDialogWithButtom</name>
    <message>
        <location filename="../kalui/TipDialogWithButtom.cpp" line="+43"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kalui::WarningDialog</name>
    <message>
        <location filename="../kalui/WarningDialog.cpp" line="+51"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
