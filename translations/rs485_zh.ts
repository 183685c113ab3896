<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MessageShow</name>
    <message>
        <source>Message display window</source>
        <translation>报文显示窗口</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Group address format error</source>
        <translation>组地址格式错误</translation>
    </message>
    <message>
        <source>Group address format must be [0...255]/[0...255].</source>
        <translation>组地址格式必须为[0...255]/[0...255]。</translation>
    </message>
    <message>
        <source>Function format error</source>
        <translation>功能码格式错误</translation>
    </message>
    <message>
        <source>Function format must be [00~FF]/[00~FF].</source>
        <translation>功能码格式必须为[00~FF]/[00~FF]。</translation>
    </message>
    <message>
        <source>Switch-Message display window</source>
        <translation>开关-报文显示窗口</translation>
    </message>
    <message>
        <source>Dimming-Message display window</source>
        <translation>调光-报文显示窗口</translation>
    </message>
    <message>
        <source>Curtain-Message display window</source>
        <translation>窗帘-报文显示窗口</translation>
    </message>
    <message>
        <source>Open message:</source>
        <comment>curtain</comment>
        <translation>打开报文：</translation>
    </message>
    <message>
        <source>Close message:</source>
        <comment>curtain</comment>
        <translation>关闭报文：</translation>
    </message>
    <message>
        <source>Scene-Message display window</source>
        <translation>场景-报文显示窗口</translation>
    </message>
    <message>
        <source>Custom-Message display window</source>
        <translation>自定义-报文显示窗口</translation>
    </message>
    <message>
        <source>Aircondiction-Message display window</source>
        <translation>空调-报文显示窗口</translation>
    </message>
    <message>
        <source>Bgmusic-Message display window</source>
        <translation>背景音乐-报文显示窗口</translation>
    </message>
    <message>
        <source>Open message:</source>
        <translation>打开报文：</translation>
    </message>
    <message>
        <source>Feedback message(open):</source>
        <translation>反馈报文(打开)：</translation>
    </message>
    <message>
        <source>Close message:</source>
        <translation>关闭报文：</translation>
    </message>
    <message>
        <source>Feedback message(close):</source>
        <translation>反馈报文(关闭)：</translation>
    </message>
    <message>
        <source>Dimming up message:</source>
        <translation>调亮报文：</translation>
    </message>
    <message>
        <source>Dimming stop message:</source>
        <translation>调光停止报文：</translation>
    </message>
    <message>
        <source>Dimming down message:</source>
        <translation>调暗报文：</translation>
    </message>
    <message>
        <source>Dimming-absolute message:</source>
        <translation>绝对调光报文：</translation>
    </message>
    <message>
        <source>Feedback message(Dimming-absolute):</source>
        <translation>反馈报文(绝对调光)：</translation>
    </message>
    <message>
        <source>Stop message:</source>
        <translation>停止报文：</translation>
    </message>
    <message>
        <source>Cool mode message:</source>
        <translation>制冷模式报文：</translation>
    </message>
    <message>
        <source>Feedback message(mode-cool):</source>
        <translation>反馈报文(制冷模式)：</translation>
    </message>
    <message>
        <source>Heat mode message:</source>
        <translation>制热模式报文：</translation>
    </message>
    <message>
        <source>Feedback message(mode-heat):</source>
        <translation>反馈报文(制热模式)：</translation>
    </message>
    <message>
        <source>Humidity mode message:</source>
        <translation>除湿模式报文：</translation>
    </message>
    <message>
        <source>Feedback message(mode-humidity):</source>
        <translation>反馈报文(除湿模式)：</translation>
    </message>
    <message>
        <source>Fan mode message:</source>
        <translation>送风模式报文：</translation>
    </message>
    <message>
        <source>Feedback message(mode-fan):</source>
        <translation>反馈报文(送风模式)：</translation>
    </message>
    <message>
        <source>High speed message:</source>
        <translation>高速报文：</translation>
    </message>
    <message>
        <source>Feedback message(speed-high):</source>
        <translation>反馈报文(高速)：</translation>
    </message>
    <message>
        <source>Middle speed message:</source>
        <translation>中速报文：</translation>
    </message>
    <message>
        <source>Feedback message(speed-middle):</source>
        <translation>反馈报文(中速)：</translation>
    </message>
    <message>
        <source>Low speed message:</source>
        <translation>低速报文：</translation>
    </message>
    <message>
        <source>Feedback message(speed-low):</source>
        <translation>反馈报文(低速)：</translation>
    </message>
    <message>
        <source>Auto speed message:</source>
        <translation>自动风速报文：</translation>
    </message>
    <message>
        <source>Feedback message(speed-auto):</source>
        <translation>反馈报文(自动风速)：</translation>
    </message>
    <message>
        <source>Warmming message:</source>
        <translation>升温报文：</translation>
    </message>
    <message>
        <source>Cooling message:</source>
        <translation>降温报文：</translation>
    </message>
    <message>
        <source>Show temperature message:</source>
        <translation>温度显示报文：</translation>
    </message>
    <message>
        <source>Order cycle message:</source>
        <translation>顺序播放报文：</translation>
    </message>
    <message>
        <source>Feedback message(order-cycle):</source>
        <translation>反馈报文(顺序播放)：</translation>
    </message>
    <message>
        <source>Single cycle message:</source>
        <translation>单曲循环报文：</translation>
    </message>
    <message>
        <source>Feedback message(single-cycle):</source>
        <translation>反馈报文(单曲循环)：</translation>
    </message>
    <message>
        <source>Random message:</source>
        <translation>随机播放报文：</translation>
    </message>
    <message>
        <source>Feedback message(random):</source>
        <translation>反馈报文(随机播放)：</translation>
    </message>
    <message>
        <source>All repeate message:</source>
        <translation>全部循环报文：</translation>
    </message>
    <message>
        <source>Feedback message(all-repeate):</source>
        <translation>反馈报文(全部循环)：</translation>
    </message>
    <message>
        <source>Former music message:</source>
        <translation>上一曲报文：</translation>
    </message>
    <message>
        <source>Next music message:</source>
        <translation>下一曲报文：</translation>
    </message>
    <message>
        <source>Music play message:</source>
        <translation>播放报文：</translation>
    </message>
    <message>
        <source>Feedback message(music-play):</source>
        <translation>反馈报文(播放)：</translation>
    </message>
    <message>
        <source>Music stop message:</source>
        <translation>停止播放报文：</translation>
    </message>
    <message>
        <source>Feedback message(music-stop):</source>
        <translation>反馈报文(停止播放)：</translation>
    </message>
    <message>
        <source>Source U-Disk message:</source>
        <translation>U盘音源报文：</translation>
    </message>
    <message>
        <source>Feedback message(U-Disk):</source>
        <translation>反馈报文(U盘)：</translation>
    </message>
    <message>
        <source>Source SD card message:</source>
        <translation>SD卡音源报文：</translation>
    </message>
    <message>
        <source>Feedback message(SD card):</source>
        <translation>反馈报文(SD卡)：</translation>
    </message>
    <message>
        <source>Source external message:</source>
        <translation>外部音源报文：</translation>
    </message>
    <message>
        <source>Feedback message(extern):</source>
        <translation>反馈报文(外部音源)：</translation>
    </message>
    <message>
        <source>Source FM message:</source>
        <translation>FM音源报文：</translation>
    </message>
    <message>
        <source>Feedback message(FM):</source>
        <translation>反馈报文(FM)：</translation>
    </message>
    <message>
        <source>Volumn up message:</source>
        <translation>音量加报文：</translation>
    </message>
    <message>
        <source>Volumn down message:</source>
        <translation>音量减报文：</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <source>send message(open): </source>
        <translation>发送报文(打开)： </translation>
    </message>
    <message>
        <source>feedback message(open):</source>
        <translation>反馈报文(打开)：</translation>
    </message>
    <message>
        <source>send message(close): </source>
        <translation>发送报文(关闭)： </translation>
    </message>
    <message>
        <source>send message(open): </source>
        <comment>curtain</comment>
        <translation>发送报文(打开)： </translation>
    </message>
    <message>
        <source>send message(close): </source>
        <comment>curtain</comment>
        <translation>发送报文(关闭)： </translation>
    </message>
    <message>
        <source>feedback message(close):</source>
        <translation>反馈报文(关闭)：</translation>
    </message>
    <message>
        <source>send message(dimming up):</source>
        <translation>发送报文(调亮)：</translation>
    </message>
    <message>
        <source>send message(dimming stop):</source>
        <translation>发送报文(调光停止)：</translation>
    </message>
    <message>
        <source>send message(dimming down):</source>
        <translation>发送报文(调暗)：</translation>
    </message>
    <message>
        <source>send message(dimming absolutely): </source>
        <translation>发送报文(绝对调光)： </translation>
    </message>
    <message>
        <source>feedback message(dimming absolutely):</source>
        <translation>反馈报文(绝对调光)：</translation>
    </message>
    <message>
        <source>send message(stop): </source>
        <translation>发送报文(停止)： </translation>
    </message>
    <message>
        <source>mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>send message(cool mode): </source>
        <translation>发送报文(制冷模式)： </translation>
    </message>
    <message>
        <source>feedback message(cool mode):</source>
        <translation>反馈报文(制冷模式)：</translation>
    </message>
    <message>
        <source>send message(heat mode): </source>
        <translation>发送报文(制热模式)： </translation>
    </message>
    <message>
        <source>feedback message(heat mode):</source>
        <translation>反馈报文(制热模式)：</translation>
    </message>
    <message>
        <source>send message(humidity mode): </source>
        <translation>发送报文(除湿模式)： </translation>
    </message>
    <message>
        <source>feedback message(humidity mode):</source>
        <translation>反馈报文(除湿模式)：</translation>
    </message>
    <message>
        <source>send message(fan mode): </source>
        <translation>发送报文(送风模式)： </translation>
    </message>
    <message>
        <source>feedback message(fan mode):</source>
        <translation>反馈报文(送风模式)：</translation>
    </message>
    <message>
        <source>aircondiction status:
