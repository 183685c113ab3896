<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ColorLabel</name>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>GeneralConfig</name>
    <message>
        <source>General configure</source>
        <translation>通用设置</translation>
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
        <source>Password format error</source>
        <translation>密码格式错误</translation>
    </message>
    <message>
        <source>Password format must be consisted of four number!</source>
        <translation>密码必须为4位数字！</translation>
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
        <source>Group address setting error</source>
        <translation>组地址设置错误</translation>
    </message>
    <message>
        <source>Group address can not be set (0/0/0).</source>
        <translation>组地址不能为(0/0/0)。</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWid_knx</name>
    <message>
        <source>Common setting</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Intelli. Scene</source>
        <translation>一键场景</translation>
    </message>
    <message>
        <source>Scene time</source>
        <translation>场景时间</translation>
    </message>
    <message>
        <source>Time switch</source>
        <translation>时间定时器</translation>
    </message>
</context>
<context>
    <name>GeneralSettingWid_rs485</name>
    <message>
        <source>Common setting</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Quick navigation</source>
        <translation>快速导航</translation>
    </message>
</context>
<context>
    <name>GeneralWidget</name>
    <message>
        <source>language setting</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>save scene tr.</source>
        <translation>“保存场景”提示文字</translation>
    </message>
    <message>
        <source>update now tr.</source>
        <translation>“立即更新”提示文字</translation>
    </message>
    <message>
        <source>current value tr.</source>
        <translation>“当前亮度值”提示文字</translation>
    </message>
    <message>
        <source>Fan Speed Value tr.</source>
        <translation>“风速值”提示文字</translation>
    </message>
    <message>
        <source>Setpoint Temperature tr.</source>
        <translation>“设定温度”提示文字</translation>
    </message>
    <message>
        <source>Time Setup tr.</source>
        <translation>“时间设置”提示文字</translation>
    </message>
    <message>
        <source>Time Switch tr.</source>
        <translation>“时间定时器”提示文字</translation>
    </message>
    <message>
        <source>common setting</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>text color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>brightness(%)</source>
        <translation>亮度(%)</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>long press time(*0.1s)</source>
        <translation>长按时间(*0.1秒)</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>customize setting</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <source>interval period(*0.1s)</source>
        <translation>间隔时间(*0.1秒)</translation>
    </message>
    <message>
        <source>time switch</source>
        <translation>时间定时器</translation>
    </message>
    <message>
        <source>function</source>
        <translation>功能</translation>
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
        <source>screensaver setting</source>
        <translation>屏保设置</translation>
    </message>
    <message>
        <source>screensaver time(s)</source>
        <translation>屏保时间(秒)</translation>
    </message>
    <message>
        <source>screensave mode</source>
        <translation>屏保模式</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑屏</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>picture browser</source>
        <translation>图片浏览</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please copy the (%1*%2,.png) images to directory &quot;screensaver_dir&quot;</source>
        <translation>请将(%1*%2,.png)图片复制到目录&quot;screensaver_dir&quot;</translation>
    </message>
    <message>
        <source>Password and screen-lock setting</source>
        <translation>密码和锁屏设置</translation>
    </message>
    <message>
        <source>Password function:</source>
        <translation>密码功能：</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Password type:</source>
        <translation>密码类型：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Exist</source>
        <translation>有</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Screen-lock function:</source>
        <translation>锁屏功能：</translation>
    </message>
    <message>
        <source>Screen-lock:</source>
        <translation>锁屏时间：</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Logic function</source>
        <translation>逻辑功能</translation>
    </message>
    <message>
        <source>Logic function:</source>
        <translation>逻辑功能：</translation>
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
        <source>logic function setting:</source>
        <translation>逻辑功能设置：</translation>
    </message>
    <message>
        <source>logic function setting</source>
        <translation>逻辑功能设置</translation>
    </message>
    <message>
        <source>system setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>temperature sensor type:</source>
        <translation>温度传感器类型：</translation>
    </message>
    <message>
        <source>internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>external</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>correction:</source>
        <translation>校正：</translation>
    </message>
    <message>
        <source>temperature group addr:</source>
        <translation>温度组地址：</translation>
    </message>
    <message>
        <source>is send to bus:</source>
        <translation>是否发送到总线：</translation>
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
        <source>period:</source>
        <translation>周期：</translation>
    </message>
    <message>
        <source>system time: length</source>
        <translation>系统时间：长度</translation>
    </message>
    <message>
        <source>group address</source>
        <translation>组地址</translation>
    </message>
    <message>
        <source>system date: length</source>
        <translation>系统日期：长度</translation>
    </message>
</context>
<context>
    <name>OneKeyWidget</name>
    <message>
        <source>Time diagram</source>
        <translation>时间示图</translation>
    </message>
    <message>
        <source>Time table</source>
        <translation>时间表</translation>
    </message>
</context>
<context>
    <name>OnekeyButtonWidget</name>
    <message>
        <source>intelligent scene setting</source>
        <translation>一键场景设置</translation>
    </message>
    <message>
        <source>other parameter setting</source>
        <translation>其它参数设置</translation>
    </message>
    <message>
        <source>intelligent scene</source>
        <translation>一键场景</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X坐标</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y坐标</translation>
    </message>
    <message>
        <source>data length</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>group address</source>
        <translation>组地址</translation>
    </message>
</context>
<context>
    <name>generalSetPageRS485</name>
    <message>
        <source>common setting</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>text color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>校验方式</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景</translation>
    </message>
</context>
</TS>
