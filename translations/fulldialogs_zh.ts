<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AircondictionSettingDialog_knx</name>
    <message>
        <source>Telegram setting</source>
        <translation>报文设置</translation>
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
    <message>
        <source>Mode send data must be setting differently!</source>
        <translation>模式发送值必须各不相同！</translation>
    </message>
    <message>
        <source>mode 1 represents 2 byte standard packets of knx;</source>
        <translation>模式1表示KNX标准2字节报文；</translation>
    </message>
    <message>
        <source>mode 2 represents 1 byte packets which contain the absolute value for the infrared device;</source>
        <translation>模式2表示包含红外设备温度绝对值的1字节报文；</translation>
    </message>
    <message>
        <source>mode 3 represents custom mode of mode 2,because you can edit the send value temperature!</source>
        <translation>模式3表示模式2的自定义方式，可以编辑每个温度的发送值！</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>AircondictionSettingDialog_rs485</name>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Mode addr</source>
        <translation>模式地址</translation>
    </message>
    <message>
        <source>Speed addr</source>
        <translation>风速地址</translation>
    </message>
    <message>
        <source>Status addr</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <source>Temperature addr</source>
        <translation>温度地址</translation>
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
        <source>close</source>
        <translation>关</translation>
    </message>
    <message>
        <source>open</source>
        <translation>开</translation>
    </message>