send message(open): </source>
        <translation>空调状态：
发送报文(打开)： </translation>
    </message>
    <message>
        <source>fan speed:
send message(high speed): </source>
        <translation>风速：
发送报文(高速)： </translation>
    </message>
    <message>
        <source>feedback message(high speed):</source>
        <translation>反馈报文(高速)：</translation>
    </message>
    <message>
        <source>send message(middle speed): </source>
        <translation>发送报文(中速)： </translation>
    </message>
    <message>
        <source>feedback message(middle speed):</source>
        <translation>反馈报文(中速)：</translation>
    </message>
    <message>
        <source>send message(low speed): </source>
        <translation>发送报文(低速)： </translation>
    </message>
    <message>
        <source>feedback message(low speed):</source>
        <translation>反馈报文(低速)：</translation>
    </message>
    <message>
        <source>send message(auto speed): </source>
        <translation>发送报文(自动风速)： </translation>
    </message>
    <message>
        <source>feedback message(auto speed):</source>
        <translation>反馈报文(自动风速)：</translation>
    </message>
    <message>
        <source>temperature control:
send message(warming): </source>
        <translation>温度控制：
发送报文(升温)： </translation>
    </message>
    <message>
        <source>send message(cooling):</source>
        <translation>发送报文(降温)：</translation>
    </message>
    <message>
        <source>feedback message(show temperature): </source>
        <translation>反馈报文(温度显示)： </translation>
    </message>
    <message>
        <source>send message(order cycle): </source>
        <translation>发送报文(顺序播放)： </translation>
    </message>
    <message>
        <source>feedback message(order cycle):</source>
        <translation>反馈报文(顺序播放)：</translation>
    </message>
    <message>
        <source>send message(single cycle): </source>
        <translation>发送报文(单曲循环)： </translation>
    </message>
    <message>
        <source>feedback message(single cycle):</source>
        <translation>反馈报文(单曲循环)：</translation>
    </message>
    <message>
        <source>send message(random): </source>
        <translation>发送报文(随机播放)： </translation>
    </message>
    <message>
        <source>feedback message(random):</source>
        <translation>反馈报文(随机播放)：</translation>
    </message>
    <message>
        <source>send message(all repeate): </source>
        <translation>发送报文(全部循环)： </translation>
    </message>
    <message>
        <source>feedback message(all repeate):</source>
        <translation>反馈报文(全部循环)：</translation>
    </message>
    <message>
        <source>music skip:
