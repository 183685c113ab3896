<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>OnekeyItem</name>
    <message>
        <source>intelligent scene</source>
        <translation>一键场景</translation>
    </message>
</context>
</TS>
