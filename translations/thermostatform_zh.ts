<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ThermostatSettingDialog</name>
    <message>
        <source>Thermostat setting</source>
        <translation>温控器设置</translation>
    </message>
    <message>
        <source>General Setting</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <source>Measurement Setting</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <source>--Object for measurement</source>
        <translation>--测量对象</translation>
    </message>
    <message>
        <source>Cooling/Heatting setpoint</source>
        <translation>制冷/制热设定温度</translation>
    </message>
    <message>
        <source>--Object for cooling/heating</source>
        <translation>--制冷/制热对象</translation>
    </message>
    <message>
        <source>Cooling control</source>
        <translation>制冷控制</translation>
    </message>
    <message>
        <source>Heating control</source>
        <translation>制热控制</translation>
    </message>
    <message>
        <source>Cooling/Heating control</source>
        <translation>制冷/制热控制</translation>
    </message>
    <message>
        <source>--Object for control</source>
        <translation>--控制对象</translation>
    </message>
    <message>
        <source>--Object for fan</source>
        <translation>--风机对象</translation>
    </message>
    <message>
        <source>--Object for setpoint</source>
        <translation>--设定温度对象</translation>
    </message>
    <message>
        <source>Button Setting</source>
        <translation>按钮设置</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Control System</source>
        <translation>控制系统</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>制冷</translation>
    </message>
    <message>
        <source>Heatting</source>
        <translation>制热</translation>
    </message>
    <message>
        <source>Cooling and Heating</source>
        <translation>制冷和制热</translation>
    </message>
    <message>
        <source>Heating and cooling share object</source>
        <translation>制热和制冷共用对象</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Indoor Temperature Sensor</source>
        <translation>室内温度传感器</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(秒)</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>(℃)</source>
        <translation>(℃)</translation>
    </message>
    <message>
        <source>Humidity Sensor</source>
        <translation>湿度传感器</translation>
    </message>
    <message>
        <source>(%)</source>
        <translation>(%)</translation>
    </message>
    <message>
        <source>Temperature Initial Setting</source>
        <translation>温度初始设置</translation>
    </message>
    <message>
        <source>Unit(℃/℉)</source>
        <translation>单位(℃/℉)</translation>
    </message>
    <message>
        <source>Fahrenheit(℉)</source>
        <translation>华氏度(℉)</translation>
    </message>
    <message>
        <source>Celsius(℃)</source>
        <translation>摄氏度(℃)</translation>
    </message>
    <message>
        <source>Auto Switching</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>间隔时间</translation>
    </message>
    <message>
        <source>Type to show</source>
        <translation>显示类型</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Indoor temperature</source>
        <translation>室内温度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>1 Bit</source>
        <translation>1 Bit</translation>
    </message>
    <message>
        <source>2 Bit</source>
        <translation>2 Bit</translation>
    </message>
    <message>
        <source>4 Bit</source>
        <translation>4 Bit</translation>
    </message>
    <message>
        <source>6 Bit</source>
        <translation>6 Bit</translation>
    </message>
    <message>
        <source>1 Byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>2 Byte</source>
        <translation>2 Byte</translation>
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
        <source>Initial state</source>
        <translation>初始状态</translation>
    </message>
    <message>
        <source>Cooling/Heating</source>
        <translation>制冷/制热</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>制热</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation>舒适</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待机</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜间</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>设定温度</translation>
    </message>
    <message>
        <source>Comfort at cooling</source>
        <translation>制冷舒适</translation>
    </message>
    <message>
        <source>Standby at cooling</source>
        <translation>制冷待机</translation>
    </message>
    <message>
        <source>Night at cooling</source>
        <translation>制冷夜间</translation>
    </message>
    <message>
        <source>Protection at cooling</source>
        <translation>制冷保护</translation>
    </message>
    <message>
        <source>Comfort at heating</source>
        <translation>制热舒适</translation>
    </message>
    <message>
        <source>Standby at heating</source>
        <translation>制热待机</translation>
    </message>
    <message>
        <source>Night at heating</source>
        <translation>制热夜间</translation>
    </message>
    <message>
        <source>Protection at heating</source>
        <translation>制热保护</translation>
    </message>
    <message>
        <source>Control after setting</source>
        <translation>设定后控制</translation>
    </message>
    <message>
        <source>Delay time</source>
        <translation>延迟时间</translation>
    </message>
    <message>
        <source>Minimum distance</source>
        <translation>最小温差</translation>
    </message>
    <message>
        <source>Between heating mode and cooling mode</source>
        <translation>制热模式与制冷模式之间</translation>
    </message>
    <message>
        <source>Cooling temperature setting</source>
        <translation>制冷温度设置</translation>
    </message>
    <message>
        <source>Cooling setting</source>
        <translation>制冷设置</translation>
    </message>
    <message>
        <source>Heating temperature setting</source>
        <translation>制热温度设置</translation>
    </message>
    <message>
        <source>Heating setting</source>
        <translation>制热设置</translation>
    </message>
    <message>
        <source>Temperature setting</source>
        <translation>温度设置</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Mode Comfort</source>
        <translation>舒适模式</translation>
    </message>
    <message>
        <source>Mode Standby</source>
        <translation>待机模式</translation>
    </message>
    <message>
        <source>Mode Night</source>
        <translation>夜间模式</translation>
    </message>
    <message>
        <source>Mode Protection</source>
        <translation>保护模式</translation>
    </message>
    <message>
        <source>Control type</source>
        <translation>控制类型</translation>
    </message>
    <message>
        <source>continuous PI control</source>
        <translation>连续PI控制</translation>
    </message>
    <message>
        <source>switching PI control</source>
        <translation>开关PI控制</translation>
    </message>
    <message>
        <source>Control parameter</source>
        <translation>控制参数</translation>
    </message>
    <message>
        <source>cooling ceiling(5 K/240 min)</source>
        <translation>冷却顶棚(5 K/240 min)</translation>
    </message>
    <message>
        <source>split unit(4 K/90 min)</source>
        <translation>分体机(4 K/90 min)</translation>
    </message>
    <message>
        <source>user-defined parameter</source>
        <translation>自定义参数</translation>
    </message>
    <message>
        <source>Proportional range in 0.1 Celsius</source>
        <translation>比例带(0.1 ℃)</translation>
    </message>
    <message>
        <source>Reset time in min</source>
        <translation>积分时间(分钟)</translation>
    </message>
    <message>
        <source>Minimum control value in %</source>
        <translation>最小控制值(%)</translation>
    </message>
    <message>
        <source>Maximum control value in %</source>
        <translation>最大控制值(%)</translation>
    </message>
    <message>
        <source>Send control value at variation of (%)</source>
        <translation>控制值变化时发送(%)</translation>
    </message>
    <message>
        <source>Period of sending control value in min</source>
        <translation>控制值发送周期(分钟)</translation>
    </message>
    <message>
        <source>PWM cycle time in min</source>
        <translation>PWM周期(分钟)</translation>
    </message>
    <message>
        <source>hot water heating(5 K/150 min)</source>
        <translation>热水供暖(5 K/150 min)</translation>
    </message>
    <message>
        <source>floor heating(5 K/240 min)</source>
        <translation>地板供暖(5 K/240 min)</translation>
    </message>
    <message>
        <source>electric heating(4 K/100 min)</source>
        <translation>电加热(4 K/100 min)</translation>
    </message>
    <message>
        <source>Cooling and heating</source>
        <translation>制冷和制热</translation>
    </message>
    <message>
        <source>Cooling control parameter</source>
        <translation>制冷控制参数</translation>
    </message>
    <message>
        <source>Cooling continuous control</source>
        <translation>制冷连续控制</translation>
    </message>
    <message>
        <source>Cooling PWM control</source>
        <translation>制冷PWM控制</translation>
    </message>
    <message>
        <source>Heating continuous control</source>
        <translation>制热连续控制</translation>
    </message>
    <message>
        <source>Heating PWM control</source>
        <translation>制热PWM控制</translation>
    </message>
    <message>
        <source>Continuous control</source>
        <translation>连续控制</translation>
    </message>
    <message>
        <source>PWM control</source>
        <translation>PWM控制</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>Auto mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Fan Mode Auto</source>
        <translation>风机自动</translation>
    </message>
    <message>
        <source>Fan Mode Manual</source>
        <translation>风机手动</translation>
    </message>
    <message>
        <source>Cooling comfort temperature</source>
        <translation>制冷舒适温度</translation>
    </message>
    <message>
        <source>Cooling standby temperature</source>
        <translation>制冷待机温度</translation>
    </message>
    <message>
        <source>Cooling night temperature</source>
        <translation>制冷夜间温度</translation>
    </message>
    <message>
        <source>Cooling protection temperature</source>
        <translation>制冷保护温度</translation>
    </message>
    <message>
        <source>Heating comfort temperature</source>
        <translation>制热舒适温度</translation>
    </message>
    <message>
        <source>Heating standby temperature</source>
        <translation>制热待机温度</translation>
    </message>
    <message>
        <source>Heating night temperature</source>
        <translation>制热夜间温度</translation>
    </message>
    <message>
        <source>Heating protection temperature</source>
        <translation>制热保护温度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
