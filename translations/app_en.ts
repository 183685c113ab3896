<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Configration Software</source>
        <translation>Configuration Software</translation>
    </message>
    <message>
        <source>Copy to Udisk(&amp;U)</source>
        <translation>Copy to U disk(&amp;U)</translation>
    </message>
    <message>
        <source>General configure(&amp;G)</source>
        <translation>General settings(&amp;G)</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Toolbar</translation>
    </message>
</context>
<context>
    <name>ProtolSetting</name>
    <message>
        <source>Knx protocol</source>
        <translation>KNX protocol</translation>
    </message>
    <message>
        <source>Please choose the protocol of translation:</source>
        <translation>Please choose the transmission protocol:</translation>
    </message>
</context>
</TS>
