<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ControlDockWidget</name>
    <message>
        <source>Controls window</source>
        <translation>Control window</translation>
    </message>
</context>
<context>
    <name>ViewDockWidget</name>
    <message>
        <source>Propertise window</source>
        <translation>Property window</translation>
    </message>
</context>
<context>
    <name>IconBtnSelDialog</name>
    <message>
        <source>forth</source>
        <translation>fourth</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>disactive</source>
        <translation>inactive</translation>
    </message>
</context>
</TS>
