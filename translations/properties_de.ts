<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ViewTree</name>
    <message>
        <source>properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Addr.</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>swtich addr.</source>
        <translation>Schaltadresse</translation>
    </message>
    <message>
        <source>status addr.</source>
        <translation>Statusadresse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>close</source>
        <comment>curtain</comment>
        <translation>Ab</translation>
    </message>
    <message>
        <source>open</source>
        <comment>curtain</comment>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>switch addr.</source>
        <translation>Schaltadresse</translation>
    </message>
    <message>
        <source>switch length</source>
        <translation>Länge (Schalten)</translation>
    </message>
    <message>
        <source>dimming addr.</source>
        <translation>Dimmadresse</translation>
    </message>
    <message>
        <source>dimming length</source>
        <translation>Länge (Dimmen)</translation>
    </message>
    <message>
        <source>status length</source>
        <translation>Länge (Status)</translation>
    </message>
    <message>
        <source>interval time(*0.1s)</source>
        <translation>Intervallzeit(*0.1s)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>travel addr.</source>
        <translation>Gruppenadresse Auf/Ab (Langzeit)</translation>
    </message>
    <message>
        <source>stop(adjust) addr.</source>
        <translation>Gruppenadresse Stopp/Lamelle (Kurzzeit)</translation>
    </message>
    <message>
        <source>long press function</source>
        <translation>Funktion bei langem Druck</translation>
    </message>
    <message>
        <source>button type</source>
        <translation>Tastentyp</translation>
    </message>
    <message>
        <source>curtain status</source>
        <translation>Vorhangstatus</translation>
    </message>
    <message>
        <source>group address</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>save scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktionscode</translation>
    </message>
    <message>
        <source>parameter setting</source>
        <translation>Parametereinstellung</translation>
    </message>
    <message>
        <source>number of telegram</source>
        <translation>Anzahl der Telegramme</translation>
    </message>
    <message>
        <source>telegram %1</source>
        <translation>Telegramm %1</translation>
    </message>
    <message>
        <source>group addr. %1</source>
        <translation>Gruppenadresse %1</translation>
    </message>
    <message>
        <source>length %1</source>
        <translation>Länge %1</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Seitenanzahl</translation>
    </message>
    <message>
        <source>page %1 setting</source>
        <translation>Seite %1 Einstellung</translation>
    </message>
    <message>
        <source>AQI group addr.</source>
        <translation>AQI-Gruppenadresse</translation>
    </message>
    <message>
        <source>function %1</source>
        <translation>Funktion %1</translation>
    </message>
    <message>
        <source>function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>addr.</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>R group addr.</source>
        <translation>R-Gruppenadresse</translation>
    </message>
    <message>
        <source>G group addr.</source>
        <translation>G-Gruppenadresse</translation>
    </message>
    <message>
        <source>B group addr.</source>
        <translation>B-Gruppenadresse</translation>
    </message>
    <message>
        <source>R feedback group addr.</source>
        <translation>R-Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>G feedback group addr.</source>
        <translation>G-Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>B feedback group addr.</source>
        <translation>B-Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>page 1 setting</source>
        <translation>Seite 1 Einstellung</translation>
    </message>
    <message>
        <source>page 2 setting</source>
        <translation>Seite 2 Einstellung</translation>
    </message>
    <message>
        <source>page 3 setting</source>
        <translation>Seite 3 Einstellung</translation>
    </message>
    <message>
        <source>page 4 setting</source>
        <translation>Seite 4 Einstellung</translation>
    </message>
    <message>
        <source>function 1</source>
        <translation>Funktion 1</translation>
    </message>
    <message>
        <source>function 2</source>
        <translation>Funktion 2</translation>
    </message>
    <message>
        <source>function 3</source>
        <translation>Funktion 3</translation>
    </message>
    <message>
        <source>function 4</source>
        <translation>Funktion 4</translation>
    </message>
    <message>
        <source>order cycle</source>
        <translation>Der Reihe nach</translation>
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
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>U disk</source>
        <translation>USB-Stick</translation>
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
        <source>cool</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>heat</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>dehumidity</source>
        <translation>Entfeuchten</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>Lüften</translation>
    </message>
    <message>
        <source>high</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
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
        <source>2 buttons</source>
        <translation>2 Tasten</translation>
    </message>
    <message>
        <source>3 buttons</source>
        <translation>3 Tasten</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <source>Dimming actively</source>
        <translation>Relativ dimmen</translation>
    </message>
    <message>
        <source>order(on/off=1/0)</source>
        <translation>normal(ein/aus=1/0)</translation>
    </message>
    <message>
        <source>reverse(on/off=0/1)</source>
        <translation>invertiert(ein/aus=0/1)</translation>
    </message>
    <message>
        <source>order(play/stop=1/0)</source>
        <translation>normal(Wiedergabe/Stopp=1/0)</translation>
    </message>
    <message>
        <source>reverse(play/stop=0/1)</source>
        <translation>invertiert(Wiedergabe/Stopp=0/1)</translation>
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
        <source>order(next/pre=1/0)</source>
        <translation>normal(nächster/vorheriger=1/0)</translation>
    </message>
    <message>
        <source>reverse(next/pre=0/1)</source>
        <translation>invertiert(nächster/vorheriger=0/1)</translation>
    </message>
    <message>
        <source>Fahrenheit(℉)</source>
        <translation>Fahrenheit(℉)</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>Celsius(℃)</translation>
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
        <source>knx bus</source>
        <translation>KNX-Bus</translation>
    </message>
    <message>
        <source>internal sensor</source>
        <translation>Interner Sensor</translation>
    </message>
    <message>
        <source>on/off=1/0</source>
        <translation>ein/aus=1/0</translation>
    </message>
    <message>
        <source>on/off=0/1</source>
        <translation>ein/aus=0/1</translation>
    </message>
    <message>
        <source>Fixed value</source>
        <translation>Fester Wert</translation>
    </message>
    <message>
        <source>Custom(value)</source>
        <translation>Benutzerdefiniert(Wert)</translation>
    </message>
    <message>
        <source>Custom(range)</source>
        <translation>Benutzerdefiniert(Bereich)</translation>
    </message>
    <message>
        <source>default(1 byte)</source>
        <translation>Standard(1 Byte)</translation>
    </message>
    <message>
        <source>custom(1 byte)</source>
        <translation>Benutzerdefiniert(1 Byte)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>RH</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>PM2.5</source>
        <translation>PM2.5</translation>
    </message>
    <message>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <source>page 1 setting</source>
        <translation>Seite 1 Einstellung</translation>
    </message>
    <message>
        <source>page 2 setting</source>
        <translation>Seite 2 Einstellung</translation>
    </message>
    <message>
        <source>page 3 setting</source>
        <translation>Seite 3 Einstellung</translation>
    </message>
    <message>
        <source>page 4 setting</source>
        <translation>Seite 4 Einstellung</translation>
    </message>
    <message>
        <source>function 1</source>
        <translation>Funktion 1</translation>
    </message>
    <message>
        <source>function 2</source>
        <translation>Funktion 2</translation>
    </message>
    <message>
        <source>function 3</source>
        <translation>Funktion 3</translation>
    </message>
    <message>
        <source>function 4</source>
        <translation>Funktion 4</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>swtich addr.</source>
        <translation>Schaltadresse</translation>
    </message>
    <message>
        <source>status addr.</source>
        <translation>Statusadresse</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>switch addr.</source>
        <translation>Schaltadresse</translation>
    </message>
    <message>
        <source>switch length</source>
        <translation>Länge (Schalten)</translation>
    </message>
    <message>
        <source>dimming addr.</source>
        <translation>Dimmadresse</translation>
    </message>
    <message>
        <source>time</source>
        <translation>zeit</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>travel addr.</source>
        <translation>Gruppenadresse Auf/Ab (Langzeit)</translation>
    </message>
    <message>
        <source>stop(adjust) addr.</source>
        <translation>Gruppenadresse Stopp/Lamelle (Kurzzeit)</translation>
    </message>
    <message>
        <source>long press function</source>
        <translation>Funktion bei langem Druck</translation>
    </message>
    <message>
        <source>button type</source>
        <translation>Tastentyp</translation>
    </message>
    <message>
        <source>curtain status</source>
        <translation>Vorhangstatus</translation>
    </message>
    <message>
        <source>group address</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>save scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktionscode</translation>
    </message>
    <message>
        <source>number of telegram</source>
        <translation>Anzahl der Telegramme</translation>
    </message>
    <message>
        <source>group addr. %1</source>
        <translation>Gruppenadresse %1</translation>
    </message>
    <message>
        <source>length %1</source>
        <translation>Länge %1</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Seitenanzahl</translation>
    </message>
    <message>
        <source>AQI group addr.</source>
        <translation>AQI-Gruppenadresse</translation>
    </message>
    <message>
        <source>addr.</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>R group addr</source>
        <translation>R-Gruppenadresse</translation>
    </message>
    <message>
        <source>G group addr</source>
        <translation>G-Gruppenadresse</translation>
    </message>
    <message>
        <source>B group addr</source>
        <translation>B-Gruppenadresse</translation>
    </message>
    <message>
        <source>R feedback group addr</source>
        <translation>R-Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>G feedback group addr</source>
        <translation>G-Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>B feedback group addr</source>
        <translation>B-Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>open</source>
        <comment>curtain</comment>
        <translation>Auf</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Cooling and Heating</source>
        <translation>Kühlen und Heizen</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>Celsius(℃)</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation>Komfort</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Frost-/Hitzeschutz</translation>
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
        <source>2 buttons</source>
        <translation>2 Tasten</translation>
    </message>
    <message>
        <source>3 buttons</source>
        <translation>3 Tasten</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <source>Dimming actively</source>
        <translation>Relativ dimmen</translation>
    </message>
    <message>
        <source>cool</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>heat</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>dehumidity</source>
        <translation>Entfeuchten</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>Lüften</translation>
    </message>
    <message>
        <source>high</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>knx bus</source>
        <translation>KNX-Bus</translation>
    </message>
    <message>
        <source>internal sensor</source>
        <translation>Interner Sensor</translation>
    </message>
    <message>
        <source>mode 1</source>
        <translation>Modus 1</translation>
    </message>
    <message>
        <source>mode 2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <source>mode 3</source>
        <translation>Modus 3</translation>
    </message>
    <message>
        <source>on/off=1/0</source>
        <translation>ein/aus=1/0</translation>
    </message>
    <message>
        <source>on/off=0/1</source>
        <translation>ein/aus=0/1</translation>
    </message>
    <message>
        <source>Fixed value</source>
        <translation>Fester Wert</translation>
    </message>
    <message>
        <source>Custom(value)</source>
        <translation>Benutzerdefiniert(Wert)</translation>
    </message>
    <message>
        <source>Custom(range)</source>
        <translation>Benutzerdefiniert(Bereich)</translation>
    </message>
    <message>
        <source>default(1 byte)</source>
        <translation>Standard(1 Byte)</translation>
    </message>
    <message>
        <source>custom(1 byte)</source>
        <translation>Benutzerdefiniert(1 Byte)</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>RH</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>PM2.5</source>
        <translation>PM2.5</translation>
    </message>
    <message>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
    <message>
        <source>order cycle</source>
        <translation>Der Reihe nach</translation>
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
        <source>start</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>U disk</source>
        <translation>USB-Stick</translation>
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
        <source>order(on/off=1/0)</source>
        <translation>normal(ein/aus=1/0)</translation>
    </message>
    <message>
        <source>reverse(on/off=0/1)</source>
        <translation>invertiert(ein/aus=0/1)</translation>
    </message>
    <message>
        <source>order(play/stop=1/0)</source>
        <translation>normal(Wiedergabe/Stopp=1/0)</translation>
    </message>
    <message>
        <source>reverse(play/stop=0/1)</source>
        <translation>invertiert(Wiedergabe/Stopp=0/1)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>order(next/pre=1/0)</source>
        <translation>normal(nächster/vorheriger=1/0)</translation>
    </message>
    <message>
        <source>reverse(next/pre=0/1)</source>
        <translation>invertiert(nächster/vorheriger=0/1)</translation>
    </message>
    <message>
        <source>order(turn up/off=1/0)</source>
        <translation>normal(lauter/leiser=1/0)</translation>
    </message>
    <message>
        <source>reverse(turn up/off=0/1)</source>
        <translation>invertiert(lauter/leiser=0/1)</translation>
    </message>
</context>
<context>
    <name>TreeDelegate</name>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>curtain status</source>
        <translation>Vorhangstatus</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>button type</source>
        <translation>Tastentyp</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>addr</source>
        <translation>adresse</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>time</source>
        <translation>zeit</translation>
    </message>
    <message>
        <source>long press function</source>
        <translation>Funktion bei langem Druck</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>save scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>2 buttons</source>
        <translation>2 Tasten</translation>
    </message>
    <message>
        <source>3 buttons</source>
        <translation>3 Tasten</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <source>Dimming actively</source>
        <translation>Relativ dimmen</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>enable</source>
        <translation>Aktiviert</translation>
    </message>
</context>
<context>
    <name>CustomDelegate</name>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>addr</source>
        <translation>adresse</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>number of telegram</source>
        <translation>Anzahl der Telegramme</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktionscode</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>AirMeterDelegate</name>
    <message>
        <source>Page Number</source>
        <translation>Seitenanzahl</translation>
    </message>
    <message>
        <source>AQI group addr.</source>
        <translation>AQI-Gruppenadresse</translation>
    </message>
    <message>
        <source>addr.</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>RH</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>PM2.5</source>
        <translation>PM2.5</translation>
    </message>
    <message>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
</context>
</TS>
