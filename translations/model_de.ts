<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PanelParameter</name>
    <message>
        <source>Cannot open database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.</source>
        <translation>Es kann keine Verbindung zur Datenbank hergestellt werden.</translation>
    </message>
    <message>
        <source> Inch(%1*%2)</source>
        <translation> Zoll(%1*%2)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Unable to establish a database connection: %1 is not a regular file.</source>
        <translation>Es kann keine Verbindung zur Datenbank hergestellt werden: %1 ist keine normale Datei.</translation>
    </message>
</context>
<context>
    <name>UiPointSetClass</name>
    <message>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
</TS>
