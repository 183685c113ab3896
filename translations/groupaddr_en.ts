<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GroupAddrListWidget</name>
    <message>
        <source>Eidt</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>ImportAddrLeader</name>
    <message>
        <source>esf Files (*.addr);; esf Files (*.addr)</source>
        <translation>addr Files (*.addr);; addr Files (*.addr)</translation>
    </message>
</context>
</TS>
