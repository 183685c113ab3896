<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ControlTree</name>
    <message>
        <source>%1 function</source>
        <translation>Funktion %1</translation>
    </message>
</context>
<context>
    <name>ControlDockWidget</name>
    <message>
        <source>Controls window</source>
        <translation>Steuerelementfenster</translation>
    </message>
</context>
<context>
    <name>ViewDockWidget</name>
    <message>
        <source>Propertise window</source>
        <translation>Eigenschaftsfenster</translation>
    </message>
</context>
<context>
    <name>PageEditWidget</name>
    <message>
        <source>add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>page </source>
        <translation>Seite </translation>
    </message>
</context>
<context>
    <name>PageDockWidget</name>
    <message>
        <source>Edit window</source>
        <translation>Bearbeitungsfenster</translation>
    </message>
</context>
<context>
    <name>IconBtnSelDialog</name>
    <message>
        <source>Icon select dialog</source>
        <translation>Symbolauswahl</translation>
    </message>
    <message>
        <source>select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>first</source>
        <translation>Erstes</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Zweites</translation>
    </message>
    <message>
        <source>third</source>
        <translation>Drittes</translation>
    </message>
    <message>
        <source>forth</source>
        <translation>Viertes</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>disactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Image Empty</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Image is empty!</source>
        <translation>Kein Bild ausgewählt!</translation>
    </message>
    <message>
        <source>Picture not taken</source>
        <translation>Bild nicht übernommen</translation>
    </message>
    <message>
        <source>A switch picture needs its off-state picture %1 beside %2: %2 shows the switch on, %1 shows it off.</source>
        <translation>Ein Schalterbild braucht sein Bild für Aus %1 neben %2: %2 zeigt den Schalter Ein, %1 zeigt ihn Aus.</translation>
    </message>
    <message>
        <source>A dimmer picture needs its off-state picture %1 beside %2: %2 shows the light on, %1 shows it off.</source>
        <translation>Ein Dimmerbild braucht sein Bild für Aus %1 neben %2: %2 zeigt das Licht Ein, %1 zeigt es Aus.</translation>
    </message>
    <message>
        <source>A scene picture needs its inactive-state picture %1 beside %2: %2 shows the scene active, %1 inactive.</source>
        <translation>Ein Szenenbild braucht sein Bild für Inaktiv %1 neben %2: %2 zeigt die Szene aktiv, %1 inaktiv.</translation>
    </message>
    <message>
        <source>A one-key scene button picture needs its inactive-state picture %1 beside %2: %2 shows the button active, %1 inactive.</source>
        <translation>Ein Bild der I-Szene-Taste braucht sein Bild für Inaktiv %1 neben %2: %2 zeigt die Taste aktiv, %1 inaktiv.</translation>
    </message>
    <message>
        <source>A curtain picture needs the pictures of its buttons beside %1: %2 for open, %3 for close and %4 for stop.</source>
        <translation>Ein Vorhangbild braucht neben %1 die Bilder seiner Tasten: %2 für Auf, %3 für Ab und %4 für Stopp.</translation>
    </message>
    <message>
        <source>Not in the folder %1: %2</source>
        <translation>Nicht im Ordner %1: %2</translation>
    </message>
</context>
</TS>
