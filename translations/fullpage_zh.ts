<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AirCondictionUI</name>
    <message>
        <source>Aircondiction</source>
        <translation>空调</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Cold:Enable
Addr:%1</source>
        <translation>制冷：启用
地址：%1</translation>
    </message>
    <message>
        <source>Heat:Enable
Addr:%1</source>
        <translation>制热：启用
地址：%1</translation>
    </message>
    <message>
        <source>Dehumidity:Enable
Addr:%1</source>
        <translation>除湿：启用
地址：%1</translation>
    </message>
    <message>
        <source>Fan:Enable
Addr:%1</source>
        <translation>送风：启用
地址：%1</translation>
    </message>
    <message>
        <source>Fan speed:High
Addr:%1</source>
        <translation>风速：高
地址：%1</translation>
    </message>
    <message>
        <source>Fan speed:Middle
Addr:%1</source>
        <translation>风速：中
地址：%1</translation>
    </message>
    <message>
        <source>Fan speed:Low
Addr:%1</source>
        <translation>风速：低
地址：%1</translation>
    </message>
    <message>
        <source>Fan speed:Auto
Addr:%1</source>
        <translation>风速：自动
地址：%1</translation>
    </message>
    <message>
        <source>Cooling Key</source>
        <translation>降温键</translation>
    </message>
    <message>
        <source>Warming Key</source>
        <translation>升温键</translation>
    </message>
    <message>
        <source>Status:Open
Addr:%1</source>
        <translation>状态：开
地址：%1</translation>
    </message>
    <message>
        <source>Status:Close
Addr:%1</source>
        <translation>状态：关
地址：%1</translation>
    </message>
    <message>
        <source>mode 1:
send value:%1
feedback value:%2</source>
        <translation>模式 1：
发送值：%1
反馈值：%2</translation>
    </message>
    <message>
        <source>mode 2:
send value:%1
feedback value:%2</source>
        <translation>模式 2：
发送值：%1
反馈值：%2</translation>
    </message>
    <message>
        <source>mode 3:
send value:%1
feedback value:%2</source>
        <translation>模式 3：
发送值：%1
反馈值：%2</translation>
    </message>
    <message>
        <source>mode 4:
send value:%1
feedback value:%2</source>
        <translation>模式 4：
发送值：%1
反馈值：%2</translation>
    </message>
    <message>
        <source>fanspeed:
send value 1:%1
feedback value 1:%2
</source>
        <translation>风速：
发送值 1：%1
反馈值 1：%2
</translation>
    </message>
    <message>
        <source>fanspeed:
send value 2:%1
feedback value 2:%2
</source>
        <translation>风速：
发送值 2：%1
反馈值 2：%2
</translation>
    </message>
    <message>
        <source>fanspeed:
send value 3:%1
feedback value 3:%2
</source>
        <translation>风速：
发送值 3：%1
反馈值 3：%2
</translation>
    </message>
    <message>
        <source>fanspeed:
send value 4:%1
feedback value 4:%2
</source>
        <translation>风速：
发送值 4：%1
反馈值 4：%2
</translation>
    </message>
    <message>
        <source>setting group addr:%1
</source>
        <translation>设置组地址：%1
</translation>
    </message>
    <message>
        <source>feedback group addr:%1</source>
        <translation>反馈组地址：%1</translation>
    </message>
    <message>
        <source>Power:
setting group addr:%1
feedback group addr:%2</source>
        <translation>开关：
设置组地址：%1
反馈组地址：%2</translation>
    </message>
    <message>
        <source>Mode send data must be setting differently!</source>
        <translation>模式发送值必须各不相同！</translation>
    </message>
    <message>
        <source>Fanspeed send data must be setting differently!</source>
        <translation>风速发送值必须各不相同！</translation>
    </message>
    <message>
        <source>Fanspeed send data must be setting from small to large!</source>
        <translation>风速发送值必须从小到大设置！</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>BgMusicUI</name>
    <message>
        <source>background music</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <source>single cycle</source>
        <translation>单曲循环</translation>
    </message>
    <message>
        <source>random</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>all repeate</source>
        <translation>全部循环</translation>
    </message>
    <message>
        <source>order cycle</source>
        <translation>顺序播放</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD卡</translation>
    </message>
    <message>
        <source>External audio source</source>
        <translation>外部音源</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>U disk</source>
        <translation>U盘</translation>
    </message>
    <message>
        <source>List key
