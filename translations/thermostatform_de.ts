<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ThermostatSettingDialog</name>
    <message>
        <source>Thermostat setting</source>
        <translation>Thermostat-Einstellung</translation>
    </message>
    <message>
        <source>General Setting</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Measurement Setting</source>
        <translation>Messeinstellungen</translation>
    </message>
    <message>
        <source>--Object for measurement</source>
        <translation>--Objekte für Messung</translation>
    </message>
    <message>
        <source>Cooling/Heatting setpoint</source>
        <translation>Sollwerte Kühlen/Heizen</translation>
    </message>
    <message>
        <source>--Object for cooling/heating</source>
        <translation>--Objekte für Kühlen/Heizen</translation>
    </message>
    <message>
        <source>Cooling control</source>
        <translation>Regelung Kühlen</translation>
    </message>
    <message>
        <source>Heating control</source>
        <translation>Regelung Heizen</translation>
    </message>
    <message>
        <source>Cooling/Heating control</source>
        <translation>Regelung Kühlen/Heizen</translation>
    </message>
    <message>
        <source>--Object for control</source>
        <translation>--Objekte für Regelung</translation>
    </message>
    <message>
        <source>--Object for fan</source>
        <translation>--Objekte für Lüfter</translation>
    </message>
    <message>
        <source>--Object for setpoint</source>
        <translation>--Objekte für Sollwerte</translation>
    </message>
    <message>
        <source>Button Setting</source>
        <translation>Tasteneinstellungen</translation>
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
        <source>System Setting</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>Control System</source>
        <translation>Regelsystem</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>Heatting</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Cooling and Heating</source>
        <translation>Kühlen und Heizen</translation>
    </message>
    <message>
        <source>Heating and cooling share object</source>
        <translation>Gemeinsames Objekt für Heizen und Kühlen</translation>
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
        <source>Indoor Temperature Sensor</source>
        <translation>Innentemperatursensor</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>(℃)</source>
        <translation>(℃)</translation>
    </message>
    <message>
        <source>Humidity Sensor</source>
        <translation>Luftfeuchtesensor</translation>
    </message>
    <message>
        <source>(%)</source>
        <translation>(%)</translation>
    </message>
    <message>
        <source>Temperature Initial Setting</source>
        <translation>Temperatur-Grundeinstellungen</translation>
    </message>
    <message>
        <source>Unit(℃/℉)</source>
        <translation>Einheit(℃/℉)</translation>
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
        <source>Auto Switching</source>
        <translation>Automatische Umschaltung</translation>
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
        <source>Interval Time</source>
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
        <source>Indoor temperature</source>
        <translation>Innentemperatur</translation>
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
        <source>1 Bit</source>
        <translation>1 Bit</translation>
    </message>
    <message>
        <source>2 Bit</source>
        <translation>2 Bit</translation>
    </message>
    <message>
        <source>4 Bit</source>
        <translation>4 Bit</translation>
    </message>
    <message>
        <source>6 Bit</source>
        <translation>6 Bit</translation>
    </message>
    <message>
        <source>1 Byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>2 Byte</source>
        <translation>2 Byte</translation>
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
        <source>Initial state</source>
        <translation>Anfangszustand</translation>
    </message>
    <message>
        <source>Cooling/Heating</source>
        <translation>Kühlen/Heizen</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Betriebsart</translation>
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
        <source>Setpoint</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Comfort at cooling</source>
        <translation>Komfort beim Kühlen</translation>
    </message>
    <message>
        <source>Standby at cooling</source>
        <translation>Standby beim Kühlen</translation>
    </message>
    <message>
        <source>Night at cooling</source>
        <translation>Nacht beim Kühlen</translation>
    </message>
    <message>
        <source>Protection at cooling</source>
        <translation>Hitzeschutz beim Kühlen</translation>
    </message>
    <message>
        <source>Comfort at heating</source>
        <translation>Komfort beim Heizen</translation>
    </message>
    <message>
        <source>Standby at heating</source>
        <translation>Standby beim Heizen</translation>
    </message>
    <message>
        <source>Night at heating</source>
        <translation>Nacht beim Heizen</translation>
    </message>
    <message>
        <source>Protection at heating</source>
        <translation>Frostschutz beim Heizen</translation>
    </message>
    <message>
        <source>Control after setting</source>
        <translation>Regelung nach Einstellung</translation>
    </message>
    <message>
        <source>Delay time</source>
        <translation>Verzögerungszeit</translation>
    </message>
    <message>
        <source>Minimum distance</source>
        <translation>Mindestabstand</translation>
    </message>
    <message>
        <source>Between heating mode and cooling mode</source>
        <translation>Zwischen Heiz- und Kühlbetrieb</translation>
    </message>
    <message>
        <source>Cooling temperature setting</source>
        <translation>Temperatureinstellung Kühlen</translation>
    </message>
    <message>
        <source>Cooling setting</source>
        <translation>Einstellung Kühlen</translation>
    </message>
    <message>
        <source>Heating temperature setting</source>
        <translation>Temperatureinstellung Heizen</translation>
    </message>
    <message>
        <source>Heating setting</source>
        <translation>Einstellung Heizen</translation>
    </message>
    <message>
        <source>Temperature setting</source>
        <translation>Temperatureinstellung</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Mode Comfort</source>
        <translation>Betriebsart Komfort</translation>
    </message>
    <message>
        <source>Mode Standby</source>
        <translation>Betriebsart Standby</translation>
    </message>
    <message>
        <source>Mode Night</source>
        <translation>Betriebsart Nacht</translation>
    </message>
    <message>
        <source>Mode Protection</source>
        <translation>Betriebsart Frost-/Hitzeschutz</translation>
    </message>
    <message>
        <source>Control type</source>
        <translation>Regelungsart</translation>
    </message>
    <message>
        <source>continuous PI control</source>
        <translation>stetige PI-Regelung</translation>
    </message>
    <message>
        <source>switching PI control</source>
        <translation>schaltende PI-Regelung</translation>
    </message>
    <message>
        <source>Control parameter</source>
        <translation>Regelparameter</translation>
    </message>
    <message>
        <source>cooling ceiling(5 K/240 min)</source>
        <translation>Kühldecke(5 K/240 min)</translation>
    </message>
    <message>
        <source>split unit(4 K/90 min)</source>
        <translation>Split-Gerät(4 K/90 min)</translation>
    </message>
    <message>
        <source>user-defined parameter</source>
        <translation>benutzerdefinierte Parameter</translation>
    </message>
    <message>
        <source>Proportional range in 0.1 Celsius</source>
        <translation>Proportionalbereich in 0,1 °C</translation>
    </message>
    <message>
        <source>Reset time in min</source>
        <translation>Nachstellzeit in min</translation>
    </message>
    <message>
        <source>Minimum control value in %</source>
        <translation>Minimale Stellgröße in %</translation>
    </message>
    <message>
        <source>Maximum control value in %</source>
        <translation>Maximale Stellgröße in %</translation>
    </message>
    <message>
        <source>Send control value at variation of (%)</source>
        <translation>Senden bei Änderung um (%)</translation>
    </message>
    <message>
        <source>Period of sending control value in min</source>
        <translation>Sendezyklus in min</translation>
    </message>
    <message>
        <source>PWM cycle time in min</source>
        <translation>PWM-Zykluszeit in min</translation>
    </message>
    <message>
        <source>hot water heating(5 K/150 min)</source>
        <translation>Warmwasserheizung(5 K/150 min)</translation>
    </message>
    <message>
        <source>floor heating(5 K/240 min)</source>
        <translation>Fußbodenheizung(5 K/240 min)</translation>
    </message>
    <message>
        <source>electric heating(4 K/100 min)</source>
        <translation>Elektroheizung(4 K/100 min)</translation>
    </message>
    <message>
        <source>Cooling and heating</source>
        <translation>Kühlen und Heizen</translation>
    </message>
    <message>
        <source>Cooling control parameter</source>
        <translation>Regelparameter Kühlen</translation>
    </message>
    <message>
        <source>Cooling continuous control</source>
        <translation>Stetige Regelung Kühlen</translation>
    </message>
    <message>
        <source>Cooling PWM control</source>
        <translation>PWM-Regelung Kühlen</translation>
    </message>
    <message>
        <source>Heating continuous control</source>
        <translation>Stetige Regelung Heizen</translation>
    </message>
    <message>
        <source>Heating PWM control</source>
        <translation>PWM-Regelung Heizen</translation>
    </message>
    <message>
        <source>Continuous control</source>
        <translation>Stetige Regelung</translation>
    </message>
    <message>
        <source>PWM control</source>
        <translation>PWM-Regelung</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Auto mode</source>
        <translation>Automatikbetrieb</translation>
    </message>
    <message>
        <source>Fan Mode Auto</source>
        <translation>Lüfter Automatik</translation>
    </message>
    <message>
        <source>Fan Mode Manual</source>
        <translation>Lüfter manuell</translation>
    </message>
    <message>
        <source>Cooling comfort temperature</source>
        <translation>Komforttemperatur Kühlen</translation>
    </message>
    <message>
        <source>Cooling standby temperature</source>
        <translation>Standbytemperatur Kühlen</translation>
    </message>
    <message>
        <source>Cooling night temperature</source>
        <translation>Nachttemperatur Kühlen</translation>
    </message>
    <message>
        <source>Cooling protection temperature</source>
        <translation>Hitzeschutztemperatur Kühlen</translation>
    </message>
    <message>
        <source>Heating comfort temperature</source>
        <translation>Komforttemperatur Heizen</translation>
    </message>
    <message>
        <source>Heating standby temperature</source>
        <translation>Standbytemperatur Heizen</translation>
    </message>
    <message>
        <source>Heating night temperature</source>
        <translation>Nachttemperatur Heizen</translation>
    </message>
    <message>
        <source>Heating protection temperature</source>
        <translation>Frostschutztemperatur Heizen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
