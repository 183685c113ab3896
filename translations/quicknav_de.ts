<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OnekeyItem</name>
    <message>
        <source>intelligent scene</source>
        <translation>I-Szene</translation>
    </message>
</context>
</TS>
