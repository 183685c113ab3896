<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ThermostatSettingDialog</name>
    <message>
        <source>Cooling/Heatting setpoint</source>
        <translation>Cooling/Heating setpoint</translation>
    </message>
    <message>
        <source>Heatting</source>
        <translation>Heating</translation>
    </message>
</context>
</TS>
