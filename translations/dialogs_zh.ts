<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CurtainPartSetWid</name>
    <message>
        <source>button setting</source>
        <translation>按键设置</translation>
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
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>图标</translation>
    </message>
</context>
<context>
    <name>CurtainSetWid</name>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>优先级</translation>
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
        <source>travel group addr.</source>
        <translation>运行组地址</translation>
    </message>
    <message>
        <source>stop(adjust) group addr.</source>
        <translation>停止(调节)组地址</translation>
    </message>
    <message>
        <source>long press function</source>
        <translation>长按功能</translation>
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
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>show message</source>
        <translation>显示报文</translation>
    </message>
    <message>
        <source>button type</source>
        <translation>按键类型</translation>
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
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Data(%)</source>
        <translation>数据(%)</translation>
    </message>
</context>
<context>
    <name>CustomSettingDialog_Knx</name>
    <message>
        <source>parameter setting</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>优先级</translation>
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
        <source>number of telegram</source>
        <translation>报文数量</translation>
    </message>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>length </source>
        <translation>长度 </translation>
    </message>
    <message>
        <source>group addr. </source>
        <translation>组地址 </translation>
    </message>
    <message>
        <source>value </source>
        <translation>值 </translation>
    </message>
</context>
<context>
    <name>CustomSettingDialog_RS485</name>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>show message</source>
        <translation>显示报文</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能码</translation>
    </message>
    <message>
        <source>Function format error</source>
        <translation>功能码格式错误</translation>
    </message>
    <message>
        <source>Function format must be [00~FF]/[00~FF].</source>
        <translation>功能码格式必须为[00~FF]/[00~FF]。</translation>
    </message>
</context>
<context>
    <name>DimmingSetWid_Knx</name>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>优先级</translation>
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
        <source>switch length</source>
        <translation>开关数据长度</translation>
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
        <source>switch addr.</source>
        <translation>开关地址</translation>
    </message>
    <message>
        <source>dimming addr.</source>
        <translation>调光地址</translation>
    </message>
    <message>
        <source>status addr.</source>
        <translation>状态地址</translation>
    </message>
    <message>
        <source>interval time(*0.1s)</source>
        <translation>间隔时间(*0.1秒)</translation>
    </message>
</context>
<context>
    <name>DimmingSetWid_Rs485</name>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>show message</source>
        <translation>显示报文</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>绝对调光</translation>
    </message>
    <message>
        <source>Dimming actively</source>
        <translation>相对调光</translation>
    </message>
</context>
<context>
    <name>MySettingWidget</name>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>canel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>show messages</source>
        <translation>显示报文</translation>
    </message>
    <message>
        <source>button setting</source>
        <translation>按键设置</translation>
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
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Group address setting error</source>
        <translation>组地址设置错误</translation>
    </message>
    <message>
        <source>Group address can not be set (0/0/0).</source>
        <translation>组地址不能为(0/0/0)。</translation>
    </message>
    <message>
        <source>Group address format error</source>
        <translation>组地址格式错误</translation>
    </message>
    <message>
        <source>Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).</source>
        <translation>组地址格式必须为[0...15]/[0...7]/[0...255]，且不能为(0/0/0)。</translation>
    </message>
    <message>
        <source>Group address format must be [0...255]/[0...255].</source>
        <translation>组地址格式必须为[0...255]/[0...255]。</translation>
    </message>
</context>
<context>
    <name>SceneSetWid</name>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>优先级</translation>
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
        <source>group addr.</source>
        <translation>组地址</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>value 2</source>
        <translation>值 2</translation>
    </message>
    <message>
        <source>save scene</source>
        <translation>保存场景</translation>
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
        <source>addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>show message</source>
        <translation>显示报文</translation>
    </message>
</context>
<context>
    <name>SwitchSetWid_Knx</name>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>switch addr.</source>
        <translation>开关地址</translation>
    </message>
    <message>
        <source>status addr.</source>
        <translation>状态地址</translation>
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
</context>
<context>
    <name>SwitchSetWid_Rs485</name>
    <message>
        <source>telegram setting</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>Addr</source>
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
        <source>Show Message</source>
        <translation>显示报文</translation>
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
</TS>
