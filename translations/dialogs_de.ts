<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CurtainPartSetWid</name>
    <message>
        <source>button setting</source>
        <translation>Tasteneinstellung</translation>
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
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>CurtainSetWid</name>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>Priorität</translation>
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
        <source>travel group addr.</source>
        <translation>Gruppenadresse Auf/Ab (Langzeit)</translation>
    </message>
    <message>
        <source>stop(adjust) group addr.</source>
        <translation>Gruppenadresse Stopp/Lamelle (Kurzzeit)</translation>
    </message>
    <message>
        <source>long press function</source>
        <translation>Funktion bei langem Druck</translation>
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
        <source>Addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>show message</source>
        <translation>Telegramme anzeigen</translation>
    </message>
    <message>
        <source>button type</source>
        <translation>Tastentyp</translation>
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
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Data(%)</source>
        <translation>Daten(%)</translation>
    </message>
</context>
<context>
    <name>CustomSettingDialog_Knx</name>
    <message>
        <source>parameter setting</source>
        <translation>Parametereinstellung</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>Priorität</translation>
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
        <source>number of telegram</source>
        <translation>Anzahl der Telegramme</translation>
    </message>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <source>length </source>
        <translation>Länge </translation>
    </message>
    <message>
        <source>group addr. </source>
        <translation>Gruppenadresse </translation>
    </message>
    <message>
        <source>value </source>
        <translation>Wert </translation>
    </message>
</context>
<context>
    <name>CustomSettingDialog_RS485</name>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>show message</source>
        <translation>Telegramme anzeigen</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktionscode</translation>
    </message>
    <message>
        <source>Function format error</source>
        <translation>Formatfehler im Funktionscode</translation>
    </message>
    <message>
        <source>Function format must be [00~FF]/[00~FF].</source>
        <translation>Der Funktionscode muss das Format [00~FF]/[00~FF] haben.</translation>
    </message>
</context>
<context>
    <name>DimmingSetWid_Knx</name>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>Priorität</translation>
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
        <source>switch length</source>
        <translation>Länge (Schalten)</translation>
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
        <source>switch addr.</source>
        <translation>Schaltadresse</translation>
    </message>
    <message>
        <source>dimming addr.</source>
        <translation>Dimmadresse</translation>
    </message>
    <message>
        <source>status addr.</source>
        <translation>Statusadresse</translation>
    </message>
    <message>
        <source>interval time(*0.1s)</source>
        <translation>Intervallzeit(*0.1s)</translation>
    </message>
</context>
<context>
    <name>DimmingSetWid_Rs485</name>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <source>addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>show message</source>
        <translation>Telegramme anzeigen</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <source>Dimming actively</source>
        <translation>Relativ dimmen</translation>
    </message>
</context>
<context>
    <name>MySettingWidget</name>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>canel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>show messages</source>
        <translation>Telegramme anzeigen</translation>
    </message>
    <message>
        <source>button setting</source>
        <translation>Tasteneinstellung</translation>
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
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Group address setting error</source>
        <translation>Fehler in der Gruppenadresse</translation>
    </message>
    <message>
        <source>Group address can not be set (0/0/0).</source>
        <translation>Die Gruppenadresse darf nicht (0/0/0) sein.</translation>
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
        <source>Group address format must be [0...255]/[0...255].</source>
        <translation>Die Gruppenadresse muss das Format [0...255]/[0...255] haben.</translation>
    </message>
</context>
<context>
    <name>SceneSetWid</name>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>Priorität</translation>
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
        <source>group addr.</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>value 2</source>
        <translation>Wert 2</translation>
    </message>
    <message>
        <source>save scene</source>
        <translation>Szene speichern</translation>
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
        <source>addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>show message</source>
        <translation>Telegramme anzeigen</translation>
    </message>
</context>
<context>
    <name>SwitchSetWid_Knx</name>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>switch addr.</source>
        <translation>Schaltadresse</translation>
    </message>
    <message>
        <source>status addr.</source>
        <translation>Statusadresse</translation>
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
</context>
<context>
    <name>SwitchSetWid_Rs485</name>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <source>Addr</source>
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
        <source>Show Message</source>
        <translation>Telegramme anzeigen</translation>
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
</TS>
