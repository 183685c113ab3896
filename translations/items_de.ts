<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CurtainBackUI</name>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>CurtainClose</name>
    <message>
        <source>close</source>
        <translation>Ab</translation>
    </message>
</context>
<context>
    <name>CurtainOpen</name>
    <message>
        <source>open</source>
        <translation>Auf</translation>
    </message>
</context>
<context>
    <name>CurtainStop</name>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>CurtainUI</name>
    <message>
        <source>Curtain</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>type:curtain</source>
        <translation>Typ:Vorhang</translation>
    </message>
    <message>
        <source>travel addr.:</source>
        <translation>Gruppenadresse Auf/Ab:</translation>
    </message>
    <message>
        <source>stop addr.:</source>
        <translation>Gruppenadresse Stopp/Lamelle:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
</context>
<context>
    <name>CustomUI</name>
    <message>
        <source>Customize</source>
        <translation>Individuell</translation>
    </message>
    <message>
        <source>type:customize</source>
        <translation>Typ:Individuell</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>telegram 1 addr.:</source>
        <translation>Telegramm 1 Adresse:</translation>
    </message>
    <message>
        <source>telegram %1 addr.:</source>
        <translation>Telegramm %1 Adresse:</translation>
    </message>
</context>
<context>
    <name>DimmingUI</name>
    <message>
        <source>Dimming</source>
        <translation>Dimmen</translation>
    </message>
    <message>
        <source>Active dimming up</source>
        <translation>Heller dimmen</translation>
    </message>
    <message>
        <source>Active dimming down</source>
        <translation>Dunkler dimmen</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>type:dimming</source>
        <translation>Typ:Dimmen</translation>
    </message>
    <message>
        <source>switch addr.:</source>
        <translation>Schaltadresse:</translation>
    </message>
    <message>
        <source>dimming addr.:</source>
        <translation>Dimmadresse:</translation>
    </message>
    <message>
        <source>status addr.:</source>
        <translation>Statusadresse:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
</context>
<context>
    <name>MissingPictures</name>
    <message>
        <source>off-state picture</source>
        <translation>Bild für Aus</translation>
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
        <source>inactive-state picture</source>
        <translation>Bild für Inaktiv</translation>
    </message>
    <message>
        <source>customize</source>
        <translation>Individuell</translation>
    </message>
    <message>
        <source>open button</source>
        <translation>Taste Auf</translation>
    </message>
    <message>
        <source>close button</source>
        <translation>Taste Ab</translation>
    </message>
    <message>
        <source>stop button</source>
        <translation>Taste Stopp</translation>
    </message>
    <message>
        <source>back button</source>
        <translation>Taste Zurück</translation>
    </message>
    <message>
        <source>Page %1, %2 &quot;%3&quot;: %4</source>
        <translation>Seite %1, %2 „%3“: %4</translation>
    </message>
    <message>
        <source>Page %1, %2 &quot;%3&quot;, %4: %5</source>
        <translation>Seite %1, %2 „%3“, %4: %5</translation>
    </message>
    <message>
        <source>Page %1 (%2), %3 &quot;%4&quot;: %5</source>
        <translation>Seite %1 (%2), %3 „%4“: %5</translation>
    </message>
    <message>
        <source>Page %1 (%2), %3 &quot;%4&quot;, %5: %6</source>
        <translation>Seite %1 (%2), %3 „%4“, %5: %6</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>These pictures of the project are missing or cannot be read. A control, background or icon whose picture is missing shows its default picture in a dashed red frame; the project keeps the picture&apos;s name until you choose another picture in its settings. Put the files back, or choose other pictures:</source>
        <translation>Diese Bilder des Projekts fehlen oder können nicht gelesen werden. Ein Steuerelement, Hintergrund oder Symbol, dessen Bild fehlt, zeigt sein Standardbild in einem gestrichelten roten Rahmen; das Projekt behält den Namen des Bildes, bis Sie in seinen Einstellungen ein anderes Bild wählen. Legen Sie die Dateien wieder an ihren Ort oder wählen Sie andere Bilder:</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>page background</source>
        <translation>Seitenhintergrund</translation>
    </message>
    <message>
        <source>one-key scene background</source>
        <translation>Hintergrund der I-Szene</translation>
    </message>
    <message>
        <source>one-key scene icon</source>
        <translation>Symbol der I-Szene</translation>
    </message>
    <message>
        <source>catalogue page background</source>
        <translation>Hintergrund der Quick-Navigation</translation>
    </message>
    <message>
        <source>catalogue page, icon of page %1</source>
        <translation>Quick-Navigation, Symbol der Seite %1</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>SceneUI</name>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>type:scene</source>
        <translation>Typ:Szene</translation>
    </message>
    <message>
        <source>group addr.:</source>
        <translation>Gruppenadresse:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
</context>
<context>
    <name>SecondUI</name>
    <message>
        <source>edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>SwitchUI</name>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>type:switch</source>
        <translation>Typ:Schalter</translation>
    </message>
    <message>
        <source>switch addr.:</source>
        <translation>Schaltadresse:</translation>
    </message>
    <message>
        <source>status addr.:</source>
        <translation>Statusadresse:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
</context>
</TS>
