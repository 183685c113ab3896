<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ColorLabel</name>
    <message>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
</context>
<context>
    <name>GeneralConfig</name>
    <message>
        <source>General configure</source>
        <translation>Allgemeine Einstellungen</translation>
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
        <source>Password format error</source>
        <translation>Formatfehler im Passwort</translation>
    </message>
    <message>
        <source>Password format must be consisted of four number!</source>
        <translation>Das Passwort muss aus 4 Ziffern bestehen!</translation>
    </message>
    <message>
        <source>Group address format error</source>
        <translation>Formatfehler in der Gruppenadresse</translation>
    </message>
    <message>
        <source>Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).</source>
        <translation>Die Gruppenadresse muss das Format [0...15]/[0...7]/[0...255] haben und darf nicht (0/0/0) sein.</translation>
    </message>
    <message>
        <source>Group address setting error</source>
        <translation>Fehler in der Gruppenadresse</translation>
    </message>
    <message>
        <source>Group address can not be set (0/0/0).</source>
        <translation>Die Gruppenadresse darf nicht (0/0/0) sein.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWid_knx</name>
    <message>
        <source>Common setting</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Intelli. Scene</source>
        <translation>I-Szene</translation>
    </message>
    <message>
        <source>Scene time</source>
        <translation>Szenenzeit</translation>
    </message>
    <message>
        <source>Time switch</source>
        <translation>Zeitschaltuhr</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWid_rs485</name>
    <message>
        <source>Common setting</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Quick navigation</source>
        <translation>Quick-Navigation</translation>
    </message>
</context>
<context>
    <name>GeneralWidget</name>
    <message>
        <source>language setting</source>
        <translation>Spracheinstellung</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>save scene tr.</source>
        <translation>Text „Szene speichern“</translation>
    </message>
    <message>
        <source>update now tr.</source>
        <translation>Text „Jetzt aktualisieren“</translation>
    </message>
    <message>
        <source>current value tr.</source>
        <translation>Text „Aktueller Helligkeitswert“</translation>
    </message>
    <message>
        <source>Fan Speed Value tr.</source>
        <translation>Text „Lüfterstufe“</translation>
    </message>
    <message>
        <source>Setpoint Temperature tr.</source>
        <translation>Text „Solltemperatur“</translation>
    </message>
    <message>
        <source>Time Setup tr.</source>
        <translation>Text „Zeiteinstellung“</translation>
    </message>
    <message>
        <source>Time Switch tr.</source>
        <translation>Text „Zeitschaltuhr“</translation>
    </message>
    <message>
        <source>common setting</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>brightness(%)</source>
        <translation>Helligkeit(%)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>long press time(*0.1s)</source>
        <translation>Langer Tastendruck(*0.1s)</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>customize setting</source>
        <translation>Benutzerdefinierte Einstellungen</translation>
    </message>
    <message>
        <source>interval period(*0.1s)</source>
        <translation>Intervallzeit(*0.1s)</translation>
    </message>
    <message>
        <source>time switch</source>
        <translation>Zeitschaltuhr</translation>
    </message>
    <message>
        <source>function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>screensaver setting</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>screensaver time(s)</source>
        <translation>Bildschirmschonerzeit(s)</translation>
    </message>
    <message>
        <source>screensave mode</source>
        <translation>Bildschirmschonermodus</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>picture browser</source>
        <translation>Bildbetrachter</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please copy the (%1*%2,.png) images to directory &quot;screensaver_dir&quot;</source>
        <translation>Bitte die Bilder (%1*%2,.png) in das Verzeichnis &quot;screensaver_dir&quot; kopieren</translation>
    </message>
    <message>
        <source>Password and screen-lock setting</source>
        <translation>Passwort und Bildschirmsperre</translation>
    </message>
    <message>
        <source>Password function:</source>
        <translation>Passwortfunktion:</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Password type:</source>
        <translation>Passworttyp:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Kein</translation>
    </message>
    <message>
        <source>Exist</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Screen-lock function:</source>
        <translation>Bildschirmsperre:</translation>
    </message>
    <message>
        <source>Screen-lock:</source>
        <translation>Sperrzeit:</translation>
    </message>
    <message>
        <source>s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Logic function</source>
        <translation>Logikfunktion</translation>
    </message>
    <message>
        <source>Logic function:</source>
        <translation>Logikfunktion:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>logic function setting:</source>
        <translation>Logikfunktion einstellen:</translation>
    </message>
    <message>
        <source>logic function setting</source>
        <translation>Logikfunktion einstellen</translation>
    </message>
    <message>
        <source>system setting</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>temperature sensor type:</source>
        <translation>Temperaturfühler:</translation>
    </message>
    <message>
        <source>internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>external</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>correction:</source>
        <translation>Korrektur:</translation>
    </message>
    <message>
        <source>temperature group addr:</source>
        <translation>Gruppenadresse Temperatur:</translation>
    </message>
    <message>
        <source>is send to bus:</source>
        <translation>Auf Bus senden:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>period:</source>
        <translation>Zyklus:</translation>
    </message>
    <message>
        <source>system time: length</source>
        <translation>Systemzeit: Länge</translation>
    </message>
    <message>
        <source>group address</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>system date: length</source>
        <translation>Systemdatum: Länge</translation>
    </message>
</context>
<context>
    <name>OneKeyWidget</name>
    <message>
        <source>Time diagram</source>
        <translation>Zeitdiagramm</translation>
    </message>
    <message>
        <source>Time table</source>
        <translation>Zeitplan</translation>
    </message>
</context>
<context>
    <name>OnekeyButtonWidget</name>
    <message>
        <source>intelligent scene setting</source>
        <translation>Einstellungen I-Szene</translation>
    </message>
    <message>
        <source>other parameter setting</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>intelligent scene</source>
        <translation>I-Szene</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>data length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>group address</source>
        <translation>Gruppenadresse</translation>
    </message>
</context>
<context>
    <name>generalSetPageRS485</name>
    <message>
        <source>common setting</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Prüfverfahren</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
</context>
</TS>
