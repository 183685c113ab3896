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
        <translation>Datei(&amp;F)</translation>
    </message>
    <message>
        <source>New Project(&amp;N)</source>
        <translation>Neues Projekt(&amp;N)</translation>
    </message>
    <message>
        <source>Open Project(&amp;O)</source>
        <translation>Projekt öffnen(&amp;O)</translation>
    </message>
    <message>
        <source>Recent Projects(&amp;R)</source>
        <translation>Letzte Projekte(&amp;R)</translation>
    </message>
    <message>
        <source>Import Group Addr.(&amp;I)</source>
        <translation>Gruppenadressen importieren(&amp;I)</translation>
    </message>
    <message>
        <source>Export Group Addr.(&amp;E)</source>
        <translation>Gruppenadressen exportieren(&amp;E)</translation>
    </message>
    <message>
        <source>Export messages(&amp;E)</source>
        <translation>Telegramme exportieren(&amp;E)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Speichern(&amp;S)</translation>
    </message>
    <message>
        <source>Save As(&amp;A)</source>
        <translation>Speichern unter(&amp;A)</translation>
    </message>
    <message>
        <source>Copy to Udisk(&amp;U)</source>
        <translation>Auf USB-Stick kopieren(&amp;U)</translation>
    </message>
    <message>
        <source>Close Project(&amp;C)</source>
        <translation>Projekt schließen(&amp;C)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Beenden(&amp;Q)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>Bearbeiten(&amp;E)</translation>
    </message>
    <message>
        <source>General configure(&amp;G)</source>
        <translation>Globale Einstellungen(&amp;G)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>Ansicht(&amp;V)</translation>
    </message>
    <message>
        <source>Control window(&amp;C)</source>
        <translation>Steuerelementfenster(&amp;C)</translation>
    </message>
    <message>
        <source>Addr window(&amp;A)</source>
        <translation>Adressfenster(&amp;A)</translation>
    </message>
    <message>
        <source>Edit window(&amp;E)</source>
        <translation>Bearbeitungsfenster(&amp;E)</translation>
    </message>
    <message>
        <source>Property window(&amp;P)</source>
        <translation>Eigenschaftsfenster(&amp;P)</translation>
    </message>
    <message>
        <source>  Control window(&amp;C)</source>
        <translation>  Steuerelementfenster(&amp;C)</translation>
    </message>
    <message>
        <source>  Addr window(&amp;A)</source>
        <translation>  Adressfenster(&amp;A)</translation>
    </message>
    <message>
        <source>  Edit window(&amp;E)</source>
        <translation>  Bearbeitungsfenster(&amp;E)</translation>
    </message>
    <message>
        <source>  Property window(&amp;P)</source>
        <translation>  Eigenschaftsfenster(&amp;P)</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation>Sprache(&amp;L)</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Hilfe(&amp;H)</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>Über(&amp;A)</translation>
    </message>
    <message>
        <source>User Manual(&amp;U)</source>
        <translation>Benutzerhandbuch(&amp;U)</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>General Setting</source>
        <translation>Globale Einstellungen</translation>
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
    <name>GeneralConfig</name>
    <message>
        <source>General configure</source>
        <translation>Globale Einstellungen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GroupAddrDockWidget</name>
    <message>
        <source>Group addr. window</source>
        <translation>Gruppenadressfenster</translation>
    </message>
</context>
</TS>
