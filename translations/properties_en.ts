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
    <message>
        <source>knx bus</source>
        <translation>KNX bus</translation>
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
    <message>
        <source>knx bus</source>
        <translation>KNX bus</translation>
    </message>
    <message>
        <source>order(turn up/off=1/0)</source>
        <translation>order(turn up/down=1/0)</translation>
    </message>
    <message>
        <source>reverse(turn up/off=0/1)</source>
        <translation>reverse(turn up/down=0/1)</translation>
    </message>
</context>
</TS>
