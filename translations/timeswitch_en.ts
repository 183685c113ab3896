<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>LogicFuncSettingDialog</name>
    <message>
        <source>If logic result if true</source>
        <translation>If logic result is true</translation>
    </message>
    <message>
        <source>Input group address can not the same width output group address!</source>
        <translation>An input group address cannot be the same as an output group address!</translation>
    </message>
</context>
<context>
    <name>MyItem</name>
    <message>
        <source>Can not set the scene less than 1 minute!</source>
        <translation>A scene cannot be shorter than 1 minute!</translation>
    </message>
</context>
</TS>
