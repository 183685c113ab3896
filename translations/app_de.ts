<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QMainWindow</name>
    <message>
        <source>Configration Software</source>
        <translation>Konfigurationssoftware</translation>
    </message>
</context>
</TS>
