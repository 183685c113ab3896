<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AircondictionSettingDialog_knx</name>
    <message>
        <source>Telegram setting</source>
        <translation>Telegrammeinstellung</translation>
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
    <message>
        <source>Mode send data must be setting differently!</source>
        <translation>Die Sendewerte der Modi müssen verschieden sein!</translation>
    </message>
    <message>
        <source>mode 1 represents 2 byte standard packets of knx;</source>
        <translation>Modus 1: KNX-Standardtelegramme mit 2 Byte;</translation>
    </message>
    <message>
        <source>mode 2 represents 1 byte packets which contain the absolute value for the infrared device;</source>
        <translation>Modus 2: 1-Byte-Telegramme mit dem Absolutwert für das Infrarotgerät;</translation>
    </message>
    <message>
        <source>mode 3 represents custom mode of mode 2,because you can edit the send value temperature!</source>
        <translation>Modus 3: wie Modus 2, die Sendewerte der einzelnen Temperaturen sind einstellbar!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>AircondictionSettingDialog_rs485</name>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Mode addr</source>
        <translation>Modusadresse</translation>
    </message>
    <message>
        <source>Speed addr</source>
        <translation>Lüfterstufenadresse</translation>
    </message>
    <message>
        <source>Status addr</source>
        <translation>Statusadresse</translation>
    </message>
    <message>
        <source>Temperature addr</source>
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
</context>
<context>
    <name>AircondictionSettingWidget_knx</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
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
        <source>Fahrenheit(℉）</source>
        <translation>Fahrenheit(℉)</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>Celsius(℃)</translation>
    </message>
    <message>
        <source>auto switching:</source>
        <translation>Automatische Umschaltung:</translation>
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
        <source>interval time:</source>
        <translation>Intervallzeit:</translation>
    </message>
    <message>
        <source>s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>temperature value getting:</source>
        <translation>Temperaturquelle:</translation>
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
        <source>correction:</source>
        <translation>Korrektur:</translation>
    </message>
    <message>
        <source>internal sensor proportion:</source>
        <translation>Anteil interner Sensor:</translation>
    </message>
    <message>
        <source>mode:</source>
        <translation>Modus:</translation>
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
        <source>mode 4</source>
        <translation>Modus 4</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>mode length:</source>
        <translation>Länge (Modus):</translation>
    </message>
    <message>
        <source>temperature value setting:</source>
        <translation>Sendewerte Temperatur:</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>setting group addr.</source>
        <translation>Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>feedback group addr.</source>
        <translation>Rückmelde-Gruppenadresse</translation>
    </message>
    <message>
        <source>indoor-temperature group addr.</source>
        <translation>Gruppenadresse Innentemperatur</translation>
    </message>
    <message>
        <source>temperature up-down function:</source>
        <translation>Temperatur auf/ab:</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>up/down(1/0)</source>
        <translation>auf/ab(1/0)</translation>
    </message>
    <message>
        <source>up/down(0/1)</source>
        <translation>auf/ab(0/1)</translation>
    </message>
    <message>
        <source>temperature up-down group addr.</source>
        <translation>Gruppenadresse Temperatur auf/ab</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <source>send value setting</source>
        <translation>Sendewerte</translation>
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
        <source>Fanspeed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Fanspeed setting</source>
        <translation>Lüfterstufen-Einstellung</translation>
    </message>
    <message>
        <source>send value setting:</source>
        <translation>Sendewerte:</translation>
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
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Work mode setting</source>
        <translation>Moduseinstellung</translation>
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
        <source>seting group addr.</source>
        <translation>Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>mode 1 value;</source>
        <translation>Modus 1 Wert:</translation>
    </message>
    <message>
        <source>group addr.</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>feedback length</source>
        <translation>Rückmelde-Länge</translation>
    </message>
    <message>
        <source>feedback value</source>
        <translation>Rückmelde-Wert</translation>
    </message>
    <message>
        <source>fanspeed 1 value:</source>
        <translation>Lüfterstufe 1 Wert:</translation>
    </message>
    <message>
        <source>fanspeed 1 feedback value: </source>
        <translation>Lüfterstufe 1 Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>mode 1 feedback value:</source>
        <translation>Modus 1 Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>fanspeed 2 value:</source>
        <translation>Lüfterstufe 2 Wert:</translation>
    </message>
    <message>
        <source>fanspeed 2 feedback value: </source>
        <translation>Lüfterstufe 2 Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>mode 2 value:</source>
        <translation>Modus 2 Wert:</translation>
    </message>
    <message>
        <source>mode 2 feedback value:</source>
        <translation>Modus 2 Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>fanspeed 3 value:</source>
        <translation>Lüfterstufe 3 Wert:</translation>
    </message>
    <message>
        <source>fanspeed 3 feedback value: </source>
        <translation>Lüfterstufe 3 Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>mode 3 value:</source>
        <translation>Modus 3 Wert:</translation>
    </message>
    <message>
        <source>mode 3 feedback value:</source>
        <translation>Modus 3 Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>fanspeed 4 value:</source>
        <translation>Lüfterstufe 4 Wert:</translation>
    </message>
    <message>
        <source>fanspeed 4 feedback value: </source>
        <translation>Lüfterstufe 4 Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>mode 4 value:</source>
        <translation>Modus 4 Wert:</translation>
    </message>
    <message>
        <source>mode 4 feedback value:</source>
        <translation>Modus 4 Rückmelde-Wert:</translation>
    </message>
</context>
<context>
    <name>TemperatureSendValueSettingDialog</name>
    <message>
        <source>Temperature value setting dialog</source>
        <translation>Sendewerte der Temperaturen</translation>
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
        <source>Heat mode</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Cool mode</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>Adapt to %1℃</source>
        <translation>Für %1℃</translation>
    </message>
</context>
<context>
    <name>bgMusicSettingDialog_Knx</name>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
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
        <source>send value setting:</source>
        <translation>Sendewerte:</translation>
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
        <source>--power parameter setting--</source>
        <translation>--Ein/Aus--</translation>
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
        <source>--play-stop parameter setting--</source>
        <translation>--Wiedergabe/Stopp--</translation>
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
        <source>--mode parameter setting--</source>
        <translation>--Wiedergabemodus--</translation>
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
        <source>--music-source parameter setting--</source>
        <translation>--Audioquelle--</translation>
    </message>
    <message>
        <source>music formate %1 value:</source>
        <translation>Audioquelle %1 Wert:</translation>
    </message>
    <message>
        <source>music formate %1 feedback value:</source>
        <translation>Audioquelle %1 Rückmelde-Wert:</translation>
    </message>
    <message>
        <source>--pre-next music parameter setting--</source>
        <translation>--Titel zurück/vor--</translation>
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
        <source>--volumn parameter setting--</source>
        <translation>--Lautstärke--</translation>
    </message>
    <message>
        <source>length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>order(turn up/off=1/0)</source>
        <translation>normal(lauter/leiser=1/0)</translation>
    </message>
    <message>
        <source>reverse(turn up/off=0/1)</source>
        <translation>invertiert(lauter/leiser=0/1)</translation>
    </message>
    <message>
        <source>default value:</source>
        <translation>Startwert:</translation>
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
    <name>bgMusicSettingDialog_rs485</name>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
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
        <source>mode</source>
        <translation>Wiedergabemodus</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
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
        <source>mode addr</source>
        <translation>Wiedergabemodus-Adresse</translation>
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
        <source>music change addr</source>
        <translation>Titelwechseladresse</translation>
    </message>
</context>
</TS>
