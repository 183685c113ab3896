<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ViewTree</name>
    <message>
        <source>properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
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
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>swtich addr.</source>
        <translation>开关地址</translation>
    </message>
    <message>
        <source>status addr.</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关</translation>
    </message>
    <message>
        <source>open</source>
        <translation>开</translation>
    </message>
    <message>
        <source>close</source>
        <comment>curtain</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>open</source>
        <comment>curtain</comment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>switch addr.</source>
        <translation>开关地址</translation>
    </message>
    <message>
        <source>switch length</source>
        <translation>开关数据长度</translation>
    </message>
    <message>
        <source>dimming addr.</source>
        <translation>调光地址</translation>
    </message>
    <message>
        <source>dimming length</source>
        <translation>调光数据长度</translation>
    </message>
    <message>
        <source>status length</source>
        <translation>状态数据长度</translation>
    </message>
    <message>
        <source>interval time(*0.1s)</source>
        <translation>间隔时间(*0.1秒)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>travel addr.</source>
        <translation>运行地址</translation>
    </message>
    <message>
        <source>stop(adjust) addr.</source>
        <translation>停止(调节)地址</translation>
    </message>
    <message>
        <source>long press function</source>
        <translation>长按功能</translation>
    </message>
    <message>
        <source>button type</source>
        <translation>按键类型</translation>
    </message>
    <message>
        <source>curtain status</source>
        <translation>窗帘状态</translation>
    </message>
    <message>
        <source>group address</source>
        <translation>组地址</translation>
    </message>
    <message>
        <source>save scene</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能码</translation>
    </message>
    <message>
        <source>parameter setting</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>number of telegram</source>
        <translation>报文数量</translation>
    </message>
    <message>
        <source>telegram %1</source>
        <translation>报文%1</translation>
    </message>
    <message>
        <source>group addr. %1</source>
        <translation>组地址%1</translation>
    </message>
    <message>
        <source>length %1</source>
        <translation>长度%1</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>值%1</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>page %1 setting</source>
        <translation>第%1页设置</translation>
    </message>
    <message>
        <source>AQI group addr.</source>
        <translation>AQI组地址</translation>
    </message>
    <message>
        <source>function %1</source>
        <translation>功能%1</translation>
    </message>
    <message>
        <source>function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>R group addr.</source>
        <translation>R组地址</translation>
    </message>
    <message>
        <source>G group addr.</source>
        <translation>G组地址</translation>
    </message>
    <message>
        <source>B group addr.</source>
        <translation>B组地址</translation>
    </message>
    <message>
        <source>R feedback group addr.</source>
        <translation>R反馈组地址</translation>
    </message>
    <message>
        <source>G feedback group addr.</source>
        <translation>G反馈组地址</translation>
    </message>
    <message>
        <source>B feedback group addr.</source>
        <translation>B反馈组地址</translation>
    </message>
    <message>
        <source>page 1 setting</source>
        <translation>第1页设置</translation>
    </message>
    <message>
        <source>page 2 setting</source>
        <translation>第2页设置</translation>
    </message>
    <message>
        <source>page 3 setting</source>
        <translation>第3页设置</translation>
    </message>
    <message>
        <source>page 4 setting</source>
        <translation>第4页设置</translation>
    </message>
    <message>
        <source>function 1</source>
        <translation>功能1</translation>
    </message>
    <message>
        <source>function 2</source>
        <translation>功能2</translation>
    </message>
    <message>
        <source>function 3</source>
        <translation>功能3</translation>
    </message>
    <message>
        <source>function 4</source>
        <translation>功能4</translation>
    </message>
    <message>
        <source>order cycle</source>
        <translation>顺序播放</translation>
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
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>start</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>U disk</source>
        <translation>U盘</translation>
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
        <source>cool</source>
        <translation>制冷</translation>
    </message>
    <message>
        <source>heat</source>
        <translation>制热</translation>
    </message>
    <message>
        <source>dehumidity</source>
        <translation>除湿</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>送风</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>2 buttons</source>
        <translation>2键</translation>
    </message>
    <message>
        <source>3 buttons</source>
        <translation>3键</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>绝对调光</translation>
    </message>
    <message>
        <source>Dimming actively</source>
        <translation>相对调光</translation>
    </message>
    <message>
        <source>order(on/off=1/0)</source>
        <translation>正向(开/关=1/0)</translation>
    </message>
    <message>
        <source>reverse(on/off=0/1)</source>
        <translation>反向(开/关=0/1)</translation>
    </message>
    <message>
        <source>order(play/stop=1/0)</source>
        <translation>正向(播放/停止=1/0)</translation>
    </message>
    <message>
        <source>reverse(play/stop=0/1)</source>
        <translation>反向(播放/停止=0/1)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>order(next/pre=1/0)</source>
        <translation>正向(下一曲/上一曲=1/0)</translation>
    </message>
    <message>
        <source>reverse(next/pre=0/1)</source>
        <translation>反向(下一曲/上一曲=0/1)</translation>
    </message>
    <message>
        <source>Fahrenheit(℉)</source>
        <translation>华氏度(℉)</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>摄氏度(℃)</translation>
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
        <source>knx bus</source>
        <translation>KNX总线</translation>
    </message>
    <message>
        <source>internal sensor</source>
        <translation>内部传感器</translation>
    </message>
    <message>
        <source>on/off=1/0</source>
        <translation>开/关=1/0</translation>
    </message>
    <message>
        <source>on/off=0/1</source>
        <translation>开/关=0/1</translation>
    </message>
    <message>
        <source>Fixed value</source>
        <translation>固定值</translation>
    </message>
    <message>
        <source>Custom(value)</source>
        <translation>自定义(值)</translation>
    </message>
    <message>
        <source>Custom(range)</source>
        <translation>自定义(范围)</translation>
    </message>
    <message>
        <source>default(1 byte)</source>
        <translation>默认(1字节)</translation>
    </message>
    <message>
        <source>custom(1 byte)</source>
        <translation>自定义(1字节)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>RH</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>PM2.5</source>
        <translation>PM2.5</translation>
    </message>
    <message>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <source>page 1 setting</source>
        <translation>第1页设置</translation>
    </message>
    <message>
        <source>page 2 setting</source>
        <translation>第2页设置</translation>
    </message>
    <message>
        <source>page 3 setting</source>
        <translation>第3页设置</translation>
    </message>
    <message>
        <source>page 4 setting</source>
        <translation>第4页设置</translation>
    </message>
    <message>
        <source>function 1</source>
        <translation>功能1</translation>
    </message>
    <message>
        <source>function 2</source>
        <translation>功能2</translation>
    </message>
    <message>
        <source>function 3</source>
        <translation>功能3</translation>
    </message>
    <message>
        <source>function 4</source>
        <translation>功能4</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>swtich addr.</source>
        <translation>开关地址</translation>
    </message>
    <message>
        <source>status addr.</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>switch addr.</source>
        <translation>开关地址</translation>
    </message>
    <message>
        <source>switch length</source>
        <translation>开关数据长度</translation>
    </message>
    <message>
        <source>dimming addr.</source>
        <translation>调光地址</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>travel addr.</source>
        <translation>运行地址</translation>
    </message>
    <message>
        <source>stop(adjust) addr.</source>
        <translation>停止(调节)地址</translation>
    </message>
    <message>
        <source>long press function</source>
        <translation>长按功能</translation>
    </message>
    <message>
        <source>button type</source>
        <translation>按键类型</translation>
    </message>
    <message>
        <source>curtain status</source>
        <translation>窗帘状态</translation>
    </message>
    <message>
        <source>group address</source>
        <translation>组地址</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>save scene</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能码</translation>
    </message>
    <message>
        <source>number of telegram</source>
        <translation>报文数量</translation>
    </message>
    <message>
        <source>group addr. %1</source>
        <translation>组地址%1</translation>
    </message>
    <message>
        <source>length %1</source>
        <translation>长度%1</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>值%1</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>AQI group addr.</source>
        <translation>AQI组地址</translation>
    </message>
    <message>
        <source>addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>R group addr</source>
        <translation>R组地址</translation>
    </message>
    <message>
        <source>G group addr</source>
        <translation>G组地址</translation>
    </message>
    <message>
        <source>B group addr</source>
        <translation>B组地址</translation>
    </message>
    <message>
        <source>R feedback group addr</source>
        <translation>R反馈组地址</translation>
    </message>
    <message>
        <source>G feedback group addr</source>
        <translation>G反馈组地址</translation>
    </message>
    <message>
        <source>B feedback group addr</source>
        <translation>B反馈组地址</translation>
    </message>
    <message>
        <source>open</source>
        <translation>开</translation>
    </message>
    <message>
        <source>open</source>
        <comment>curtain</comment>
        <translation>打开</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>制冷</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>制热</translation>
    </message>
    <message>
        <source>Cooling and Heating</source>
        <translation>制冷和制热</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>摄氏度(℃)</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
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
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>2 buttons</source>
        <translation>2键</translation>
    </message>
    <message>
        <source>3 buttons</source>
        <translation>3键</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>绝对调光</translation>
    </message>
    <message>
        <source>Dimming actively</source>
        <translation>相对调光</translation>
    </message>
    <message>
        <source>cool</source>
        <translation>制冷</translation>
    </message>
    <message>
        <source>heat</source>
        <translation>制热</translation>
    </message>
    <message>
        <source>dehumidity</source>
        <translation>除湿</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>送风</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>knx bus</source>
        <translation>KNX总线</translation>
    </message>
    <message>
        <source>internal sensor</source>
        <translation>内部传感器</translation>
    </message>
    <message>
        <source>mode 1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>mode 2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>mode 3</source>
        <translation>模式3</translation>
    </message>
    <message>
        <source>on/off=1/0</source>
        <translation>开/关=1/0</translation>
    </message>
    <message>
        <source>on/off=0/1</source>
        <translation>开/关=0/1</translation>
    </message>
    <message>
        <source>Fixed value</source>
        <translation>固定值</translation>
    </message>
    <message>
        <source>Custom(value)</source>
        <translation>自定义(值)</translation>
    </message>
    <message>
        <source>Custom(range)</source>
        <translation>自定义(范围)</translation>
    </message>
    <message>
        <source>default(1 byte)</source>
        <translation>默认(1字节)</translation>
    </message>
    <message>
        <source>custom(1 byte)</source>
        <translation>自定义(1字节)</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>RH</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>PM2.5</source>
        <translation>PM2.5</translation>
    </message>
    <message>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
    <message>
        <source>order cycle</source>
        <translation>顺序播放</translation>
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
        <source>start</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>U disk</source>
        <translation>U盘</translation>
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
        <source>order(on/off=1/0)</source>
        <translation>正向(开/关=1/0)</translation>
    </message>
    <message>
        <source>reverse(on/off=0/1)</source>
        <translation>反向(开/关=0/1)</translation>
    </message>
    <message>
        <source>order(play/stop=1/0)</source>
        <translation>正向(播放/停止=1/0)</translation>
    </message>
    <message>
        <source>reverse(play/stop=0/1)</source>
        <translation>反向(播放/停止=0/1)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>order(next/pre=1/0)</source>
        <translation>正向(下一曲/上一曲=1/0)</translation>
    </message>
    <message>
        <source>reverse(next/pre=0/1)</source>
        <translation>反向(下一曲/上一曲=0/1)</translation>
    </message>
    <message>
        <source>order(turn up/off=1/0)</source>
        <translation>正向(调高/调低=1/0)</translation>
    </message>
    <message>
        <source>reverse(turn up/off=0/1)</source>
        <translation>反向(调高/调低=0/1)</translation>
    </message>
</context>
<context>
    <name>TreeDelegate</name>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>curtain status</source>
        <translation>窗帘状态</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>button type</source>
        <translation>按键类型</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>long press function</source>
        <translation>长按功能</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>save scene</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关</translation>
    </message>
    <message>
        <source>open</source>
        <translation>开</translation>
    </message>
    <message>
        <source>2 buttons</source>
        <translation>2键</translation>
    </message>
    <message>
        <source>3 buttons</source>
        <translation>3键</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>绝对调光</translation>
    </message>
    <message>
        <source>Dimming actively</source>
        <translation>相对调光</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>CustomDelegate</name>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>值%1</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>number of telegram</source>
        <translation>报文数量</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能码</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>AirMeterDelegate</name>
    <message>
        <source>Page Number</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>AQI group addr.</source>
        <translation>AQI组地址</translation>
    </message>
    <message>
        <source>addr.</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>RH</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>PM2.5</source>
        <translation>PM2.5</translation>
    </message>
    <message>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
</context>
</TS>
