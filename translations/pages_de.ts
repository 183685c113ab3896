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
</context>
</TS>