send message(former music): </source>
        <translation>切换曲目：
发送报文(上一曲)： </translation>
    </message>
    <message>
        <source>send message(next music):</source>
        <translation>发送报文(下一曲)：</translation>
    </message>
    <message>
        <source>bgmusic status:
send message(open): </source>
        <translation>背景音乐状态：
发送报文(打开)： </translation>
    </message>
    <message>
        <source>music play or stop:
send message(music play): </source>
        <translation>播放/停止：
发送报文(播放)： </translation>
    </message>
    <message>
        <source>feedback message(music play):</source>
        <translation>反馈报文(播放)：</translation>
    </message>
    <message>
        <source>send message(music stop): </source>
        <translation>发送报文(停止播放)： </translation>
    </message>
    <message>
        <source>feedback message(music stop):</source>
        <translation>反馈报文(停止播放)：</translation>
    </message>
    <message>
        <source>music sources:
send message(U disk): </source>
        <translation>音源：
发送报文(U盘)： </translation>
    </message>
    <message>
        <source>feedback message(U disk):</source>
        <translation>反馈报文(U盘)：</translation>
    </message>
    <message>
        <source>send message(SD card): </source>
        <translation>发送报文(SD卡)： </translation>
    </message>
    <message>
        <source>feedback message(SD card):</source>
        <translation>反馈报文(SD卡)：</translation>
    </message>
    <message>
        <source>send message(External source): </source>
        <translation>发送报文(外部音源)： </translation>
    </message>
    <message>
        <source>feedback message(External source):</source>
        <translation>反馈报文(外部音源)：</translation>
    </message>
    <message>
        <source>send message(FM source): </source>
        <translation>发送报文(FM)： </translation>
    </message>
    <message>
        <source>feedback message(FM source):</source>
        <translation>反馈报文(FM)：</translation>
    </message>
    <message>
        <source>volumn control:
send message(volumn up): </source>
        <translation>音量控制：
发送报文(音量加)： </translation>
    </message>
    <message>
        <source>send message(volumn down):</source>
        <translation>发送报文(音量减)：</translation>
    </message>
    <message>
        <source>Verify mode of message: CRC</source>
        <translation>报文校验方式：CRC</translation>
    </message>
    <message>
        <source>Verify mode of message: XOR</source>
        <translation>报文校验方式：XOR</translation>
    </message>
    <message>
        <source>Verify mode of message: Modbus RTU CRC</source>
        <translation>报文校验方式：Modbus RTU CRC</translation>
    </message>
    <message>
        <source>mes Files (*.mes);; mes Files (*.mes)</source>
        <translation>mes 文件 (*.mes);; mes 文件 (*.mes)</translation>
    </message>
    <message>
        <source>Export messages error</source>
        <translation>导出报文错误</translation>
    </message>
    <message>
        <source>Can not write file %1: %2</source>
        <translation>无法写入文件 %1: %2</translation>
    </message>
</context>
</TS>