Play mode:%1
Audio source:%2
Play mode addr:%3
Audio source addr:%4</source>
        <translation>列表键
播放模式：%1
音源：%2
播放模式地址：%3
音源地址：%4</translation>
    </message>
    <message>
        <source>Status:open
Addr:%1</source>
        <translation>状态：开
地址：%1</translation>
    </message>
    <message>
        <source>Status:close
Addr:%1</source>
        <translation>状态：关
地址：%1</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Play status:play
Addr:%1</source>
        <translation>播放状态：播放
地址：%1</translation>
    </message>
    <message>
        <source>Play status:stop
Addr:%1</source>
        <translation>播放状态：停止
地址：%1</translation>
    </message>
    <message>
        <source>Volumn down</source>
        <translation>音量减</translation>
    </message>
    <message>
        <source>Volumn up</source>
        <translation>音量加</translation>
    </message>
    <message>
        <source>List key:
mode status set addr:%1
mode feedback status addr:%2
music source status set addr:%3
music source feedback status addr:%4</source>
        <translation>列表键：
模式设置组地址：%1
模式反馈组地址：%2
音源设置组地址：%3
音源反馈组地址：%4</translation>
    </message>
    <message>
        <source>power setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>开关设置：
设置组地址：%1
反馈组地址：%2</translation>
    </message>
    <message>
        <source>pre-next music setting:
status set addr:%1</source>
        <translation>上一曲/下一曲设置：
设置组地址：%1</translation>
    </message>
    <message>
        <source>play-stop setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>播放/停止设置：
设置组地址：%1
反馈组地址：%2</translation>
    </message>
    <message>
        <source>volumn setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>音量设置：
设置组地址：%1
反馈组地址：%2</translation>
    </message>
    <message>
        <source>Send data format error</source>
        <translation>发送数据格式错误</translation>
    </message>
    <message>
        <source>Send data must be different value!</source>
        <translation>发送值必须各不相同！</translation>
    </message>
</context>
<context>
    <name>ThermostatUI</name>
    <message>
        <source>HVAC</source>
        <translation>温控器</translation>
    </message>
    <message>
        <source>[Cool]</source>
        <translation>[制冷]</translation>
    </message>
    <message>
        <source>[Heat]</source>
        <translation>[制热]</translation>
    </message>
    <message>
        <source>[Fanspeed]</source>
        <translation>[风速]</translation>
    </message>
    <message>
        <source>[Fan auto]</source>
        <translation>[风机自动]</translation>
    </message>
    <message>
        <source>[Comfort]</source>
        <translation>[舒适]</translation>
    </message>
    <message>
        <source>[Standby]</source>
        <translation>[待机]</translation>
    </message>
    <message>
        <source>[Night]</source>
        <translation>[夜间]</translation>
    </message>
    <message>
        <source>[Protection]</source>
        <translation>[保护]</translation>
    </message>
    <message>
        <source>%1
Send:
Addr.=%2
Length=%3
Value=%4
Status:
Addr.=%5
Length=%6
Value=%7</source>
        <translation>%1
发送：
地址=%2
长度=%3
值=%4
状态：
地址=%5
长度=%6
值=%7</translation>
    </message>
    <message>
        <source>%1
Send:
Addr.=%2
Length=%3
Value=%4</source>
        <translation>%1
发送：
地址=%2
长度=%3
值=%4</translation>
    </message>
    <message>
        <source>%1
Send:
Addr.=%2
Length=%3
Status:
Addr.=%4
Length=%5</source>
        <translation>%1
发送：
地址=%2
长度=%3
状态：
地址=%4
长度=%5</translation>
    </message>
    <message>
        <source>%1
Send:
Addr.=%2
Length=%3</source>
        <translation>%1
发送：
地址=%2
长度=%3</translation>
    </message>
    <message>
        <source>Indoor temperature
</source>
        <translation>室内温度
</translation>
    </message>
    <message>
        <source>Addr.=%1
Length=%2
</source>
        <translation>地址=%1
长度=%2
</translation>
    </message>
    <message>
        <source>Outdoor temperature
</source>
        <translation>室外温度
</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
</context>
</TS>