</context>
<context>
    <name>AircondictionSettingWidget_knx</name>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temperature setting</source>
        <translation>温度设置</translation>
    </message>
    <message>
        <source>unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Fahrenheit(℉）</source>
        <translation>华氏度(℉)</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>摄氏度(℃)</translation>
    </message>
    <message>
        <source>auto switching:</source>
        <translation>自动切换：</translation>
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
        <source>interval time:</source>
        <translation>间隔时间：</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>temperature value getting:</source>
        <translation>温度获取方式：</translation>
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
        <source>correction:</source>
        <translation>校正：</translation>
    </message>
    <message>
        <source>internal sensor proportion:</source>
        <translation>内部传感器比例：</translation>
    </message>
    <message>
        <source>mode:</source>
        <translation>模式：</translation>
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
        <source>mode 4</source>
        <translation>模式4</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>mode length:</source>
        <translation>模式长度：</translation>
    </message>
    <message>
        <source>temperature value setting:</source>
        <translation>温度发送值设置：</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>setting group addr.</source>
        <translation>设置组地址</translation>
    </message>
    <message>
        <source>feedback group addr.</source>
        <translation>反馈组地址</translation>
    </message>
    <message>
        <source>indoor-temperature group addr.</source>
        <translation>室内温度组地址</translation>
    </message>
    <message>
        <source>temperature up-down function:</source>
        <translation>温度升降功能：</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>up/down(1/0)</source>
        <translation>升/降(1/0)</translation>
    </message>
    <message>
        <source>up/down(0/1)</source>
        <translation>升/降(0/1)</translation>
    </message>
    <message>
        <source>temperature up-down group addr.</source>
        <translation>温度升降组地址</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Power setting</source>
        <translation>开关设置</translation>
    </message>
    <message>
        <source>send value setting</source>
        <translation>发送值设置</translation>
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
        <source>Fanspeed</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>Fanspeed setting</source>
        <translation>风速设置</translation>
    </message>
    <message>
        <source>send value setting:</source>
        <translation>发送值设置：</translation>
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
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Work mode setting</source>
        <translation>模式设置</translation>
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
        <source>seting group addr.</source>
        <translation>设置组地址</translation>
    </message>
    <message>
        <source>mode 1 value;</source>
        <translation>模式1值：</translation>
    </message>
    <message>
        <source>group addr.</source>
        <translation>组地址</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>feedback length</source>
        <translation>反馈长度</translation>
    </message>
    <message>
        <source>feedback value</source>
        <translation>反馈值</translation>
    </message>
    <message>
        <source>fanspeed 1 value:</source>
        <translation>风速1值：</translation>
    </message>
    <message>
        <source>fanspeed 1 feedback value: </source>
        <translation>风速1反馈值：</translation>
    </message>
    <message>
        <source>mode 1 feedback value:</source>
        <translation>模式1反馈值：</translation>
    </message>
    <message>
        <source>fanspeed 2 value:</source>
        <translation>风速2值：</translation>
    </message>
    <message>
        <source>fanspeed 2 feedback value: </source>
        <translation>风速2反馈值：</translation>
    </message>
    <message>
        <source>mode 2 value:</source>
        <translation>模式2值：</translation>
    </message>
    <message>
        <source>mode 2 feedback value:</source>
        <translation>模式2反馈值：</translation>
    </message>
    <message>
        <source>fanspeed 3 value:</source>
        <translation>风速3值：</translation>
    </message>
    <message>
        <source>fanspeed 3 feedback value: </source>
        <translation>风速3反馈值：</translation>
    </message>
    <message>
        <source>mode 3 value:</source>
        <translation>模式3值：</translation>
    </message>
    <message>
        <source>mode 3 feedback value:</source>
        <translation>模式3反馈值：</translation>
    </message>
    <message>
        <source>fanspeed 4 value:</source>
        <translation>风速4值：</translation>
    </message>
    <message>
        <source>fanspeed 4 feedback value: </source>
        <translation>风速4反馈值：</translation>
    </message>
    <message>
        <source>mode 4 value:</source>
        <translation>模式4值：</translation>
    </message>
    <message>
        <source>mode 4 feedback value:</source>
        <translation>模式4反馈值：</translation>
    </message>
</context>
<context>
    <name>TemperatureSendValueSettingDialog</name>
    <message>
        <source>Temperature value setting dialog</source>
        <translation>温度发送值设置</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Heat mode</source>
        <translation>制热模式</translation>
    </message>
    <message>
        <source>Cool mode</source>
        <translation>制冷模式</translation>
    </message>
    <message>
        <source>Adapt to %1℃</source>
        <translation>对应%1℃</translation>
    </message>
</context>
<context>
    <name>bgMusicSettingDialog_Knx</name>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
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
        <source>send value setting:</source>
        <translation>发送值设置：</translation>
    </message>
    <message>
        <source>status setting group addr.</source>
        <translation>设置组地址</translation>
    </message>
    <message>
        <source>feedback status group addr.</source>
        <translation>反馈组地址</translation>
    </message>
    <message>
        <source>--power parameter setting--</source>
        <translation>--开关参数设置--</translation>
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
        <source>--play-stop parameter setting--</source>
        <translation>--播放/停止参数设置--</translation>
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
        <source>--mode parameter setting--</source>
        <translation>--播放模式参数设置--</translation>
    </message>
    <message>
        <source>mode %1 value:</source>
        <translation>模式%1值：</translation>
    </message>
    <message>
        <source>mode %1 feedback value:</source>
        <translation>模式%1反馈值：</translation>
    </message>
    <message>
        <source>--music-source parameter setting--</source>
        <translation>--音源参数设置--</translation>
    </message>
    <message>
        <source>music formate %1 value:</source>
        <translation>音源%1值：</translation>
    </message>
    <message>
        <source>music formate %1 feedback value:</source>
        <translation>音源%1反馈值：</translation>
    </message>
    <message>
        <source>--pre-next music parameter setting--</source>
        <translation>--上一曲/下一曲参数设置--</translation>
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
        <source>--volumn parameter setting--</source>
        <translation>--音量参数设置--</translation>
    </message>
    <message>
        <source>length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>order(turn up/off=1/0)</source>
        <translation>正向(调高/调低=1/0)</translation>
    </message>
    <message>
        <source>reverse(turn up/off=0/1)</source>
        <translation>反向(调高/调低=0/1)</translation>
    </message>
    <message>
        <source>default value:</source>
        <translation>默认值：</translation>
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
    <name>bgMusicSettingDialog_rs485</name>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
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
        <source>close</source>
        <translation>关</translation>
    </message>
    <message>
        <source>open</source>
        <translation>开</translation>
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
        <source>mode</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>play status</source>
        <translation>播放状态</translation>
    </message>
    <message>
        <source>audio source</source>
        <translation>音源</translation>
    </message>
    <message>
        <source>mode addr</source>
        <translation>播放模式地址</translation>
    </message>
    <message>
        <source>status addr</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <source>volume addr</source>
        <translation>音量地址</translation>
    </message>
    <message>
        <source>play addr</source>
        <translation>播放地址</translation>
    </message>
    <message>
        <source>audio source addr</source>
        <translation>音源地址</translation>
    </message>
    <message>
        <source>music change addr</source>
        <translation>切歌地址</translation>
    </message>
</context>
</TS>
