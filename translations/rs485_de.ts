<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MessageShow</name>
    <message>
        <source>Message display window</source>
        <translation>Telegrammanzeige</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Group address format error</source>
        <translation>Formatfehler in der Gruppenadresse</translation>
    </message>
    <message>
        <source>Group address format must be [0...255]/[0...255].</source>
        <translation>Die Gruppenadresse muss das Format [0...255]/[0...255] haben.</translation>
    </message>
    <message>
        <source>Function format error</source>
        <translation>Formatfehler im Funktionscode</translation>
    </message>
    <message>
        <source>Function format must be [00~FF]/[00~FF].</source>
        <translation>Der Funktionscode muss das Format [00~FF]/[00~FF] haben.</translation>
    </message>
    <message>
        <source>Switch-Message display window</source>
        <translation>Schalter - Telegrammanzeige</translation>
    </message>
    <message>
        <source>Dimming-Message display window</source>
        <translation>Dimmen - Telegrammanzeige</translation>
    </message>
    <message>
        <source>Curtain-Message display window</source>
        <translation>Vorhang - Telegrammanzeige</translation>
    </message>
    <message>
        <source>Open message:</source>
        <comment>curtain</comment>
        <translation>Telegramm Auf:</translation>
    </message>
    <message>
        <source>Close message:</source>
        <comment>curtain</comment>
        <translation>Telegramm Ab:</translation>
    </message>
    <message>
        <source>Scene-Message display window</source>
        <translation>Szene - Telegrammanzeige</translation>
    </message>
    <message>
        <source>Custom-Message display window</source>
        <translation>Benutzerdefiniert - Telegrammanzeige</translation>
    </message>
    <message>
        <source>Aircondiction-Message display window</source>
        <translation>Klimaanlage - Telegrammanzeige</translation>
    </message>
    <message>
        <source>Bgmusic-Message display window</source>
        <translation>Hintergrund-Musik - Telegrammanzeige</translation>
    </message>
    <message>
        <source>Open message:</source>
        <translation>Telegramm Ein:</translation>
    </message>
    <message>
        <source>Feedback message(open):</source>
        <translation>Rückmeldung (Ein):</translation>
    </message>
    <message>
        <source>Close message:</source>
        <translation>Telegramm Aus:</translation>
    </message>
    <message>
        <source>Feedback message(close):</source>
        <translation>Rückmeldung (Aus):</translation>
    </message>
    <message>
        <source>Dimming up message:</source>
        <translation>Telegramm heller:</translation>
    </message>
    <message>
        <source>Dimming stop message:</source>
        <translation>Telegramm Dimmen Stopp:</translation>
    </message>
    <message>
        <source>Dimming down message:</source>
        <translation>Telegramm dunkler:</translation>
    </message>
    <message>
        <source>Dimming-absolute message:</source>
        <translation>Telegramm Dimmwert absolut:</translation>
    </message>
    <message>
        <source>Feedback message(Dimming-absolute):</source>
        <translation>Rückmeldung (Dimmwert absolut):</translation>
    </message>
    <message>
        <source>Stop message:</source>
        <translation>Telegramm Stopp:</translation>
    </message>
    <message>
        <source>Cool mode message:</source>
        <translation>Telegramm Modus Kühlen:</translation>
    </message>
    <message>
        <source>Feedback message(mode-cool):</source>
        <translation>Rückmeldung (Modus Kühlen):</translation>
    </message>
    <message>
        <source>Heat mode message:</source>
        <translation>Telegramm Modus Heizen:</translation>
    </message>
    <message>
        <source>Feedback message(mode-heat):</source>
        <translation>Rückmeldung (Modus Heizen):</translation>
    </message>
    <message>
        <source>Humidity mode message:</source>
        <translation>Telegramm Modus Entfeuchten:</translation>
    </message>
    <message>
        <source>Feedback message(mode-humidity):</source>
        <translation>Rückmeldung (Modus Entfeuchten):</translation>
    </message>
    <message>
        <source>Fan mode message:</source>
        <translation>Telegramm Modus Lüften:</translation>
    </message>
    <message>
        <source>Feedback message(mode-fan):</source>
        <translation>Rückmeldung (Modus Lüften):</translation>
    </message>
    <message>
        <source>High speed message:</source>
        <translation>Telegramm Lüfter hoch:</translation>
    </message>
    <message>
        <source>Feedback message(speed-high):</source>
        <translation>Rückmeldung (Lüfter hoch):</translation>
    </message>
    <message>
        <source>Middle speed message:</source>
        <translation>Telegramm Lüfter mittel:</translation>
    </message>
    <message>
        <source>Feedback message(speed-middle):</source>
        <translation>Rückmeldung (Lüfter mittel):</translation>
    </message>
    <message>
        <source>Low speed message:</source>
        <translation>Telegramm Lüfter niedrig:</translation>
    </message>
    <message>
        <source>Feedback message(speed-low):</source>
        <translation>Rückmeldung (Lüfter niedrig):</translation>
    </message>
    <message>
        <source>Auto speed message:</source>
        <translation>Telegramm Lüfter automatisch:</translation>
    </message>
    <message>
        <source>Feedback message(speed-auto):</source>
        <translation>Rückmeldung (Lüfter automatisch):</translation>
    </message>
    <message>
        <source>Warmming message:</source>
        <translation>Telegramm Temperatur höher:</translation>
    </message>
    <message>
        <source>Cooling message:</source>
        <translation>Telegramm Temperatur niedriger:</translation>
    </message>
    <message>
        <source>Show temperature message:</source>
        <translation>Rückmeldung Temperaturanzeige:</translation>
    </message>
    <message>
        <source>Order cycle message:</source>
        <translation>Telegramm Reihenfolge:</translation>
    </message>
    <message>
        <source>Feedback message(order-cycle):</source>
        <translation>Rückmeldung (Reihenfolge):</translation>
    </message>
    <message>
        <source>Single cycle message:</source>
        <translation>Telegramm Titel wiederholen:</translation>
    </message>
    <message>
        <source>Feedback message(single-cycle):</source>
        <translation>Rückmeldung (Titel wiederholen):</translation>
    </message>
    <message>
        <source>Random message:</source>
        <translation>Telegramm Zufallswiedergabe:</translation>
    </message>
    <message>
        <source>Feedback message(random):</source>
        <translation>Rückmeldung (Zufallswiedergabe):</translation>
    </message>
    <message>
        <source>All repeate message:</source>
        <translation>Telegramm alle wiederholen:</translation>
    </message>
    <message>
        <source>Feedback message(all-repeate):</source>
        <translation>Rückmeldung (alle wiederholen):</translation>
    </message>
    <message>
        <source>Former music message:</source>
        <translation>Telegramm voriger Titel:</translation>
    </message>
    <message>
        <source>Next music message:</source>
        <translation>Telegramm nächster Titel:</translation>
    </message>
    <message>
        <source>Music play message:</source>
        <translation>Telegramm Wiedergabe:</translation>
    </message>
    <message>
        <source>Feedback message(music-play):</source>
        <translation>Rückmeldung (Wiedergabe):</translation>
    </message>
    <message>
        <source>Music stop message:</source>
        <translation>Telegramm Wiedergabe Stopp:</translation>
    </message>
    <message>
        <source>Feedback message(music-stop):</source>
        <translation>Rückmeldung (Wiedergabe Stopp):</translation>
    </message>
    <message>
        <source>Source U-Disk message:</source>
        <translation>Telegramm Audioquelle USB-Stick:</translation>
    </message>
    <message>
        <source>Feedback message(U-Disk):</source>
        <translation>Rückmeldung (USB-Stick):</translation>
    </message>
    <message>
        <source>Source SD card message:</source>
        <translation>Telegramm Audioquelle SD-Karte:</translation>
    </message>
    <message>
        <source>Feedback message(SD card):</source>
        <translation>Rückmeldung (SD-Karte):</translation>
    </message>
    <message>
        <source>Source external message:</source>
        <translation>Telegramm Audioquelle extern:</translation>
    </message>
    <message>
        <source>Feedback message(extern):</source>
        <translation>Rückmeldung (extern):</translation>
    </message>
    <message>
        <source>Source FM message:</source>
        <translation>Telegramm Audioquelle UKW:</translation>
    </message>
    <message>
        <source>Feedback message(FM):</source>
        <translation>Rückmeldung (UKW):</translation>
    </message>
    <message>
        <source>Volumn up message:</source>
        <translation>Telegramm lauter:</translation>
    </message>
    <message>
        <source>Volumn down message:</source>
        <translation>Telegramm leiser:</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <source>send message(open): </source>
        <translation>Senden (Ein): </translation>
    </message>
    <message>
        <source>feedback message(open):</source>
        <translation>Rückmeldung (Ein):</translation>
    </message>
    <message>
        <source>send message(close): </source>
        <translation>Senden (Aus): </translation>
    </message>
    <message>
        <source>send message(open): </source>
        <comment>curtain</comment>
        <translation>Senden (Auf): </translation>
    </message>
    <message>
        <source>send message(close): </source>
        <comment>curtain</comment>
        <translation>Senden (Ab): </translation>
    </message>
    <message>
        <source>feedback message(close):</source>
        <translation>Rückmeldung (Aus):</translation>
    </message>
    <message>
        <source>send message(dimming up):</source>
        <translation>Senden (heller):</translation>
    </message>
    <message>
        <source>send message(dimming stop):</source>
        <translation>Senden (Dimmen Stopp):</translation>
    </message>
    <message>
        <source>send message(dimming down):</source>
        <translation>Senden (dunkler):</translation>
    </message>
    <message>
        <source>send message(dimming absolutely): </source>
        <translation>Senden (Dimmwert absolut): </translation>
    </message>
    <message>
        <source>feedback message(dimming absolutely):</source>
        <translation>Rückmeldung (Dimmwert absolut):</translation>
    </message>
    <message>
        <source>send message(stop): </source>
        <translation>Senden (Stopp): </translation>
    </message>
    <message>
        <source>mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>send message(cool mode): </source>
        <translation>Senden (Kühlen): </translation>
    </message>
    <message>
        <source>feedback message(cool mode):</source>
        <translation>Rückmeldung (Kühlen):</translation>
    </message>
    <message>
        <source>send message(heat mode): </source>
        <translation>Senden (Heizen): </translation>
    </message>
    <message>
        <source>feedback message(heat mode):</source>
        <translation>Rückmeldung (Heizen):</translation>
    </message>
    <message>
        <source>send message(humidity mode): </source>
        <translation>Senden (Entfeuchten): </translation>
    </message>
    <message>
        <source>feedback message(humidity mode):</source>
        <translation>Rückmeldung (Entfeuchten):</translation>
    </message>
    <message>
        <source>send message(fan mode): </source>
        <translation>Senden (Lüften): </translation>
    </message>
    <message>
        <source>feedback message(fan mode):</source>
        <translation>Rückmeldung (Lüften):</translation>
    </message>
    <message>
        <source>aircondiction status:
send message(open): </source>
        <translation>Klimaanlage Status:
Senden (Ein): </translation>
    </message>
    <message>
        <source>fan speed:
send message(high speed): </source>
        <translation>Lüfterstufe:
Senden (hoch): </translation>
    </message>
    <message>
        <source>feedback message(high speed):</source>
        <translation>Rückmeldung (hoch):</translation>
    </message>
    <message>
        <source>send message(middle speed): </source>
        <translation>Senden (mittel): </translation>
    </message>
    <message>
        <source>feedback message(middle speed):</source>
        <translation>Rückmeldung (mittel):</translation>
    </message>
    <message>
        <source>send message(low speed): </source>
        <translation>Senden (niedrig): </translation>
    </message>
    <message>
        <source>feedback message(low speed):</source>
        <translation>Rückmeldung (niedrig):</translation>
    </message>
    <message>
        <source>send message(auto speed): </source>
        <translation>Senden (automatisch): </translation>
    </message>
    <message>
        <source>feedback message(auto speed):</source>
        <translation>Rückmeldung (automatisch):</translation>
    </message>
    <message>
        <source>temperature control:
send message(warming): </source>
        <translation>Temperatur:
Senden (höher): </translation>
    </message>
    <message>
        <source>send message(cooling):</source>
        <translation>Senden (niedriger):</translation>
    </message>
    <message>
        <source>feedback message(show temperature): </source>
        <translation>Rückmeldung (Temperaturanzeige): </translation>
    </message>
    <message>
        <source>send message(order cycle): </source>
        <translation>Senden (Reihenfolge): </translation>
    </message>
    <message>
        <source>feedback message(order cycle):</source>
        <translation>Rückmeldung (Reihenfolge):</translation>
    </message>
    <message>
        <source>send message(single cycle): </source>
        <translation>Senden (Titel wiederholen): </translation>
    </message>
    <message>
        <source>feedback message(single cycle):</source>
        <translation>Rückmeldung (Titel wiederholen):</translation>
    </message>
    <message>
        <source>send message(random): </source>
        <translation>Senden (Zufallswiedergabe): </translation>
    </message>
    <message>
        <source>feedback message(random):</source>
        <translation>Rückmeldung (Zufallswiedergabe):</translation>
    </message>
    <message>
        <source>send message(all repeate): </source>
        <translation>Senden (alle wiederholen): </translation>
    </message>
    <message>
        <source>feedback message(all repeate):</source>
        <translation>Rückmeldung (alle wiederholen):</translation>
    </message>
    <message>
        <source>music skip:
send message(former music): </source>
        <translation>Titelwechsel:
Senden (voriger Titel): </translation>
    </message>
    <message>
        <source>send message(next music):</source>
        <translation>Senden (nächster Titel):</translation>
    </message>
    <message>
        <source>bgmusic status:
send message(open): </source>
        <translation>Hintergrund-Musik Status:
Senden (Ein): </translation>
    </message>
    <message>
        <source>music play or stop:
send message(music play): </source>
        <translation>Wiedergabe/Stopp:
Senden (Wiedergabe): </translation>
    </message>
    <message>
        <source>feedback message(music play):</source>
        <translation>Rückmeldung (Wiedergabe):</translation>
    </message>
    <message>
        <source>send message(music stop): </source>
        <translation>Senden (Wiedergabe Stopp): </translation>
    </message>
    <message>
        <source>feedback message(music stop):</source>
        <translation>Rückmeldung (Wiedergabe Stopp):</translation>
    </message>
    <message>
        <source>music sources:
send message(U disk): </source>
        <translation>Audioquelle:
Senden (USB-Stick): </translation>
    </message>
    <message>
        <source>feedback message(U disk):</source>
        <translation>Rückmeldung (USB-Stick):</translation>
    </message>
    <message>
        <source>send message(SD card): </source>
        <translation>Senden (SD-Karte): </translation>
    </message>
    <message>
        <source>feedback message(SD card):</source>
        <translation>Rückmeldung (SD-Karte):</translation>
    </message>
    <message>
        <source>send message(External source): </source>
        <translation>Senden (extern): </translation>
    </message>
    <message>
        <source>feedback message(External source):</source>
        <translation>Rückmeldung (extern):</translation>
    </message>
    <message>
        <source>send message(FM source): </source>
        <translation>Senden (UKW): </translation>
    </message>
    <message>
        <source>feedback message(FM source):</source>
        <translation>Rückmeldung (UKW):</translation>
    </message>
    <message>
        <source>volumn control:
send message(volumn up): </source>
        <translation>Lautstärke:
Senden (lauter): </translation>
    </message>
    <message>
        <source>send message(volumn down):</source>
        <translation>Senden (leiser):</translation>
    </message>
    <message>
        <source>Verify mode of message: CRC</source>
        <translation>Prüfverfahren der Telegramme: CRC</translation>
    </message>
    <message>
        <source>Verify mode of message: XOR</source>
        <translation>Prüfverfahren der Telegramme: XOR</translation>
    </message>
    <message>
        <source>Verify mode of message: Modbus RTU CRC</source>
        <translation>Prüfverfahren der Telegramme: Modbus RTU CRC</translation>
    </message>
    <message>
        <source>mes Files (*.mes);; mes Files (*.mes)</source>
        <translation>mes-Dateien (*.mes);; mes-Dateien (*.mes)</translation>
    </message>
    <message>
        <source>Export messages error</source>
        <translation>Fehler beim Exportieren der Telegramme</translation>
    </message>
    <message>
        <source>Can not write file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
</TS>
