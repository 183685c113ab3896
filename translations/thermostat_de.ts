<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ThermostatAddrWidget</name>
    <message>
        <source>Please select object you want to change</source>
        <translation>Bitte wählen Sie das zu ändernde Objekt</translation>
    </message>
    <message>
        <source>Measurement Setting</source>
        <translation>Messeinstellungen</translation>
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
        <source>Humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>Cooling/Heating</source>
        <translation>Kühlen/Heizen</translation>
    </message>
    <message>
        <source>Cooling(setting)</source>
        <translation>Kühlen (Einstellung)</translation>
    </message>
    <message>
        <source>Cooling(status)</source>
        <translation>Kühlen (Status)</translation>
    </message>
    <message>
        <source>Heating(setting)</source>
        <translation>Heizen (Einstellung)</translation>
    </message>
    <message>
        <source>Heating(status)</source>
        <translation>Heizen (Status)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Comfort(setting)</source>
        <translation>Komfort (Einstellung)</translation>
    </message>
    <message>
        <source>Comfort(status)</source>
        <translation>Komfort (Status)</translation>
    </message>
    <message>
        <source>Standby(setting)</source>
        <translation>Standby (Einstellung)</translation>
    </message>
    <message>
        <source>Standby(status)</source>
        <translation>Standby (Status)</translation>
    </message>
    <message>
        <source>Night(setting)</source>
        <translation>Nacht (Einstellung)</translation>
    </message>
    <message>
        <source>Night(status)</source>
        <translation>Nacht (Status)</translation>
    </message>
    <message>
        <source>Protection(setting)</source>
        <translation>Frost-/Hitzeschutz (Einstellung)</translation>
    </message>
    <message>
        <source>Protection(status)</source>
        <translation>Frost-/Hitzeschutz (Status)</translation>
    </message>
    <message>
        <source>Temperature setting</source>
        <translation>Temperatureinstellung</translation>
    </message>
    <message>
        <source>Cooling temperature</source>
        <translation>Temperatur Kühlen</translation>
    </message>
    <message>
        <source>Heating temperature</source>
        <translation>Temperatur Heizen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>PI control</source>
        <translation>PI-Regelung</translation>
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
        <source>Continuous</source>
        <translation>Stetig</translation>
    </message>
    <message>
        <source>Pwm</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>Fanspeed(setting)</source>
        <translation>Lüfterstufe (Einstellung)</translation>
    </message>
    <message>
        <source>Fanspeed(status)</source>
        <translation>Lüfterstufe (Status)</translation>
    </message>
    <message>
        <source>Fan auto(setting)</source>
        <translation>Lüfter Automatik (Einstellung)</translation>
    </message>
    <message>
        <source>Fan auto(status)</source>
        <translation>Lüfter Automatik (Status)</translation>
    </message>
    <message>
        <source>Fan manual(setting)</source>
        <translation>Lüfter manuell (Einstellung)</translation>
    </message>
    <message>
        <source>Fan manual(status)</source>
        <translation>Lüfter manuell (Status)</translation>
    </message>
    <message>
        <source>Setpoint status</source>
        <translation>Sollwertstatus</translation>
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
</context>
<context>
    <name>ThermostatSettingDialog</name>
    <message>
        <source>Group address format error</source>
        <translation>Formatfehler in der Gruppenadresse</translation>
    </message>
    <message>
        <source>Group address (&lt;font color=red&gt;%1&lt;/font&gt;) format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).</source>
        <translation>Die Gruppenadresse (&lt;font color=red&gt;%1&lt;/font&gt;) muss das Format [0...15]/[0...7]/[0...255] haben und darf nicht (0/0/0) sein.</translation>
    </message>
</context>
</TS>
