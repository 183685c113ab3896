<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PanelParameter</name>
    <message>
        <source>Cannot open database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.</source>
        <translation>无法建立数据库连接。</translation>
    </message>
    <message>
        <source> Inch(%1*%2)</source>
        <translation> 英寸(%1*%2)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Unable to establish a database connection: %1 is not a regular file.</source>
        <translation>无法建立数据库连接：%1 不是普通文件。</translation>
    </message>
</context>
<context>
    <name>UiPointSetClass</name>
    <message>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
</context>
</TS>
