<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ThermostatAddrWidget</name>
    <message>
        <source>Fanspeed(setting)</source>
        <translation>Fan speed(setting)</translation>
    </message>
    <message>
        <source>Fanspeed(status)</source>
        <translation>Fan speed(status)</translation>
    </message>
</context>
</TS>
