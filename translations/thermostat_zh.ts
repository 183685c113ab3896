<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ThermostatAddrWidget</name>
    <message>
        <source>Please select object you want to change</source>
        <translation>请选择要修改的通信对象</translation>
    </message>
    <message>
        <source>Measurement Setting</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <source>Indoor temperature</source>
        <translation>室内温度</translation>
    </message>
    <message>
        <source>Outdoor temperature</source>
        <translation>室外温度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Cooling/Heating</source>
        <translation>制冷/制热</translation>
    </message>
    <message>
        <source>Cooling(setting)</source>
        <translation>制冷(设置)</translation>
    </message>
    <message>
        <source>Cooling(status)</source>
        <translation>制冷(状态)</translation>
    </message>
    <message>
        <source>Heating(setting)</source>
        <translation>制热(设置)</translation>
    </message>
    <message>
        <source>Heating(status)</source>
        <translation>制热(状态)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Comfort(setting)</source>
        <translation>舒适(设置)</translation>
    </message>
    <message>
        <source>Comfort(status)</source>
        <translation>舒适(状态)</translation>
    </message>
    <message>
        <source>Standby(setting)</source>
        <translation>待机(设置)</translation>
    </message>
    <message>
        <source>Standby(status)</source>
        <translation>待机(状态)</translation>
    </message>
    <message>
        <source>Night(setting)</source>
        <translation>夜间(设置)</translation>
    </message>
    <message>
        <source>Night(status)</source>
        <translation>夜间(状态)</translation>
    </message>
    <message>
        <source>Protection(setting)</source>
        <translation>保护(设置)</translation>
    </message>
    <message>
        <source>Protection(status)</source>
        <translation>保护(状态)</translation>
    </message>
    <message>
        <source>Temperature setting</source>
        <translation>温度设置</translation>
    </message>
    <message>
        <source>Cooling temperature</source>
        <translation>制冷温度</translation>
    </message>
    <message>
        <source>Heating temperature</source>
        <translation>制热温度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>PI control</source>
        <translation>PI控制</translation>
    </message>
    <message>
        <source>Cooling continuous</source>
        <translation>制冷连续</translation>
    </message>
    <message>
        <source>Cooling pwm</source>
        <translation>制冷PWM</translation>
    </message>
    <message>
        <source>Heating continuous</source>
        <translation>制热连续</translation>
    </message>
    <message>
        <source>Heating pwm</source>
        <translation>制热PWM</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Pwm</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>风机</translation>
    </message>
    <message>
        <source>Fanspeed(setting)</source>
        <translation>风速(设置)</translation>
    </message>
    <message>
        <source>Fanspeed(status)</source>
        <translation>风速(状态)</translation>
    </message>
    <message>
        <source>Fan auto(setting)</source>
        <translation>风机自动(设置)</translation>
    </message>
    <message>
        <source>Fan auto(status)</source>
        <translation>风机自动(状态)</translation>
    </message>
    <message>
        <source>Fan manual(setting)</source>
        <translation>风机手动(设置)</translation>
    </message>
    <message>
        <source>Fan manual(status)</source>
        <translation>风机手动(状态)</translation>
    </message>
    <message>
        <source>Setpoint status</source>
        <translation>设定温度状态</translation>
    </message>
    <message>
        <source>Cooling comfort</source>
        <translation>制冷舒适</translation>
    </message>
    <message>
        <source>Cooling standby</source>
        <translation>制冷待机</translation>
    </message>
    <message>
        <source>Cooling night</source>
        <translation>制冷夜间</translation>
    </message>
    <message>
        <source>Cooling protection</source>
        <translation>制冷保护</translation>
    </message>
    <message>
        <source>Heating comfort</source>
        <translation>制热舒适</translation>
    </message>
    <message>
        <source>Heating standby</source>
        <translation>制热待机</translation>
    </message>
    <message>
        <source>Heating night</source>
        <translation>制热夜间</translation>
    </message>
    <message>
        <source>Heating protection</source>
        <translation>制热保护</translation>
    </message>
</context>
<context>
    <name>ThermostatSettingDialog</name>
    <message>
        <source>Group address format error</source>
        <translation>组地址格式错误</translation>
    </message>
    <message>
        <source>Group address (&lt;font color=red&gt;%1&lt;/font&gt;) format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).</source>
        <translation>组地址(&lt;font color=red&gt;%1&lt;/font&gt;)格式必须为[0...15]/[0...7]/[0...255]，且不能为(0/0/0)。</translation>
    </message>
</context>
</TS>
