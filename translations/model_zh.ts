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
        <source>switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>温控器</translation>
    </message>
    <message>
        <source>aircondiction</source>
        <translation>空调</translation>
    </message>
    <message>
        <source>bgMusic</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <source>airMeter</source>
        <translation>空气质量</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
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
