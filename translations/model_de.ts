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
        <source>switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>dimming</source>
        <translation>Dimmen</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>Thermostat</translation>
    </message>
    <message>
        <source>aircondiction</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <source>bgMusic</source>
        <translation>Hintergrund-Musik</translation>
    </message>
    <message>
        <source>airMeter</source>
        <translation>Luftqualität</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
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
