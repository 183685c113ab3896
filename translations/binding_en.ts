<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AcPageAddrWidget</name>
    <message>
        <source>-------Fanspeed setting--------</source>
        <translation>-------Fan speed setting--------</translation>
    </message>
</context>
<context>
    <name>AddrSelectWid</name>
    <message>
        <source>seclet</source>
        <translation>select</translation>
    </message>
    <message>
        <source>volumn</source>
        <translation>volume</translation>
    </message>
</context>
<context>
    <name>BgMusicAddrWidget</name>
    <message>
        <source>----------Volumn setting-----------</source>
        <translation>----------Volume setting-----------</translation>
    </message>
</context>
<context>
    <name>GroupAddrSelectDialog</name>
    <message>
        <source>Fanspeed setting</source>
        <translation>Fan speed setting</translation>
    </message>
    <message>
        <source>Volumn setting</source>
        <translation>Volume setting</translation>
    </message>
    <message>
        <source>seclet</source>
        <translation>select</translation>
    </message>
</context>
</TS>
