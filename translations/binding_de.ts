<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AcPageAddrWidget</name>
    <message>
        <source>Please select object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <source>-------Temperature setting--------</source>
        <translation>-------Temperatureinstellung--------</translation>
    </message>
    <message>
        <source>-------Power setting--------</source>
        <translation>-------Ein/Aus-Einstellung--------</translation>
    </message>
    <message>
        <source>-------Fanspeed setting--------</source>
        <translation>-------Lüfterstufen-Einstellung--------</translation>
    </message>
    <message>
        <source>-------Mode setting--------</source>
        <translation>-------Moduseinstellung--------</translation>
    </message>
    <message>
        <source>set group addr.</source>
        <translation>Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>feedback group addr.</source>
        <translation>Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>indoor group addr.</source>
        <translation>Gruppenadresse Innentemperatur</translation>
    </message>
    <message>
        <source>up-down group addr.</source>
        <translation>Gruppenadresse Auf/Ab</translation>
    </message>
    <message>
        <source>mode 1 set group addr.</source>
        <translation>Modus 1 Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>mode 1 feedback group addr.</source>
        <translation>Modus 1 Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>mode 2 set group addr.</source>
        <translation>Modus 2 Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>mode 2 feedback group addr.</source>
        <translation>Modus 2 Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>mode 3 set group addr.</source>
        <translation>Modus 3 Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>mode 3 feedback group addr.</source>
        <translation>Modus 3 Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>mode 4 set group addr.</source>
        <translation>Modus 4 Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>mode 4 feedback group addr.</source>
        <translation>Modus 4 Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
</context>
<context>
    <name>AddrSelectWid</name>
    <message>
        <source>Addr. select</source>
        <translation>Adresse auswählen</translation>
    </message>
    <message>
        <source>Please select object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <source>Select to update</source>
        <translation>Zu aktualisierendes Objekt</translation>
    </message>
    <message>
        <source>seclet</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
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
        <translation>Individuell</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>music select</source>
        <translation>Titelauswahl</translation>
    </message>
    <message>
        <source>power status</source>
        <translation>Ein/Aus-Status</translation>
    </message>
    <message>
        <source>play status</source>
        <translation>Wiedergabestatus</translation>
    </message>
    <message>
        <source>source</source>
        <translation>Audioquelle</translation>
    </message>
    <message>
        <source>volumn</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AirMeterAddrWidget</name>
    <message>
        <source>Please select object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <source>page 1</source>
        <translation>Seite 1</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>Seite 2</translation>
    </message>
    <message>
        <source>page 3</source>
        <translation>Seite 3</translation>
    </message>
    <message>
        <source>page 4</source>
        <translation>Seite 4</translation>
    </message>
    <message>
        <source>aqi addr.</source>
        <translation>Gruppenadresse AQI</translation>
    </message>
    <message>
        <source>aqi addr</source>
        <translation>Gruppenadresse AQI</translation>
    </message>
    <message>
        <source>function 1 addr.</source>
        <translation>Gruppenadresse Funktion 1</translation>
    </message>
    <message>
        <source>function 2 addr.</source>
        <translation>Gruppenadresse Funktion 2</translation>
    </message>
    <message>
        <source>function 3 addr.</source>
        <translation>Gruppenadresse Funktion 3</translation>
    </message>
    <message>
        <source>function 4 addr.</source>
        <translation>Gruppenadresse Funktion 4</translation>
    </message>
    <message>
        <source>Temperature addr.</source>
        <translation>Temperatur Gruppenadresse.</translation>
    </message>
    <message>
        <source>RH addr.</source>
        <translation>Gruppenadresse Luftfeuchte</translation>
    </message>
    <message>
        <source>PM2.5 addr.</source>
        <translation>Gruppenadresse PM2.5</translation>
    </message>
    <message>
        <source>VOC addr.</source>
        <translation>Gruppenadresse VOC</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>BgMusicAddrWidget</name>
    <message>
        <source>Please select object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <source>----------Power setting-----------</source>
        <translation>----------Ein/Aus-Einstellung-----------</translation>
    </message>
    <message>
        <source>----------Play/stop setting-----------</source>
        <translation>----------Wiedergabe/Stopp-Einstellung-----------</translation>
    </message>
    <message>
        <source>----------Mode setting-----------</source>
        <translation>----------Moduseinstellung-----------</translation>
    </message>
    <message>
        <source>----------Music-source setting-----------</source>
        <translation>----------Audioquellen-Einstellung-----------</translation>
    </message>
    <message>
        <source>----------Pre-next music setting-----------</source>
        <translation>----------Titel zurück/vor-Einstellung-----------</translation>
    </message>
    <message>
        <source>----------Volumn setting-----------</source>
        <translation>----------Lautstärke-Einstellung-----------</translation>
    </message>
    <message>
        <source>set group addr.</source>
        <translation>Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>feedback group addr.</source>
        <translation>Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 Bit</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
