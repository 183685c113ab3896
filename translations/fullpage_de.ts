<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AirCondictionUI</name>
    <message>
        <source>Aircondiction</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Cold:Enable
Addr:%1</source>
        <translation>Kühlen:Aktiviert
Adr.:%1</translation>
    </message>
    <message>
        <source>Heat:Enable
Addr:%1</source>
        <translation>Heizen:Aktiviert
Adr.:%1</translation>
    </message>
    <message>
        <source>Dehumidity:Enable
Addr:%1</source>
        <translation>Entfeuchten:Aktiviert
Adr.:%1</translation>
    </message>
    <message>
        <source>Fan:Enable
Addr:%1</source>
        <translation>Lüften:Aktiviert
Adr.:%1</translation>
    </message>
    <message>
        <source>Fan speed:High
Addr:%1</source>
        <translation>Lüfterstufe:Hoch
Adr.:%1</translation>
    </message>
    <message>
        <source>Fan speed:Middle
Addr:%1</source>
        <translation>Lüfterstufe:Mittel
Adr.:%1</translation>
    </message>
    <message>
        <source>Fan speed:Low
Addr:%1</source>
        <translation>Lüfterstufe:Niedrig
Adr.:%1</translation>
    </message>
    <message>
        <source>Fan speed:Auto
Addr:%1</source>
        <translation>Lüfterstufe:Auto
Adr.:%1</translation>
    </message>
    <message>
        <source>Cooling Key</source>
        <translation>Taste Kühler</translation>
    </message>
    <message>
        <source>Warming Key</source>
        <translation>Taste Wärmer</translation>
    </message>
    <message>
        <source>Status:Open
Addr:%1</source>
        <translation>Status:Ein
Adr.:%1</translation>
    </message>
    <message>
        <source>Status:Close
Addr:%1</source>
        <translation>Status:Aus
Adr.:%1</translation>
    </message>
    <message>
        <source>mode 1:
send value:%1
feedback value:%2</source>
        <translation>Modus 1:
Sendewert:%1
Rückmelde-Wert:%2</translation>
    </message>
    <message>
        <source>mode 2:
send value:%1
feedback value:%2</source>
        <translation>Modus 2:
Sendewert:%1
Rückmelde-Wert:%2</translation>
    </message>
    <message>
        <source>mode 3:
send value:%1
feedback value:%2</source>
        <translation>Modus 3:
Sendewert:%1
Rückmelde-Wert:%2</translation>
    </message>
    <message>
        <source>mode 4:
send value:%1
feedback value:%2</source>
        <translation>Modus 4:
Sendewert:%1
Rückmelde-Wert:%2</translation>
    </message>
    <message>
        <source>fanspeed:
send value 1:%1
feedback value 1:%2
</source>
        <translation>Lüfterstufe:
Sendewert 1:%1
Rückmelde-Wert 1:%2
</translation>
    </message>
    <message>
        <source>fanspeed:
send value 2:%1
feedback value 2:%2
</source>
        <translation>Lüfterstufe:
Sendewert 2:%1
Rückmelde-Wert 2:%2
</translation>
    </message>
    <message>
        <source>fanspeed:
send value 3:%1
feedback value 3:%2
</source>
        <translation>Lüfterstufe:
Sendewert 3:%1
Rückmelde-Wert 3:%2
</translation>
    </message>
    <message>
        <source>fanspeed:
send value 4:%1
feedback value 4:%2
</source>
        <translation>Lüfterstufe:
Sendewert 4:%1
Rückmelde-Wert 4:%2
</translation>
    </message>
    <message>
        <source>setting group addr:%1
</source>
        <translation>Sende-Gruppenadresse:%1
</translation>
    </message>
    <message>
        <source>feedback group addr:%1</source>
        <translation>Rückmelde-Gruppenadresse:%1</translation>
    </message>
    <message>
        <source>Power:
setting group addr:%1
feedback group addr:%2</source>
        <translation>Ein/Aus:
Sende-Gruppenadresse:%1
Rückmelde-Gruppenadresse:%2</translation>
    </message>
    <message>
        <source>Mode send data must be setting differently!</source>
        <translation>Die Sendewerte der Modi müssen verschieden sein!</translation>
    </message>
    <message>
        <source>Fanspeed send data must be setting differently!</source>
        <translation>Die Sendewerte der Lüfterstufen müssen verschieden sein!</translation>
    </message>
    <message>
        <source>Fanspeed send data must be setting from small to large!</source>
        <translation>Die Sendewerte der Lüfterstufen müssen von klein nach groß steigen!</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>BgMusicUI</name>
    <message>
        <source>background music</source>
        <translation>Hintergrund-Musik</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>Hintergrund-Musik</translation>
    </message>
    <message>
        <source>single cycle</source>
        <translation>Titel wiederholen</translation>
    </message>
    <message>
        <source>random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>all repeate</source>
        <translation>Alle wiederholen</translation>
    </message>
    <message>
        <source>order cycle</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <source>External audio source</source>
        <translation>Externe Audioquelle</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>UKW</translation>
    </message>
    <message>
        <source>U disk</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>List key
