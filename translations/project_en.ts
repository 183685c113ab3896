<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MyDatabase</name>
    <message>
        <source>Project Not Exist</source>
        <translation>Project not found</translation>
    </message>
    <message>
        <source>Can not connect with database %1,database not exist!</source>
        <translation>Cannot connect to database %1, the database does not exist!</translation>
    </message>
    <message>
        <source>Can not connect with database</source>
        <translation>Cannot connect to database</translation>
    </message>
    <message>
        <source>Can not connect with database %1, database error!</source>
        <translation>Cannot connect to database %1, database error!</translation>
    </message>
</context>
<context>
    <name>DatabaseHandler</name>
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
        <source>Rgb Dimming</source>
        <translation>RGB dimming</translation>
    </message>
</context>
</TS>
