<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AcPageDelegate</name>
    <message>
        <source>fanspeed</source>
        <translation>fan speed</translation>
    </message>
    <message>
        <source>Fanspeed setting</source>
        <translation>Fan speed setting</translation>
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
    <name>AircondictionDelegate</name>
    <message>
        <source>dehumidity</source>
        <translation>dehumidify</translation>
    </message>
</context>
<context>
    <name>BgMusicDelegate</name>
    <message>
        <source>all repeate</source>
        <translation>repeat all</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <source>Fanspeed</source>
        <translation>Fan speed</translation>
    </message>
    <message>
        <source>Sahre pwm</source>
        <translation>Share pwm</translation>
    </message>
    <message>
        <source>Fanspeed setting</source>
        <translation>Fan speed setting</translation>
    </message>
    <message>
        <source>fanspeed 1 value</source>
        <translation>fan speed 1 value</translation>
    </message>
    <message>
        <source>fanspeed 2 value</source>
        <translation>fan speed 2 value</translation>
    </message>
    <message>
        <source>fanspeed 3 value</source>
        <translation>fan speed 3 value</translation>
    </message>
    <message>
        <source>fanspeed 4 value</source>
        <translation>fan speed 4 value</translation>
    </message>
    <message>
        <source>fanspeed 1 feedback value</source>
        <translation>fan speed 1 feedback value</translation>
    </message>
    <message>
        <source>fanspeed 2 feedback value</source>
        <translation>fan speed 2 feedback value</translation>
    </message>
    <message>
        <source>fanspeed 3 feedback value</source>
        <translation>fan speed 3 feedback value</translation>
    </message>
    <message>
        <source>fanspeed 4 feedback value</source>
        <translation>fan speed 4 feedback value</translation>
    </message>
    <message>
        <source>volumn setting</source>
        <translation>volume setting</translation>
    </message>
</context>
<context>
    <name>ViewTree</name>
    <message>
        <source>Sahre pwm</source>
        <translation>Share pwm</translation>
    </message>
    <message>
        <source>Fanspeed</source>
        <translation>Fan speed</translation>
    </message>
    <message>
        <source>Fanspeed setting</source>
        <translation>Fan speed setting</translation>
    </message>
    <message>
        <source>fanspeed %1 value:</source>
        <translation>fan speed %1 value:</translation>
    </message>
    <message>
        <source>fanspeed %1 feedback value:</source>
        <translation>fan speed %1 feedback value:</translation>
    </message>
    <message>
        <source>volumn setting</source>
        <translation>volume setting</translation>
    </message>
</context>
</TS>
