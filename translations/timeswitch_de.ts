<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LogicFuncSettingDialog</name>
    <message>
        <source>logic 1</source>
        <translation>Logik 1</translation>
    </message>
    <message>
        <source>add new logic operation</source>
        <translation>Neue Logikfunktion hinzufügen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>delete current logic operation.</source>
        <translation>Aktuelle Logikfunktion löschen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Input setting</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>Input A:</source>
        <translation>Eingang A:</translation>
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
        <source>Input B:</source>
        <translation>Eingang B:</translation>
    </message>
    <message>
        <source>initial A:</source>
        <translation>Anfangswert A:</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>true</source>
        <translation>wahr</translation>
    </message>
    <message>
        <source>initial B:</source>
        <translation>Anfangswert B:</translation>
    </message>
    <message>
        <source>input 1:</source>
        <translation>Eingang 1:</translation>
    </message>
    <message>
        <source>do not use</source>
        <translation>nicht verwenden</translation>
    </message>
    <message>
        <source>input A</source>
        <translation>Eingang A</translation>
    </message>
    <message>
        <source>input A inverted</source>
        <translation>Eingang A invertiert</translation>
    </message>
    <message>
        <source>input B</source>
        <translation>Eingang B</translation>
    </message>
    <message>
        <source>input B inverted</source>
        <translation>Eingang B invertiert</translation>
    </message>
    <message>
        <source>input 2:</source>
        <translation>Eingang 2:</translation>
    </message>
    <message>
        <source>logic function type between
input 1 and input 2.</source>
        <translation>Verknüpfung von
Eingang 1 und Eingang 2:</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>Output setting</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>If logic result is false</source>
        <translation>Wenn das Ergebnis falsch ist</translation>
    </message>
    <message>
        <source>do not send</source>
        <translation>nicht senden</translation>
    </message>
    <message>
        <source>send once</source>
        <translation>einmal senden</translation>
    </message>
    <message>
        <source>If logic result if true</source>
        <translation>Wenn das Ergebnis wahr ist</translation>
    </message>
    <message>
        <source>send output object</source>
        <translation>Ausgangsobjekt senden</translation>
    </message>
    <message>
        <source>with a change of an input object</source>
        <translation>bei Änderung eines Eingangs</translation>
    </message>
    <message>
        <source>with a change of output object</source>
        <translation>bei Änderung des Ausgangs</translation>
    </message>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>delay for output</source>
        <translation>Ausgangsverzögerung</translation>
    </message>
    <message>
        <source>s</source>
        <translation> s</translation>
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
        <source>Logic function setting dialog</source>
        <translation>Logikfunktionen</translation>
    </message>
    <message>
        <source>Logic %1</source>
        <translation>Logik %1</translation>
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
        <source>Input group address can not the same width output group address!</source>
        <translation>Eine Eingangsadresse darf nicht gleich einer Ausgangsadresse sein!</translation>
    </message>
</context>
<context>
    <name>MyItem</name>
    <message>
        <source>split time</source>
        <translation>Zeit teilen</translation>
    </message>
    <message>
        <source>combine with left</source>
        <translation>Mit links zusammenfassen</translation>
    </message>
    <message>
        <source>combine with right</source>
        <translation>Mit rechts zusammenfassen</translation>
    </message>
    <message>
        <source>set failure</source>
        <translation>Einstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Can not set the scene less than 1 minute!</source>
        <translation>Ein Szenenabschnitt darf nicht kürzer als 1 Minute sein!</translation>
    </message>
</context>
<context>
    <name>OneKeyTableWidget</name>
    <message>
        <source>start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>scene number</source>
        <translation>Szenennummer</translation>
    </message>
    <message>
        <source>scene name</source>
        <translation>Szenenname</translation>
    </message>
</context>
<context>
    <name>SetTimeDialog</name>
    <message>
        <source>time setting</source>
        <translation>Zeiteinstellung</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>scene num</source>
        <translation>Szenennr.</translation>
    </message>
    <message>
        <source>scene name</source>
        <translation>Szenenname</translation>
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
    <name>TimeSwitchWidget</name>
    <message>
        <source>Time switch</source>
        <translation>Zeitschaltuhr</translation>
    </message>
    <message>
        <source>Mode select</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Week mode</source>
        <translation>Wochenmodus</translation>
    </message>
    <message>
        <source>Day mode</source>
        <translation>Tagesmodus</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>So</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>telegram preview</source>
        <translation>Telegrammvorschau</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <source>alter</source>
        <translation>Bearbeiten</translation>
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
    <name>TimeswitchAlterWidget</name>
    <message>
        <source>Edit telegram</source>
        <translation>Telegramm bearbeiten</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>So</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>EVERY DAY</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>addr.</source>
        <translation>Adresse</translation>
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
        <source>interval time</source>
        <translation>Intervallzeit</translation>
    </message>
    <message>
        <source>s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>update</source>
        <translation>Aktualisieren</translation>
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
        <source>No group address</source>
        <translation>Keine Gruppenadresse</translation>
    </message>
    <message>
        <source>The item &quot;%1&quot; has no group address. Type one and press &quot;update&quot;, or delete the item.</source>
        <translation>Der Eintrag „%1“ hat keine Gruppenadresse. Geben Sie eine ein und klicken Sie auf „Aktualisieren“, oder löschen Sie den Eintrag.</translation>
    </message>
</context>
<context>
    <name>TimeswitchSetWidget</name>
    <message>
        <source>time switch type</source>
        <translation>Zeitschaltuhr-Typ</translation>
    </message>
    <message>
        <source>time switch initial state</source>
        <translation>Anfangszustand der Zeitschaltuhr</translation>
    </message>
    <message>
        <source>time switch setting</source>
        <translation>Zeitschaltuhr einstellen</translation>
    </message>
    <message>
        <source>overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>So</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>Sa</translation>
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
</TS>
