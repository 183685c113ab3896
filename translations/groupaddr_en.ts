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
</TS>
