<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MessageShow</name>
    <message>
        <source>Aircondiction-Message display window</source>
        <translation>Air conditioner-Message display window</translation>
    </message>
    <message>
        <source>Bgmusic-Message display window</source>
        <translation>Background music-Message display window</translation>
    </message>
    <message>
        <source>Humidity mode message:</source>
        <translation>Dehumidify mode message:</translation>
    </message>
    <message>
        <source>Feedback message(mode-humidity):</source>
        <translation>Feedback message(mode-dehumidify):</translation>
    </message>
    <message>
        <source>Warmming message:</source>
        <translation>Warming message:</translation>
    </message>
    <message>
        <source>All repeate message:</source>
        <translation>Repeat all message:</translation>
    </message>
    <message>
        <source>Feedback message(all-repeate):</source>
        <translation>Feedback message(repeat-all):</translation>
    </message>
    <message>
        <source>Volumn up message:</source>
        <translation>Volume up message:</translation>
    </message>
    <message>
        <source>Volumn down message:</source>
        <translation>Volume down message:</translation>
    </message>
    <message>
        <source>Feedback message(extern):</source>
        <translation>Feedback message(external):</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <source>send message(humidity mode): </source>
        <translation>send message(dehumidify mode): </translation>
    </message>
    <message>
        <source>feedback message(humidity mode):</source>
        <translation>feedback message(dehumidify mode):</translation>
    </message>
    <message>
        <source>aircondiction status:
send message(open): </source>
        <translation>air conditioner status:
send message(open): </translation>
    </message>
    <message>
        <source>send message(all repeate): </source>
        <translation>send message(repeat all): </translation>
    </message>
    <message>
        <source>feedback message(all repeate):</source>
        <translation>feedback message(repeat all):</translation>
    </message>
    <message>
        <source>volumn control:
send message(volumn up): </source>
        <translation>volume control:
send message(volume up): </translation>
    </message>
    <message>
        <source>send message(volumn down):</source>
        <translation>send message(volume down):</translation>
    </message>
    <message>
        <source>bgmusic status:
send message(open): </source>
        <translation>background music status:
send message(open): </translation>
    </message>
</context>
</TS>
