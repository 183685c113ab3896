<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>rel. Feuchte</translation>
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
    <name>RgbUI</name>
    <message>
        <source>Rgb dimming</source>
        <translation>RGB-Dimmen</translation>
    </message>
</context>
</TS>
