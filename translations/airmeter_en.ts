<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>RgbUI</name>
    <message>
        <source>Rgb dimming</source>
        <translation>RGB dimming</translation>
    </message>
</context>
<context>
    <name>RgbSettingDialog</name>
    <message>
        <source>Three single RGB object</source>
        <translation>Three single RGB objects</translation>
    </message>
</context>
</TS>
