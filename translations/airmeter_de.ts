<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AirMeterSettingDialog</name>
    <message>
        <source>telegram setting</source>
        <translation>Telegrammeinstellung</translation>
    </message>
    <message>
        <source>Page number:</source>
        <translation>Seitenanzahl:</translation>
    </message>
    <message>
        <source>Page1</source>
        <translation>Seite 1</translation>
    </message>
    <message>
        <source>Page2</source>
        <translation>Seite 2</translation>
    </message>
    <message>
        <source>Page3</source>
        <translation>Seite 3</translation>
    </message>
    <message>
        <source>Page4</source>
        <translation>Seite 4</translation>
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
    <message>
        <source>Air quality:</source>
        <translation>Luftqualität:</translation>
    </message>
    <message>
        <source>Group addr:</source>
        <translation>Gruppenadresse:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Air meter</source>
        <translation>Luftqualität</translation>
    </message>
</context>
<context>
    <name>AirMeterUi</name>
    <message>
        <source>Air meter</source>
        <translation>Luftqualität</translation>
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
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>[AQI]
page_1:
 addr:%1
 length:%2
</source>
        <translation>[AQI]
Seite 1:
 Adresse:%1
 Länge:%2
</translation>
    </message>
    <message>
        <source>
page_2:
 addr:%1
 length:%2
</source>
        <translation>
Seite 2:
 Adresse:%1
 Länge:%2
</translation>
    </message>
    <message>
        <source>
page_3:
 addr:%1
 length:%2
</source>
        <translation>
Seite 3:
 Adresse:%1
 Länge:%2
</translation>
    </message>
    <message>
        <source>
page_4:
 addr:%1
 length:%2</source>
        <translation>
Seite 4:
 Adresse:%1
 Länge:%2</translation>
    </message>
    <message>
        <source>[page number]
current page number:%1</source>
        <translation>[Seitenanzahl]
aktuelle Seitenanzahl:%1</translation>
    </message>
    <message>
        <source>[function 1]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[Funktion 1]
Seite 1:
 Name:%1
 Adresse:%2
 Länge:%3
</translation>
    </message>
    <message>
        <source>[function 2]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[Funktion 2]
Seite 1:
 Name:%1
 Adresse:%2
 Länge:%3
</translation>
    </message>
    <message>
        <source>[function 3]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[Funktion 3]
Seite 1:
 Name:%1
 Adresse:%2
 Länge:%3
</translation>
    </message>
    <message>
        <source>[function 4]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[Funktion 4]
Seite 1:
 Name:%1
 Adresse:%2
 Länge:%3
</translation>
    </message>
    <message>
        <source>
page_2:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>
Seite 2:
 Name:%1
 Adresse:%2
 Länge:%3
</translation>
    </message>
    <message>
        <source>
page_3:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>
Seite 3:
 Name:%1
 Adresse:%2
 Länge:%3
</translation>
    </message>
    <message>
        <source>
page_4:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>
Seite 4:
 Name:%1
 Adresse:%2
 Länge:%3
</translation>
    </message>
</context>
<context>
    <name>RgbSettingDialog</name>
    <message>
        <source>RGB Setting</source>
        <translation>RGB-Einstellung</translation>
    </message>
    <message>
        <source>RGB object type:</source>
        <translation>RGB-Objekttyp:</translation>
    </message>
    <message>
        <source>setting addr.</source>
        <translation>Sende-Gruppenadresse</translation>
    </message>
    <message>
        <source>status addr.</source>
        <translation>Statusadresse</translation>
    </message>
    <message>
        <source>W channel enable:</source>
        <translation>W-Kanal aktiv:</translation>
    </message>
    <message>
        <source>W group addr.</source>
        <translation>W-Gruppenadresse</translation>
    </message>
    <message>
        <source>W feedback group addr.</source>
        <translation>W-Rückmelde-Gruppenadresse</translation>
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
        <source>Three single RGB object</source>
        <translation>Drei einzelne RGB-Objekte</translation>
    </message>
    <message>
        <source>One RGB object</source>
        <translation>Ein RGB-Objekt</translation>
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
    <name>RgbUI</name>
    <message>
        <source>Rgb dimming</source>
        <translation>RGB-Dimmen</translation>
    </message>
</context>
</TS>
