<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AcPageAddrWidget</name>
    <message>
        <source>Please select object you want to change</source>
        <translation>请选择要修改的通信对象</translation>
    </message>
    <message>
        <source>-------Temperature setting--------</source>
        <translation>-------温度设置--------</translation>
    </message>
    <message>
        <source>-------Power setting--------</source>
        <translation>-------开关设置--------</translation>
    </message>
    <message>
        <source>-------Fanspeed setting--------</source>
        <translation>-------风速设置--------</translation>
    </message>
    <message>
        <source>-------Mode setting--------</source>
        <translation>-------模式设置--------</translation>
    </message>
    <message>
        <source>set group addr.</source>
        <translation>设置组地址</translation>
    </message>
    <message>
        <source>feedback group addr.</source>
        <translation>反馈组地址</translation>
    </message>
    <message>
        <source>indoor group addr.</source>
        <translation>室内温度组地址</translation>
    </message>
    <message>
        <source>up-down group addr.</source>
        <translation>升降组地址</translation>
    </message>
    <message>
        <source>mode 1 set group addr.</source>
        <translation>模式1设置组地址</translation>
    </message>
    <message>
        <source>mode 1 feedback group addr.</source>
        <translation>模式1反馈组地址</translation>
    </message>
    <message>
        <source>mode 2 set group addr.</source>
        <translation>模式2设置组地址</translation>
    </message>
    <message>
        <source>mode 2 feedback group addr.</source>
        <translation>模式2反馈组地址</translation>
    </message>
    <message>
        <source>mode 3 set group addr.</source>
        <translation>模式3设置组地址</translation>
    </message>
    <message>
        <source>mode 3 feedback group addr.</source>
        <translation>模式3反馈组地址</translation>
    </message>
    <message>
        <source>mode 4 set group addr.</source>
        <translation>模式4设置组地址</translation>
    </message>
    <message>
        <source>mode 4 feedback group addr.</source>
        <translation>模式4反馈组地址</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 bit</translation>
    </message>
</context>
<context>
    <name>AddrSelectWid</name>
    <message>
        <source>Addr. select</source>
        <translation>地址选择</translation>
    </message>
    <message>
        <source>Please select object you want to change</source>
        <translation>请选择要修改的通信对象</translation>
    </message>
    <message>
        <source>Select to update</source>
        <translation>选择要更新的对象</translation>
    </message>
    <message>
        <source>seclet</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>music select</source>
        <translation>曲目选择</translation>
    </message>
    <message>
        <source>power status</source>
        <translation>开关状态</translation>
    </message>
    <message>
        <source>play status</source>
        <translation>播放状态</translation>
    </message>
    <message>
        <source>source</source>
        <translation>音源</translation>
    </message>
    <message>
        <source>volumn</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AirMeterAddrWidget</name>
    <message>
        <source>Please select object you want to change</source>
        <translation>请选择要修改的通信对象</translation>
    </message>
    <message>
        <source>page 1</source>
        <translation>第1页</translation>
    </message>
    <message>
        <source>page 2</source>
        <translation>第2页</translation>
    </message>
    <message>
        <source>page 3</source>
        <translation>第3页</translation>
    </message>
    <message>
        <source>page 4</source>
        <translation>第4页</translation>
    </message>
    <message>
        <source>aqi addr.</source>
        <translation>AQI组地址</translation>
    </message>
    <message>
        <source>aqi addr</source>
        <translation>AQI组地址</translation>
    </message>
    <message>
        <source>function 1 addr.</source>
        <translation>功能1组地址</translation>
    </message>
    <message>
        <source>function 2 addr.</source>
        <translation>功能2组地址</translation>
    </message>
    <message>
        <source>function 3 addr.</source>
        <translation>功能3组地址</translation>
    </message>
    <message>
        <source>function 4 addr.</source>
        <translation>功能4组地址</translation>
    </message>
    <message>
        <source>Temperature addr.</source>
        <translation>温度组地址</translation>
    </message>
    <message>
        <source>RH addr.</source>
        <translation>湿度组地址</translation>
    </message>
    <message>
        <source>PM2.5 addr.</source>
        <translation>PM2.5组地址</translation>
    </message>
    <message>
        <source>VOC addr.</source>
        <translation>VOC组地址</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>BgMusicAddrWidget</name>
    <message>
        <source>Please select object you want to change</source>
        <translation>请选择要修改的通信对象</translation>
    </message>
    <message>
        <source>----------Power setting-----------</source>
        <translation>----------开关设置-----------</translation>
    </message>
    <message>
        <source>----------Play/stop setting-----------</source>
        <translation>----------播放/停止设置-----------</translation>
    </message>
    <message>
        <source>----------Mode setting-----------</source>
        <translation>----------模式设置-----------</translation>
    </message>
    <message>
        <source>----------Music-source setting-----------</source>
        <translation>----------音源设置-----------</translation>
    </message>
    <message>
        <source>----------Pre-next music setting-----------</source>
        <translation>----------上一曲/下一曲设置-----------</translation>
    </message>
    <message>
        <source>----------Volumn setting-----------</source>
        <translation>----------音量设置-----------</translation>
    </message>
    <message>
        <source>set group addr.</source>
        <translation>设置组地址</translation>
    </message>
    <message>
        <source>feedback group addr.</source>
        <translation>反馈组地址</translation>
    </message>
    <message>
        <source>1 bit</source>
        <translation>1 Bit</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
