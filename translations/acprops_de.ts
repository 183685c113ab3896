<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AcPageDelegate</name>
    <message>
        <source>unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>auto switching:</source>
        <translation>Automatische Umschaltung:</translation>
    </message>
    <message>
        <source>interval time:</source>
        <translation>Intervallzeit:</translation>
    </message>
    <message>
        <source>temperature value getting:</source>
        <translation>Temperaturquelle:</translation>
    </message>
    <message>
        <source>correction:</source>
        <translation>Korrektur:</translation>
    </message>
    <message>
        <source>mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>send value setting:</source>
        <translation>Sendewerte:</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>fanspeed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Fanspeed setting</source>
        <translation>Lüfterstufen-Einstellung</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>Moduseinstellung</translation>
    </message>
    <message>
        <source>group addr</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>Celsius(℃)</translation>
    </message>
    <message>
        <source>Fahrenheit(℉)</source>
        <translation>Fahrenheit(℉)</translation>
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
        <source>Power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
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
        <source>feedback value:</source>
        <translation>Rückmelde-Wert:</translation>
    </message>
</context>
<context>
    <name>AircondictionDelegate</name>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>mode addr</source>
        <translation>Modusadresse</translation>
    </message>
    <message>
        <source>speed addr</source>
        <translation>Lüfterstufenadresse</translation>
    </message>
    <message>
        <source>status addr</source>
        <translation>Statusadresse</translation>
    </message>
    <message>
        <source>temperature addr</source>
        <translation>Temperaturadresse</translation>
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
        <source>close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>BgMusicDelegate</name>
    <message>
        <source>group addr</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <source>play-stop setting</source>
        <translation>Wiedergabe/Stopp-Einstellung</translation>
    </message>
    <message>
        <source>mode setting</source>
        <translation>Moduseinstellung</translation>
    </message>
    <message>
        <source>music-source setting</source>
        <translation>Audioquellen-Einstellung</translation>
    </message>
    <message>
        <source>pre-next music setting</source>
        <translation>Titel zurück/vor-Einstellung</translation>
    </message>
    <message>
        <source>send value setting</source>
        <translation>Sendewerte</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>audio source</source>
        <translation>Audioquelle</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>play status</source>
        <translation>Wiedergabestatus</translation>
    </message>
    <message>
        <source>mode addr</source>
        <translation>Modusadresse</translation>
    </message>
    <message>
        <source>status addr</source>
        <translation>Statusadresse</translation>
    </message>
    <message>
        <source>volume addr</source>
        <translation>Lautstärkeadresse</translation>
    </message>
    <message>
        <source>play addr</source>
        <translation>Wiedergabeadresse</translation>
    </message>
    <message>
        <source>audio source addr</source>
        <translation>Audioquellenadresse</translation>
    </message>
    <message>
        <source>music changed addr</source>
        <translation>Titelwechseladresse</translation>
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
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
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
        <source>close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Ein</translation>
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
        <source>name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>HvacEditDelegate</name>
    <message>
        <source>Cooling comfort</source>
        <translation>Komfort Kühlen</translation>
    </message>
    <message>
        <source>Cooling standby</source>
        <translation>Standby Kühlen</translation>
    </message>
    <message>
        <source>Cooling night</source>
        <translation>Nacht Kühlen</translation>
    </message>
    <message>
        <source>Cooling protection</source>
        <translation>Hitzeschutz Kühlen</translation>
    </message>
    <message>
        <source>Heating comfort</source>
        <translation>Komfort Heizen</translation>
    </message>
    <message>
        <source>Heating standby</source>
        <translation>Standby Heizen</translation>
    </message>
    <message>
        <source>Heating night</source>
        <translation>Nacht Heizen</translation>
    </message>
    <message>
        <source>Heating protection</source>
        <translation>Frostschutz Heizen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>System type</source>
        <translation>Systemtyp</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Auto switching</source>
        <translation>Automatische Umschaltung</translation>
    </message>
    <message>
        <source>Interval time</source>
        <translation>Intervallzeit</translation>
    </message>
    <message>
        <source>Type to show</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Cooling/Heating state</source>
        <translation>Kühlen/Heizen-Zustand</translation>
    </message>
    <message>
        <source>Mode state</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Addr.</source>
        <translation>Adr.</translation>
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
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Share object</source>
        <translation>Gemeinsames Objekt</translation>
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
        <source>Fahrenheit(℉)</source>
        <translation>Fahrenheit(℉)</translation>
    </message>
    <message>
        <source>Celsius(℃)</source>
        <translation>Celsius(℃)</translation>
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
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>Indoor temperature</source>
        <translation>Innentemperatur</translation>
    </message>
    <message>
        <source>Outdoor temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <source>Fanspeed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Fan mode auto</source>
        <translation>Lüfter Automatik</translation>
    </message>
    <message>
        <source>Fan mode manual</source>
        <translation>Lüfter manuell</translation>
    </message>
    <message>
        <source>Cooling setpoint(setting)</source>
        <translation>Sollwert Kühlen (Einstellung)</translation>
    </message>
    <message>
        <source>Heating setpoint(setting)</source>
        <translation>Sollwert Heizen (Einstellung)</translation>
    </message>
    <message>
        <source>Setpoint(setting)</source>
        <translation>Sollwert (Einstellung)</translation>
    </message>
    <message>
        <source>Cooling comfort setpoint(status)</source>
        <translation>Sollwert Komfort Kühlen (Status)</translation>
    </message>
    <message>
        <source>Cooling standby setpoint(status)</source>
        <translation>Sollwert Standby Kühlen (Status)</translation>
    </message>
    <message>
        <source>Cooling night setpoint(status)</source>
        <translation>Sollwert Nacht Kühlen (Status)</translation>
    </message>
    <message>
        <source>Cooling protection setpoint(status)</source>
        <translation>Sollwert Hitzeschutz Kühlen (Status)</translation>
    </message>
    <message>
        <source>Heating comfort setpoint(status)</source>
        <translation>Sollwert Komfort Heizen (Status)</translation>
    </message>
    <message>
        <source>Heating standby setpoint(status)</source>
        <translation>Sollwert Standby Heizen (Status)</translation>
    </message>
    <message>
        <source>Heating night setpoint(status)</source>
        <translation>Sollwert Nacht Heizen (Status)</translation>
    </message>
    <message>
        <source>Heating protection setpoint(status)</source>
        <translation>Sollwert Frostschutz Heizen (Status)</translation>
    </message>
    <message>
        <source>Cooling continuous</source>
        <translation>Kühlen stetig</translation>
    </message>
    <message>
        <source>Cooling pwm</source>
        <translation>Kühlen PWM</translation>
    </message>
    <message>
        <source>Heating continuous</source>
        <translation>Heizen stetig</translation>
    </message>
    <message>
        <source>Heating pwm</source>
        <translation>Heizen PWM</translation>
    </message>
    <message>
        <source>Share continuous</source>
        <translation>Gemeinsam stetig</translation>
    </message>
    <message>
        <source>Sahre pwm</source>
        <translation>Gemeinsam PWM</translation>
    </message>
    <message>
        <source>Cooling comfort</source>
        <translation>Komfort Kühlen</translation>
    </message>
    <message>
        <source>Cooling standby</source>
        <translation>Standby Kühlen</translation>
    </message>
    <message>
        <source>Cooling night</source>
        <translation>Nacht Kühlen</translation>
    </message>
    <message>
        <source>Cooling protection</source>
        <translation>Hitzeschutz Kühlen</translation>
    </message>
    <message>
        <source>Heating comfort</source>
        <translation>Komfort Heizen</translation>
    </message>
    <message>
        <source>Heating standby</source>
        <translation>Standby Heizen</translation>
    </message>
    <message>
        <source>Heating night</source>
        <translation>Nacht Heizen</translation>
    </message>
    <message>
        <source>Heating protection</source>
        <translation>Frostschutz Heizen</translation>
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
        <source>Fanspeed setting</source>
        <translation>Lüfterstufen-Einstellung</translation>
    </message>
    <message>
        <source>fanspeed 1 value</source>
        <translation>Lüfterstufe 1 Wert</translation>
    </message>
    <message>
        <source>fanspeed 2 value</source>
        <translation>Lüfterstufe 2 Wert</translation>
    </message>
    <message>
        <source>fanspeed 3 value</source>
        <translation>Lüfterstufe 3 Wert</translation>
    </message>
    <message>
        <source>fanspeed 4 value</source>
        <translation>Lüfterstufe 4 Wert</translation>
    </message>
    <message>
        <source>fanspeed 1 feedback value</source>
        <translation>Lüfterstufe 1 Rückmelde-Wert</translation>
    </message>
    <message>
        <source>fanspeed 2 feedback value</source>
        <translation>Lüfterstufe 2 Rückmelde-Wert</translation>
    </message>
    <message>
        <source>fanspeed 3 feedback value</source>
        <translation>Lüfterstufe 3 Rückmelde-Wert</translation>
    </message>
    <message>
        <source>fanspeed 4 feedback value</source>
        <translation>Lüfterstufe 4 Rückmelde-Wert</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>Moduseinstellung</translation>
    </message>
    <message>
        <source>mode 1 value</source>
        <translation>Modus 1 Wert</translation>
    </message>
    <message>
        <source>mode 2 value</source>
        <translation>Modus 2 Wert</translation>
    </message>
    <message>
        <source>mode 3 value</source>
        <translation>Modus 3 Wert</translation>
    </message>
    <message>
        <source>mode 4 value</source>
        <translation>Modus 4 Wert</translation>
    </message>
    <message>
        <source>mode 1 feedback value</source>
        <translation>Modus 1 Rückmelde-Wert</translation>
    </message>
    <message>
        <source>mode 2 feedback value</source>
        <translation>Modus 2 Rückmelde-Wert</translation>
    </message>
    <message>
        <source>mode 3 feedback value</source>
        <translation>Modus 3 Rückmelde-Wert</translation>
    </message>
    <message>
        <source>mode 4 feedback value</source>
        <translation>Modus 4 Rückmelde-Wert</translation>
    </message>
    <message>
        <source>Mode 1 setting</source>
        <translation>Modus 1 Einstellung</translation>
    </message>
    <message>
        <source>Mode 2 setting</source>
        <translation>Modus 2 Einstellung</translation>
    </message>
    <message>
        <source>Mode 3 setting</source>
        <translation>Modus 3 Einstellung</translation>
    </message>
    <message>
        <source>Mode 4 setting</source>
        <translation>Modus 4 Einstellung</translation>
    </message>
    <message>
        <source>group addr.</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>feedback group addr.</source>
        <translation>Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>feedback length:</source>
        <translation>Rückmelde-Länge:</translation>
    </message>
    <message>
        <source>feedback value:</source>
        <translation>Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>send value setting</source>
        <translation>Sendewerte</translation>
    </message>
    <message>
        <source>setting group addr</source>
        <translation>Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>feedback group addr</source>
        <translation>Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>auto switching:</source>
        <translation>Automatische Umschaltung:</translation>
    </message>
    <message>
        <source>interval time:</source>
        <translation>Intervallzeit:</translation>
    </message>
    <message>
        <source>temperature value getting</source>
        <translation>Temperaturquelle</translation>
    </message>
    <message>
        <source>correction:</source>
        <translation>Korrektur:</translation>
    </message>
    <message>
        <source>mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Temperature setting</source>
        <translation>Temperatureinstellung</translation>
    </message>
    <message>
        <source>setting group addr.</source>
        <translation>Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>indoor-temperature group addr.</source>
        <translation>Gruppenadresse Innentemperatur</translation>
    </message>
    <message>
        <source>Power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <source>send value setting:</source>
        <translation>Sendewerte:</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>mode addr</source>
        <translation>Modusadresse</translation>
    </message>
    <message>
        <source>speed addr</source>
        <translation>Lüfterstufenadresse</translation>
    </message>
    <message>
        <source>status addr</source>
        <translation>Statusadresse</translation>
    </message>
    <message>
        <source>temperature addr</source>
        <translation>Temperaturadresse</translation>
    </message>
    <message>
        <source>power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <source>play-stop setting</source>
        <translation>Wiedergabe/Stopp-Einstellung</translation>
    </message>
    <message>
        <source>mode setting</source>
        <translation>Moduseinstellung</translation>
    </message>
    <message>
        <source>music-source setting</source>
        <translation>Audioquellen-Einstellung</translation>
    </message>
    <message>
        <source>pre-next music setting</source>
        <translation>Titel zurück/vor-Einstellung</translation>
    </message>
    <message>
        <source>volumn setting</source>
        <translation>Lautstärke-Einstellung</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>play status</source>
        <translation>Wiedergabestatus</translation>
    </message>
    <message>
        <source>audio source</source>
        <translation>Audioquelle</translation>
    </message>
    <message>
        <source>volume addr</source>
        <translation>Lautstärkeadresse</translation>
    </message>
    <message>
        <source>play addr</source>
        <translation>Wiedergabeadresse</translation>
    </message>
    <message>
        <source>audio source addr</source>
        <translation>Audioquellenadresse</translation>
    </message>
    <message>
        <source>music changed addr</source>
        <translation>Titelwechseladresse</translation>
    </message>
    <message>
        <source>status setting group addr</source>
        <translation>Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>feedback status group addr</source>
        <translation>Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>System type</source>
        <translation>Systemtyp</translation>
    </message>
    <message>
        <source>Share object</source>
        <translation>Gemeinsames Objekt</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Auto switching</source>
        <translation>Automatische Umschaltung</translation>
    </message>
    <message>
        <source>Interval time</source>
        <translation>Intervallzeit</translation>
    </message>
    <message>
        <source>Type to show</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Cooling/Heating state</source>
        <translation>Kühlen/Heizen-Zustand</translation>
    </message>
    <message>
        <source>Mode state</source>
        <translation>Betriebsart</translation>
    </message>
