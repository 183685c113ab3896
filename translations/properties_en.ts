<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ViewTree</name>
    <message>
        <source>swtich addr.</source>
        <translation>switch addr.</translation>
    </message>
    <message>
        <source>all repeate</source>
        <translation>repeat all</translation>
    </message>
    <message>
        <source>dehumidity</source>
        <translation>dehumidify</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>Celsius(℃)</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <source>swtich addr.</source>
        <translation>switch addr.</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>Celsius(℃)</translation>
    </message>
    <message>
        <source>dehumidity</source>
        <translation>dehumidify</translation>
    </message>
    <message>
        <source>all repeate</source>
        <translation>repeat all</translation>
    </message>
</context>
</TS>