</context>
<context>
    <name>GroupAddrSelectDialog</name>
    <message>
        <source>Temperature setting</source>
        <translation>温度设置</translation>
    </message>
    <message>
        <source>Power setting</source>
        <translation>开关设置</translation>
    </message>
    <message>
        <source>Fanspeed setting</source>
        <translation>风速设置</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>模式设置</translation>
    </message>
    <message>
        <source>Play/stop setting</source>
        <translation>播放/停止设置</translation>
    </message>
    <message>
        <source>Music-source setting</source>
        <translation>音源设置</translation>
    </message>
    <message>
        <source>Pre-next music setting</source>
        <translation>上一曲/下一曲设置</translation>
    </message>
    <message>
        <source>Volumn setting</source>
        <translation>音量设置</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>第%1页</translation>
    </message>
    <message>
        <source>Group addr. select</source>
        <translation>组地址选择</translation>
    </message>
    <message>
        <source>Please select object you want to change</source>
        <translation>请选择要修改的通信对象</translation>
    </message>
    <message>
        <source>Select to update</source>
        <translation>选择要更新的对象</translation>
    </message>
    <message>
        <source>seclet</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>group addr.</source>
        <translation>组地址</translation>
    </message>
    <message>
        <source>data length</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <source>dimming status</source>
        <translation>调光状态</translation>
    </message>
    <message>
        <source>travel</source>
        <translation>行程</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>group addr. 1</source>
        <translation>组地址1</translation>
    </message>
    <message>
        <source>group addr. 2</source>
        <translation>组地址2</translation>
    </message>
    <message>
        <source>group addr. 3</source>
        <translation>组地址3</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Data length not supported</source>
        <translation>不支持的数据长度</translation>
    </message>
    <message>
        <source>The panel cannot take the data length &quot;%1&quot; of the group address %2. No address was bound.</source>
        <translation>面板不支持组地址 %2 的数据长度“%1”。未绑定任何地址。</translation>
    </message>
    <message>
        <source>Data length differs</source>
        <translation>数据长度不同</translation>
    </message>
    <message>
        <source>The group address %1 has the data length %2, but the object &quot;%3&quot; takes %4.
Bind it anyway?</source>
        <translation>组地址 %1 的数据长度为 %2，但对象“%3”的数据长度为 %4。
仍然绑定吗？</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>RgbAddrWidget</name>
    <message>
        <source>data length</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>Please select object you want to change</source>
        <translation>请选择要修改的通信对象</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Group addr.</source>
        <translation>组地址</translation>
    </message>
    <message>
        <source>R set group addr.</source>
        <translation>R设置组地址</translation>
    </message>
    <message>
        <source>R feedback group addr.</source>
        <translation>R反馈组地址</translation>
    </message>
    <message>
        <source>G set group addr</source>
        <translation>G设置组地址</translation>
    </message>
    <message>
        <source>G feedback group addr</source>
        <translation>G反馈组地址</translation>
    </message>
    <message>
        <source>B set group addr</source>
        <translation>B设置组地址</translation>
    </message>
    <message>
        <source>B feedback group addr</source>
        <translation>B反馈组地址</translation>
    </message>
</context>
</TS>
