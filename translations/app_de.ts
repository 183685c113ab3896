<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <source>Configration Software</source>
        <translation>Konfigurationssoftware</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Project(&amp;N)</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>Open Project(&amp;O)</source>
        <translation>Projekt ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Recent Projects(&amp;R)</source>
        <translation>&amp;Letzte Projekte</translation>
    </message>
    <message>
        <source>Import Group Addr.(&amp;I)</source>
        <translation>Gruppenadressen &amp;importieren</translation>
    </message>
    <message>
        <source>Export Group Addr.(&amp;E)</source>
        <translation>Gruppenadressen &amp;exportieren</translation>
    </message>
    <message>
        <source>Export messages(&amp;E)</source>
        <translation>&amp;Telegramme exportieren</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save As(&amp;A)</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Copy to Udisk(&amp;U)</source>
        <translation>Auf USB-Stick &amp;kopieren</translation>
    </message>
    <message>
        <source>Close Project(&amp;C)</source>
        <translation>Projekt s&amp;chließen</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>General configure(&amp;G)</source>
        <translation>&amp;Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Control window(&amp;C)</source>
        <translation>&amp;Steuerelementfenster</translation>
    </message>
    <message>
        <source>Addr window(&amp;A)</source>
        <translation>&amp;Adressfenster</translation>
    </message>
    <message>
        <source>Edit window(&amp;E)</source>
        <translation>&amp;Bearbeitungsfenster</translation>
    </message>
    <message>
        <source>Property window(&amp;P)</source>
        <translation>&amp;Eigenschaftsfenster</translation>
    </message>
    <message>
        <source>  Control window(&amp;C)</source>
        <translation>  &amp;Steuerelementfenster</translation>
    </message>
    <message>
        <source>  Addr window(&amp;A)</source>
        <translation>  &amp;Adressfenster</translation>
    </message>
    <message>
        <source>  Edit window(&amp;E)</source>
        <translation>  &amp;Bearbeitungsfenster</translation>
    </message>
    <message>
        <source>  Property window(&amp;P)</source>
        <translation>  &amp;Eigenschaftsfenster</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>User Manual(&amp;U)</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>General Setting</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>   Layout:</source>
        <translation>   Layout:</translation>
    </message>
    <message>
        <source>Addr. window</source>
        <translation>Adressfenster</translation>
    </message>
    <message>
        <source>Group addr. window</source>
        <translation>Gruppenadressfenster</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>Erstellt mit Qt %1</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The user manual could not be opened. It is the file
%1</source>
        <translation>Das Benutzerhandbuch konnte nicht geöffnet werden. Es ist die Datei
%1</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
</context>
<context>
    <name>ProtolSetting</name>
    <message>
        <source>Knx protocol</source>
        <translation>KNX-Protokoll</translation>
    </message>
    <message>
        <source>RS485 protocol</source>
        <translation>RS485-Protokoll</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please choose the protocol of translation:</source>
        <translation>Bitte wählen Sie das Übertragungsprotokoll:</translation>
    </message>
</context>
<context>
    <name>GroupAddrDockWidget</name>
    <message>
        <source>Group addr. window</source>
        <translation>Gruppenadressfenster</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Catalogue error</source>
        <translation>Katalogfehler</translation>
    </message>
    <message>
        <source>The catalogue %1 holds no panel models. No project can be created or opened.</source>
        <translation>Der Katalog %1 enthält keine Panelmodelle. Es kann kein Projekt angelegt oder geöffnet werden.</translation>
    </message>
</context>
</TS>