</context>
<context>
    <name>GroupAddrSelectDialog</name>
    <message>
        <source>Temperature setting</source>
        <translation>Temperatureinstellung</translation>
    </message>
    <message>
        <source>Power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <source>Fanspeed setting</source>
        <translation>Lüfterstufen-Einstellung</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>Moduseinstellung</translation>
    </message>
    <message>
        <source>Play/stop setting</source>
        <translation>Wiedergabe/Stopp-Einstellung</translation>
    </message>
    <message>
        <source>Music-source setting</source>
        <translation>Audioquellen-Einstellung</translation>
    </message>
    <message>
        <source>Pre-next music setting</source>
        <translation>Titel zurück/vor-Einstellung</translation>
    </message>
    <message>
        <source>Volumn setting</source>
        <translation>Lautstärke-Einstellung</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Group addr. select</source>
        <translation>Gruppenadresse auswählen</translation>
    </message>
    <message>
        <source>Please select object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <source>Select to update</source>
        <translation>Zu aktualisierendes Objekt</translation>
    </message>
    <message>
        <source>seclet</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>group addr.</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>data length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Schalten</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>dimming</source>
        <translation>Dimmen</translation>
    </message>
    <message>
        <source>dimming status</source>
        <translation>Dimmstatus</translation>
    </message>
    <message>
        <source>travel</source>
        <translation>Auf/Ab (Langzeit)</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp/Lamelle (Kurzzeit)</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>group addr. 1</source>
        <translation>Gruppenadresse 1</translation>
    </message>
    <message>
        <source>group addr. 2</source>
        <translation>Gruppenadresse 2</translation>
    </message>
    <message>
        <source>group addr. 3</source>
        <translation>Gruppenadresse 3</translation>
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
        <source>Data length not supported</source>
        <translation>Länge nicht unterstützt</translation>
    </message>
    <message>
        <source>The panel cannot take the data length &quot;%1&quot; of the group address %2. No address was bound.</source>
        <translation>Das Panel kann die Länge „%1“ der Gruppenadresse %2 nicht übernehmen. Es wurde keine Adresse zugeordnet.</translation>
    </message>
    <message>
        <source>Data length differs</source>
        <translation>Andere Länge</translation>
    </message>
    <message>
        <source>The group address %1 has the data length %2, but the object &quot;%3&quot; takes %4.
Bind it anyway?</source>
        <translation>Die Gruppenadresse %1 hat die Länge %2, das Objekt „%3“ aber %4.
Trotzdem zuordnen?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>RgbAddrWidget</name>
    <message>
        <source>data length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Please select object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Group addr.</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>R set group addr.</source>
        <translation>R-Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>R feedback group addr.</source>
        <translation>R-Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>G set group addr</source>
        <translation>G-Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>G feedback group addr</source>
        <translation>G-Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>B set group addr</source>
        <translation>B-Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>B feedback group addr</source>
        <translation>B-Rückmelde-Gruppenadresse</translation>
    </message>
</context>
</TS>
