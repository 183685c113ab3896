<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AircondictionSettingDialog_knx</name>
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
    <message>
        <source>Mode send data must be setting differently!</source>
        <translation>The mode send values must differ!</translation>
    </message>
    <message>
        <source>mode 3 represents custom mode of mode 2,because you can edit the send value temperature!</source>
        <translation>mode 3 represents mode 2 with custom values: you can edit the send value of each temperature!</translation>
    </message>
    <message>
        <source>mode 1 represents 2 byte standard packets of knx;</source>
        <translation>mode 1 represents 2 byte standard packets of KNX;</translation>
    </message>
</context>
<context>
    <name>AircondictionSettingDialog_rs485</name>
    <message>
        <source>dehumidity</source>
        <translation>dehumidify</translation>
    </message>
</context>
<context>
    <name>AircondictionSettingWidget_knx</name>
    <message>
        <source>Fahrenheit(℉）</source>
        <translation>Fahrenheit(℉)</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>Celsius(℃)</translation>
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
        <source>seting group addr.</source>
        <translation>setting group addr.</translation>
    </message>
    <message>
        <source>mode 1 value;</source>
        <translation>mode 1 value:</translation>
    </message>
    <message>
        <source>fanspeed 1 value:</source>
        <translation>fan speed 1 value:</translation>
    </message>
    <message>
        <source>fanspeed 1 feedback value: </source>
        <translation>fan speed 1 feedback value: </translation>
    </message>
    <message>
        <source>fanspeed 2 value:</source>
        <translation>fan speed 2 value:</translation>
    </message>
    <message>
        <source>fanspeed 2 feedback value: </source>
        <translation>fan speed 2 feedback value: </translation>
    </message>
    <message>
        <source>fanspeed 3 value:</source>
        <translation>fan speed 3 value:</translation>
    </message>
    <message>
        <source>fanspeed 3 feedback value: </source>
        <translation>fan speed 3 feedback value: </translation>
    </message>
    <message>
        <source>fanspeed 4 value:</source>
        <translation>fan speed 4 value:</translation>
    </message>
    <message>
        <source>fanspeed 4 feedback value: </source>
        <translation>fan speed 4 feedback value: </translation>
    </message>
    <message>
        <source>knx bus</source>
        <translation>KNX bus</translation>
    </message>
</context>
<context>
    <name>bgMusicSettingDialog_Knx</name>
    <message>
        <source>music formate %1 value:</source>
        <translation>music source %1 value:</translation>
    </message>
    <message>
        <source>music formate %1 feedback value:</source>
        <translation>music source %1 feedback value:</translation>
    </message>
    <message>
        <source>--volumn parameter setting--</source>
        <translation>--volume parameter setting--</translation>
    </message>
    <message>
        <source>Send data must be different value!</source>
        <translation>The send values must differ!</translation>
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
<context>
    <name>bgMusicSettingDialog_rs485</name>
    <message>
        <source>all repeate</source>
        <translation>repeat all</translation>
    </message>
</context>
</TS>