</context>
<context>
    <name>ViewTree</name>
    <message>
        <source>Humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>Indoor temperature</source>
        <translation>Innentemperatur</translation>
    </message>
    <message>
        <source>Outdoor temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <source>Cooling setpoint(setting)</source>
        <translation>Sollwert Kühlen (Einstellung)</translation>
    </message>
    <message>
        <source>Heating setpoint(setting)</source>
        <translation>Sollwert Heizen (Einstellung)</translation>
    </message>
    <message>
        <source>Setpoint(setting)</source>
        <translation>Sollwert (Einstellung)</translation>
    </message>
    <message>
        <source>Cooling comfort setpoint(status)</source>
        <translation>Sollwert Komfort Kühlen (Status)</translation>
    </message>
    <message>
        <source>Cooling standby setpoint(status)</source>
        <translation>Sollwert Standby Kühlen (Status)</translation>
    </message>
    <message>
        <source>Cooling night setpoint(status)</source>
        <translation>Sollwert Nacht Kühlen (Status)</translation>
    </message>
    <message>
        <source>Cooling protection setpoint(status)</source>
        <translation>Sollwert Hitzeschutz Kühlen (Status)</translation>
    </message>
    <message>
        <source>Heating comfort setpoint(status)</source>
        <translation>Sollwert Komfort Heizen (Status)</translation>
    </message>
    <message>
        <source>Heating standby setpoint(status)</source>
        <translation>Sollwert Standby Heizen (Status)</translation>
    </message>
    <message>
        <source>Heating night setpoint(status)</source>
        <translation>Sollwert Nacht Heizen (Status)</translation>
    </message>
    <message>
        <source>Heating protection setpoint(status)</source>
        <translation>Sollwert Frostschutz Heizen (Status)</translation>
    </message>
    <message>
        <source>Cooling continuous</source>
        <translation>Kühlen stetig</translation>
    </message>
    <message>
        <source>Cooling pwm</source>
        <translation>Kühlen PWM</translation>
    </message>
    <message>
        <source>Heating continuous</source>
        <translation>Heizen stetig</translation>
    </message>
    <message>
        <source>Heating pwm</source>
        <translation>Heizen PWM</translation>
    </message>
    <message>
        <source>Share continuous</source>
        <translation>Gemeinsam stetig</translation>
    </message>
    <message>
        <source>Sahre pwm</source>
        <translation>Gemeinsam PWM</translation>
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
        <source>Fanspeed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Fan mode auto</source>
        <translation>Lüfter Automatik</translation>
    </message>
    <message>
        <source>Fan mode manual</source>
        <translation>Lüfter manuell</translation>
    </message>
    <message>
        <source>Cooling comfort</source>
        <translation>Komfort Kühlen</translation>
    </message>
    <message>
        <source>Cooling standby</source>
        <translation>Standby Kühlen</translation>
    </message>
    <message>
        <source>Cooling night</source>
        <translation>Nacht Kühlen</translation>
    </message>
    <message>
        <source>Cooling protection</source>
        <translation>Hitzeschutz Kühlen</translation>
    </message>
    <message>
        <source>Heating comfort</source>
        <translation>Komfort Heizen</translation>
    </message>
    <message>
        <source>Heating standby</source>
        <translation>Standby Heizen</translation>
    </message>
    <message>
        <source>Heating night</source>
        <translation>Nacht Heizen</translation>
    </message>
    <message>
        <source>Heating protection</source>
        <translation>Frostschutz Heizen</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Control system</source>
        <translation>Regelsystem</translation>
    </message>
    <message>
        <source>Share object setting</source>
        <translation>Gemeinsames Objekt (Einstellung)</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Anfangswerte</translation>
    </message>
    <message>
        <source>Object sensor</source>
        <translation>Sensorobjekte</translation>
    </message>
    <message>
        <source>Setpoint temperature</source>
        <translation>Solltemperaturen</translation>
    </message>
    <message>
        <source>Object button setting</source>
        <translation>Tastenobjekte</translation>
    </message>
    <message>
        <source>Object temperature setting</source>
        <translation>Temperaturobjekte</translation>
    </message>
    <message>
        <source>Object pi control</source>
        <translation>PI-Regelobjekte</translation>
    </message>
    <message>
        <source>System type</source>
        <translation>Systemtyp</translation>
    </message>
    <message>
        <source>Cooling and Heating</source>
        <translation>Kühlen und Heizen</translation>
    </message>
    <message>
        <source>Share object</source>
        <translation>Gemeinsames Objekt</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Auto switching</source>
        <translation>Automatische Umschaltung</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Interval time</source>
        <translation>Intervallzeit</translation>
    </message>
    <message>
        <source>Type to show</source>
        <translation>Anzeige</translation>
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
        <source>Cooling/Heating state</source>
        <translation>Kühlen/Heizen-Zustand</translation>
    </message>
    <message>
        <source>Mode state</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>addr setting</source>
        <translation>Adresseinstellung</translation>
    </message>
    <message>
        <source>mode addr</source>
        <translation>Modusadresse</translation>
    </message>
    <message>
        <source>speed addr</source>
        <translation>Lüfterstufenadresse</translation>
    </message>
    <message>
        <source>status addr</source>
        <translation>Statusadresse</translation>
    </message>
    <message>
        <source>temperature addr</source>
        <translation>Temperaturadresse</translation>
    </message>
    <message>
        <source>Temperature setting</source>
        <translation>Temperatureinstellung</translation>
    </message>
    <message>
        <source>unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>auto switching:</source>
        <translation>Automatische Umschaltung:</translation>
    </message>
    <message>
        <source>interval time:</source>
        <translation>Intervallzeit:</translation>
    </message>
    <message>
        <source>temperature value getting:</source>
        <translation>Temperaturquelle:</translation>
    </message>
    <message>
        <source>correction:</source>
        <translation>Korrektur:</translation>
    </message>
    <message>
        <source>mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>Modus %1</translation>
    </message>
    <message>
        <source>setting group addr.</source>
        <translation>Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>indoor-temperature group addr.</source>
        <translation>Gruppenadresse Innentemperatur</translation>
    </message>
    <message>
        <source>Power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <source>send value setting:</source>
        <translation>Sendewerte:</translation>
    </message>
    <message>
        <source>feedback group addr.</source>
        <translation>Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>Fanspeed setting</source>
        <translation>Lüfterstufen-Einstellung</translation>
    </message>
    <message>
        <source>fanspeed %1 value:</source>
        <translation>Lüfterstufe %1 Wert:</translation>
    </message>
    <message>
        <source>feedback group addr:</source>
        <translation>Rückmelde-Gruppenadresse:</translation>
    </message>
    <message>
        <source>fanspeed %1 feedback value:</source>
        <translation>Lüfterstufe %1 Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>Moduseinstellung</translation>
    </message>
    <message>
        <source>mode %1 value:</source>
        <translation>Modus %1 Wert:</translation>
    </message>
    <message>
        <source>mode %1 feedback value:</source>
        <translation>Modus %1 Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>Mode %1 setting</source>
        <translation>Modus %1 Einstellung</translation>
    </message>
    <message>
        <source>group addr.</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>feedback length:</source>
        <translation>Rückmelde-Länge:</translation>
    </message>
    <message>
        <source>feedback value:</source>
        <translation>Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <source>play-stop setting</source>
        <translation>Wiedergabe/Stopp-Einstellung</translation>
    </message>
    <message>
        <source>mode setting</source>
        <translation>Moduseinstellung</translation>
    </message>
    <message>
        <source>music-source setting</source>
        <translation>Audioquellen-Einstellung</translation>
    </message>
    <message>
        <source>pre-next music setting</source>
        <translation>Titel zurück/vor-Einstellung</translation>
    </message>
    <message>
        <source>volumn setting</source>
        <translation>Lautstärke-Einstellung</translation>
    </message>
    <message>
        <source>status setting group addr.</source>
        <translation>Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>feedback status group addr.</source>
        <translation>Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>play status</source>
        <translation>Wiedergabestatus</translation>
    </message>
    <message>
        <source>audio source</source>
        <translation>Audioquelle</translation>
    </message>
    <message>
        <source>volume addr</source>
        <translation>Lautstärkeadresse</translation>
    </message>
    <message>
        <source>play addr</source>
        <translation>Wiedergabeadresse</translation>
    </message>
    <message>
        <source>audio source addr</source>
        <translation>Audioquellenadresse</translation>
    </message>
    <message>
        <source>music changed addr</source>
        <translation>Titelwechseladresse</translation>
    </message>
</context>
</TS>
