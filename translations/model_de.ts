<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PanelParameter</name>
    <message>
        <source>Cannot open database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.</source>
        <translation>Es kann keine Verbindung zur Datenbank hergestellt werden.</translation>
    </message>
    <message>
        <source> Inch(%1*%2)</source>
        <translation> Zoll(%1*%2)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Unable to establish a database connection: %1 is not a regular file.</source>
        <translation>Es kann keine Verbindung zur Datenbank hergestellt werden: %1 ist keine normale Datei.</translation>
    </message>
</context>
<context>
    <name>UiPointSetClass</name>
    <message>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>ImageCache</name>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a picture.</source>
        <translation>Die Datei %1 ist kein Bild.</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2 x %3 pixels. The program takes pictures of at most %4 pixels (e.g. %5 x %5).</source>
        <translation>Das Bild %1 ist zu groß: %2 x %3 Pixel. Das Programm nimmt Bilder mit höchstens %4 Pixeln (z. B. %5 x %5).</translation>
    </message>
    <message>
        <source>the file is damaged or incomplete</source>
        <translation>die Datei ist beschädigt oder unvollständig</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>nothing staged</source>
        <translation>nichts zum Ersetzen bereitgelegt</translation>
    </message>
</context>
<context>
    <name>SqlError</name>
    <message>
        <source>access to the database is denied</source>
        <translation>der Zugriff auf die Datenbank wird verweigert</translation>
    </message>
    <message>
        <source>the database is in use</source>
        <translation>die Datenbank wird gerade verwendet</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Arbeitsspeicher frei</translation>
    </message>
    <message>
        <source>the database cannot be written</source>
        <translation>die Datenbank kann nicht beschrieben werden</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>der Datenträger konnte nicht gelesen oder beschrieben werden</translation>
    </message>
    <message>
        <source>the database is damaged</source>
        <translation>die Datenbank ist beschädigt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the database cannot be opened</source>
        <translation>die Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>die Datei ist keine Datenbank</translation>
    </message>
</context>
</TS>
