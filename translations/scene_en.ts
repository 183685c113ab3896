<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Warnning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>This page had another item.
Please create another page!</source>
        <translation>This page already holds another item.
Please create another page!</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <source>Warnning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>There are too many Control-Items!</source>
        <translation>There are too many controls for this layout!</translation>
    </message>
</context>
</TS>
