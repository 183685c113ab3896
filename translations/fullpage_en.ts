<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AirCondictionUI</name>
    <message>
        <source>Aircondiction</source>
        <translation>Air conditioner</translation>
    </message>
    <message>
        <source>Cold:Enable
Addr:%1</source>
        <translation>Cool:Enable
Addr:%1</translation>
    </message>
    <message>
        <source>Dehumidity:Enable
Addr:%1</source>
        <translation>Dehumidify:Enable
Addr:%1</translation>
    </message>
    <message>
        <source>fanspeed:
send value 1:%1
feedback value 1:%2
</source>
        <translation>fan speed:
send value 1:%1
feedback value 1:%2
</translation>
    </message>
    <message>
        <source>fanspeed:
send value 2:%1
feedback value 2:%2
</source>
        <translation>fan speed:
send value 2:%1
feedback value 2:%2
</translation>
    </message>
    <message>
        <source>fanspeed:
send value 3:%1
feedback value 3:%2
</source>
        <translation>fan speed:
send value 3:%1
feedback value 3:%2
</translation>
    </message>
    <message>
        <source>fanspeed:
send value 4:%1
feedback value 4:%2
</source>
        <translation>fan speed:
send value 4:%1
feedback value 4:%2
</translation>
    </message>
    <message>
        <source>Mode send data must be setting differently!</source>
        <translation>The mode send values must differ!</translation>
    </message>
    <message>
        <source>Fanspeed send data must be setting differently!</source>
        <translation>The fan speed send values must differ!</translation>
    </message>
    <message>
        <source>Fanspeed send data must be setting from small to large!</source>
        <translation>The fan speed send values must rise from small to large!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>BgMusicUI</name>
    <message>
        <source>all repeate</source>
        <translation>repeat all</translation>
    </message>
    <message>
        <source>Volumn down</source>
        <translation>Volume down</translation>
    </message>
    <message>
        <source>Volumn up</source>
        <translation>Volume up</translation>
    </message>
    <message>
        <source>volumn setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>volume setting:
status set addr:%1
feedback status addr:%2</translation>
    </message>
    <message>
        <source>Send data must be different value!</source>
        <translation>The send values must differ!</translation>
    </message>
</context>
<context>
    <name>ThermostatUI</name>
    <message>
        <source>[Fanspeed]</source>
        <translation>[Fan speed]</translation>
    </message>
</context>
</TS>
