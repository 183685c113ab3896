<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EsfCodePageDialog</name>
    <message>
        <source>Code page of the address file</source>
        <translation>Codepage der Adressdatei</translation>
    </message>
    <message>
        <source>The address file is not in UTF-8, the encoding the program writes: an editor saved it in the code page of the Windows it runs on, and the file does not say which. Check the names as read; if they look wrong, choose the code page of the PC that saved the file.</source>
        <translation>Die Adressdatei ist nicht in UTF-8, in dem das Programm sie schreibt: Ein Editor hat sie in der Codepage des Windows gespeichert, auf dem er läuft, und die Datei sagt nicht, in welcher. Prüfen Sie die gelesenen Namen; sehen sie falsch aus, wählen Sie die Codepage des PCs, der die Datei gespeichert hat.</translation>
    </message>
    <message>
        <source>Code page of the export</source>
        <translation>Codepage des Exports</translation>
    </message>
    <message>
        <source>ETS writes the export in the code page of the Windows it runs on, and the file does not say which. Check the names as read; if they look wrong, choose the code page of the PC that wrote the file.</source>
        <translation>ETS schreibt den Export in der Codepage des Windows, auf dem es läuft, und die Datei sagt nicht, in welcher. Prüfen Sie die gelesenen Namen; sehen sie falsch aus, wählen Sie die Codepage des PCs, der die Datei geschrieben hat.</translation>
    </message>
    <message>
        <source>Chinese simplified (936)</source>
        <translation>Chinesisch vereinfacht (936)</translation>
    </message>
    <message>
        <source>Chinese traditional (950)</source>
        <translation>Chinesisch traditionell (950)</translation>
    </message>
    <message>
        <source>Central European (1250)</source>
        <translation>Mitteleuropäisch (1250)</translation>
    </message>
    <message>
        <source>Cyrillic (1251)</source>
        <translation>Kyrillisch (1251)</translation>
    </message>
    <message>
        <source>Western (1252)</source>
        <translation>Westeuropäisch (1252)</translation>
    </message>
    <message>
        <source>Greek (1253)</source>
        <translation>Griechisch (1253)</translation>
    </message>
    <message>
        <source>Turkish (1254)</source>
        <translation>Türkisch (1254)</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>Codepage:</translation>
    </message>
    <message>
        <source>Names as read in this code page:</source>
        <translation>Namen, in dieser Codepage gelesen:</translation>
    </message>
    <message>
        <source>Group address</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read in this code page.</source>
        <translation>Die Datei „%1“ kann in dieser Codepage nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file reads as plausibly in %1. Check the names; if they look wrong, choose %1.</source>
        <translation>Die Datei liest sich in %1 ebenso plausibel. Prüfen Sie die Namen; sehen sie falsch aus, wählen Sie %1.</translation>
    </message>
    <message>
        <source>The file reads as plausibly in each of these: %1. Check the names; if they look wrong, choose the one of the PC that wrote the file.</source>
        <translation>Die Datei liest sich in jeder dieser Codepages ebenso plausibel: %1. Prüfen Sie die Namen; sehen sie falsch aus, wählen Sie die des PCs, der die Datei geschrieben hat.</translation>
    </message>
    <message>
        <source>The names do not tell their code page: the one chosen is a guess.</source>
        <translation>Die Namen verraten ihre Codepage nicht: Die gewählte ist geraten.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between code page names</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>GroupAddrListAddWidget</name>
    <message>
        <source>Add dialog</source>
        <translation>Adresse hinzufügen</translation>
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
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>group addr</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>addr</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Edit Addr.</source>
        <translation>Adresse bearbeiten</translation>
    </message>
    <message>
        <source>Address Blank</source>
        <translation>Adresse leer</translation>
    </message>
    <message>
        <source>Group address is blank!</source>
        <translation>Gruppenadresse ist leer!</translation>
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
    <message>
        <source>Address is blank!</source>
        <translation>Adresse ist leer!</translation>
    </message>
    <message>
        <source>Group address format must be [0...255]/[0...255].</source>
        <translation>Die Gruppenadresse muss das Format [0...255]/[0...255] haben.</translation>
    </message>
</context>
<context>
    <name>GroupAddrListWidget</name>
    <message>
        <source>Export group addresses</source>
        <translation>Gruppenadressen exportieren</translation>
    </message>
    <message>
        <source>addr Files (*.addr);; addr Files (*.addr)</source>
        <translation>Adressdateien (*.addr);; Adressdateien (*.addr)</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;:
%2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Eidt</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>ImportAddrLeader</name>
    <message>
        <source>Import Format</source>
        <translation>Importformat</translation>
    </message>
    <message>
        <source>Import from .esf</source>
        <translation>Import aus .esf</translation>
    </message>
    <message>
        <source>Import the address from .esf(ETS software) file.</source>
        <translation>Adressen aus einer .esf-Datei (ETS-Software) importieren.</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Import from .addr</source>
        <translation>Import aus .addr</translation>
    </message>
    <message>
        <source>Import the address from .addr file.</source>
        <translation>Adressen aus einer .addr-Datei importieren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open file (.esf)</source>
        <translation>Datei öffnen (.esf)</translation>
    </message>
    <message>
        <source>esf Files (*.esf);; esf Files (*.esf)</source>
        <translation>esf-Dateien (*.esf);; esf-Dateien (*.esf)</translation>
    </message>
    <message>
        <source>Open file (.addr)</source>
        <translation>Datei öffnen (.addr)</translation>
    </message>
    <message>
        <source>esf Files (*.addr);; esf Files (*.addr)</source>
        <translation>Adressdateien (*.addr);; Adressdateien (*.addr)</translation>
    </message>
    <message>
        <source>Addresses left out</source>
        <translation>Gruppenadressen ausgelassen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2; an address export is never larger than %3. Nothing was imported.</source>
        <translation>Die Datei „%1“ ist %2 groß; ein Adressexport ist nie größer als %3. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 of the %2 addresses in the file &quot;%3&quot; lie in main groups 16 to 31 and were left out; the panel takes main groups 0 to 15 only.
%4</source>
        <translation>%1 der %2 Gruppenadressen der Datei „%3“ liegen in den Hauptgruppen 16 bis 31 und wurden ausgelassen; das Panel nimmt nur die Hauptgruppen 0 bis 15.
%4</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>Line %1 of the file &quot;%2&quot; is not a valid address entry. Nothing was imported.</source>
        <translation>Zeile %1 der Datei „%2“ ist kein gültiger Adresseintrag. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is a CSV export of group addresses, which the program does not read. Export the group addresses from ETS for OPC (an &quot;.esf&quot; file) and import that file. Nothing was imported.</source>
        <translation>Die Datei „%1“ ist ein CSV-Export von Gruppenadressen, den das Programm nicht liest. Exportieren Sie die Gruppenadressen in ETS für OPC (eine „.esf“-Datei) und importieren Sie diese Datei. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>No codec reads the code page &quot;%1&quot;. Nothing was imported.</source>
        <translation>Kein Codec liest die Codepage „%1“. Es wurde nichts importiert.</translation>
    </message>
</context>
</TS>
