<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This page had another item.
Please create another page!</source>
        <translation>Diese Seite enthält bereits ein anderes Element.
Bitte legen Sie eine neue Seite an!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>switch function</source>
        <translation>Funktion Schalter</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>dimming function</source>
        <translation>Funktion Dimmen</translation>
    </message>
    <message>
        <source>dimming</source>
        <translation>Dimmen</translation>
    </message>
    <message>
        <source>curtain function</source>
        <translation>Funktion Vorhang</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <source>scene function</source>
        <translation>Funktion Szene</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>customize function</source>
        <translation>Funktion Individuell</translation>
    </message>
    <message>
        <source>customize</source>
        <translation>Individuell</translation>
    </message>
    <message>
        <source>HVAC function</source>
        <translation>Funktion Thermostat</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>Thermostat</translation>
    </message>
    <message>
        <source>aircondiction function</source>
        <translation>Funktion Klimaanlage</translation>
    </message>
    <message>
        <source>aircondiction</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <source>airMeter function</source>
        <translation>Funktion Luftqualität</translation>
    </message>
    <message>
        <source>airMeter</source>
        <translation>Luftqualität</translation>
    </message>
    <message>
        <source>RGB function</source>
        <translation>Funktion RGB</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>bgMusic</source>
        <translation>Hintergrund-Musik</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <source>Warnning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>There are too many Control-Items!</source>
        <translation>Zu viele Steuerelemente für dieses Layout!</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>The pictures of the copied control could not be copied (%1). A paste uses the original files: paste before this project is saved or closed.</source>
        <translation>Die Bilder des kopierten Steuerelements konnten nicht kopiert werden (%1). Beim Einfügen werden die Originaldateien verwendet: Fügen Sie ein, bevor dieses Projekt gespeichert oder geschlossen wird.</translation>
    </message>
</context>
</TS>