Play mode:%1
Audio source:%2
Play mode addr:%3
Audio source addr:%4</source>
        <translation>Listentaste
Wiedergabemodus:%1
Audioquelle:%2
Wiedergabemodus-Adresse:%3
Audioquellenadresse:%4</translation>
    </message>
    <message>
        <source>Status:open
Addr:%1</source>
        <translation>Status:Ein
Adr.:%1</translation>
    </message>
    <message>
        <source>Status:close
Addr:%1</source>
        <translation>Status:Aus
Adr.:%1</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Play status:play
Addr:%1</source>
        <translation>Wiedergabestatus:Wiedergabe
Adr.:%1</translation>
    </message>
    <message>
        <source>Play status:stop
Addr:%1</source>
        <translation>Wiedergabestatus:Stopp
Adr.:%1</translation>
    </message>
    <message>
        <source>Volumn down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Volumn up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>List key:
mode status set addr:%1
mode feedback status addr:%2
music source status set addr:%3
music source feedback status addr:%4</source>
        <translation>Listentaste:
Modus, Sende-Gruppenadresse:%1
Modus, Rückmelde-Gruppenadresse:%2
Audioquelle, Sende-Gruppenadresse:%3
Audioquelle, Rückmelde-Gruppenadresse:%4</translation>
    </message>
    <message>
        <source>power setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>Ein/Aus-Einstellung:
Sende-Gruppenadresse:%1
Rückmelde-Gruppenadresse:%2</translation>
    </message>
    <message>
        <source>pre-next music setting:
status set addr:%1</source>
        <translation>Titel zurück/vor-Einstellung:
Sende-Gruppenadresse:%1</translation>
    </message>
    <message>
        <source>play-stop setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>Wiedergabe/Stopp-Einstellung:
Sende-Gruppenadresse:%1
Rückmelde-Gruppenadresse:%2</translation>
    </message>
    <message>
        <source>volumn setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>Lautstärke-Einstellung:
Sende-Gruppenadresse:%1
Rückmelde-Gruppenadresse:%2</translation>
    </message>
    <message>
        <source>Send data format error</source>
        <translation>Fehler im Sendewert</translation>
    </message>
    <message>
        <source>Send data must be different value!</source>
        <translation>Die Sendewerte müssen verschieden sein!</translation>
    </message>
</context>
<context>
    <name>ThermostatUI</name>
    <message>
        <source>HVAC</source>
        <translation>Thermostat</translation>
    </message>
    <message>
        <source>[Cool]</source>
        <translation>[Kühlen]</translation>
    </message>
    <message>
        <source>[Heat]</source>
        <translation>[Heizen]</translation>
    </message>
    <message>
        <source>[Fanspeed]</source>
        <translation>[Lüfterstufe]</translation>
    </message>
    <message>
        <source>[Fan auto]</source>
        <translation>[Lüfter Automatik]</translation>
    </message>
    <message>
        <source>[Comfort]</source>
        <translation>[Komfort]</translation>
    </message>
    <message>
        <source>[Standby]</source>
        <translation>[Standby]</translation>
    </message>
    <message>
        <source>[Night]</source>
        <translation>[Nacht]</translation>
    </message>
    <message>
        <source>[Protection]</source>
        <translation>[Frost-/Hitzeschutz]</translation>
    </message>
    <message>
        <source>%1
Send:
Addr.=%2
Length=%3
Value=%4
Status:
Addr.=%5
Length=%6
Value=%7</source>
        <translation>%1
Senden:
Adr.=%2
Länge=%3
Wert=%4
Status:
Adr.=%5
Länge=%6
Wert=%7</translation>
    </message>
    <message>
        <source>%1
Send:
Addr.=%2
Length=%3
Value=%4</source>
        <translation>%1
Senden:
Adr.=%2
Länge=%3
Wert=%4</translation>
    </message>
    <message>
        <source>%1
Send:
Addr.=%2
Length=%3
Status:
Addr.=%4
Length=%5</source>
        <translation>%1
Senden:
Adr.=%2
Länge=%3
Status:
Adr.=%4
Länge=%5</translation>
    </message>
    <message>
        <source>%1
Send:
Addr.=%2
Length=%3</source>
        <translation>%1
Senden:
Adr.=%2
Länge=%3</translation>
    </message>
    <message>
        <source>Indoor temperature
</source>
        <translation>Innentemperatur
</translation>
    </message>
    <message>
        <source>Addr.=%1
Length=%2
</source>
        <translation>Adr.=%1
Länge=%2
</translation>
    </message>
    <message>
        <source>Outdoor temperature
</source>
        <translation>Außentemperatur
</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
</TS>
