<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GeneralConfig</name>
    <message>
        <source>General configure</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Password format must be consisted of four number!</source>
        <translation>The password must consist of four digits!</translation>
    </message>
</context>
<context>
    <name>GeneralWidget</name>
    <message>
        <source>screensave mode</source>
        <translation>screensaver mode</translation>
    </message>
    <message>
        <source>is send to bus:</source>
        <translation>is sent to bus:</translation>
    </message>
</context>
</TS>
