<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LogicFuncSettingDialog</name>
    <message>
        <source>logic 1</source>
        <translation>逻辑 1</translation>
    </message>
    <message>
        <source>add new logic operation</source>
        <translation>添加新的逻辑运算</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>delete current logic operation.</source>
        <translation>删除当前逻辑运算。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Input setting</source>
        <translation>输入设置</translation>
    </message>
    <message>
        <source>Input A:</source>
        <translation>输入A：</translation>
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
        <source>Input B:</source>
        <translation>输入B：</translation>
    </message>
    <message>
        <source>initial A:</source>
        <translation>A初始值：</translation>
    </message>
    <message>
        <source>false</source>
        <translation>假</translation>
    </message>
    <message>
        <source>true</source>
        <translation>真</translation>
    </message>
    <message>
        <source>initial B:</source>
        <translation>B初始值：</translation>
    </message>
    <message>
        <source>input 1:</source>
        <translation>输入1：</translation>
    </message>
    <message>
        <source>do not use</source>
        <translation>不使用</translation>
    </message>
    <message>
        <source>input A</source>
        <translation>输入A</translation>
    </message>
    <message>
        <source>input A inverted</source>
        <translation>输入A取反</translation>
    </message>
    <message>
        <source>input B</source>
        <translation>输入B</translation>
    </message>
    <message>
        <source>input B inverted</source>
        <translation>输入B取反</translation>
    </message>
    <message>
        <source>input 2:</source>
        <translation>输入2：</translation>
    </message>
    <message>
        <source>logic function type between
input 1 and input 2.</source>
        <translation>输入1与输入2之间的
逻辑运算类型：</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>与</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>或</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>异或</translation>
    </message>
    <message>
        <source>Output setting</source>
        <translation>输出设置</translation>
    </message>
    <message>
        <source>If logic result is false</source>
        <translation>逻辑结果为假时</translation>
    </message>
    <message>
        <source>do not send</source>
        <translation>不发送</translation>
    </message>
    <message>
        <source>send once</source>
        <translation>发送一次</translation>
    </message>
    <message>
        <source>If logic result if true</source>
        <translation>逻辑结果为真时</translation>
    </message>
    <message>
        <source>send output object</source>
        <translation>发送输出对象</translation>
    </message>
    <message>
        <source>with a change of an input object</source>
        <translation>输入对象改变时</translation>
    </message>
    <message>
        <source>with a change of output object</source>
        <translation>输出对象改变时</translation>
    </message>
    <message>
        <source>always</source>
        <translation>总是</translation>
    </message>
    <message>
        <source>delay for output</source>
        <translation>输出延时</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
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
        <source>Logic function setting dialog</source>
        <translation>逻辑功能设置</translation>
    </message>
    <message>
        <source>Logic %1</source>
        <translation>逻辑 %1</translation>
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
        <source>Input group address can not the same width output group address!</source>
        <translation>输入组地址不能与输出组地址相同！</translation>
    </message>
</context>
<context>
    <name>MyItem</name>
    <message>
        <source>split time</source>
        <translation>分割时间段</translation>
    </message>
    <message>
        <source>combine with left</source>
        <translation>与左侧合并</translation>
    </message>
    <message>
        <source>combine with right</source>
        <translation>与右侧合并</translation>
    </message>
    <message>
        <source>set failure</source>
        <translation>设置失败</translation>
    </message>
    <message>
        <source>Can not set the scene less than 1 minute!</source>
        <translation>场景时间段不能短于1分钟！</translation>
    </message>
</context>
<context>
    <name>OneKeyTableWidget</name>
    <message>
        <source>start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>scene number</source>
        <translation>场景号</translation>
    </message>
    <message>
        <source>scene name</source>
        <translation>场景名称</translation>
    </message>
</context>
<context>
    <name>SetTimeDialog</name>
    <message>
        <source>time setting</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>scene num</source>
        <translation>场景号</translation>
    </message>
    <message>
        <source>scene name</source>
        <translation>场景名称</translation>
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
    <name>TimeSwitchWidget</name>
    <message>
        <source>Time switch</source>
        <translation>时间定时器</translation>
    </message>
    <message>
        <source>Mode select</source>
        <translation>模式选择</translation>
    </message>
    <message>
        <source>Week mode</source>
        <translation>周模式</translation>
    </message>
    <message>
        <source>Day mode</source>
        <translation>日模式</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>telegram preview</source>
        <translation>报文预览</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>报文</translation>
    </message>
    <message>
        <source>alter</source>
        <translation>编辑</translation>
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
    <name>TimeswitchAlterWidget</name>
    <message>
        <source>Edit telegram</source>
        <translation>报文编辑</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>EVERY DAY</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>addr.</source>
        <translation>地址</translation>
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
        <source>interval time</source>
        <translation>间隔时间</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>update</source>
        <translation>更新</translation>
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
        <source>No group address</source>
        <translation>没有组地址</translation>
    </message>
    <message>
        <source>The item &quot;%1&quot; has no group address. Type one and press &quot;update&quot;, or delete the item.</source>
        <translation>条目“%1”没有组地址。请输入组地址并点击“更新”，或删除该条目。</translation>
    </message>
</context>
<context>
    <name>TimeswitchSetWidget</name>
    <message>
        <source>time switch type</source>
        <translation>时间定时器类型</translation>
    </message>
    <message>
        <source>time switch initial state</source>
        <translation>时间定时器初始状态</translation>
    </message>
    <message>
        <source>time switch setting</source>
        <translation>时间定时器设置</translation>
    </message>
    <message>
        <source>overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>周六</translation>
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
</TS>
