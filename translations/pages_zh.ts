<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ControlTree</name>
    <message>
        <source>%1 function</source>
        <translation>%1功能</translation>
    </message>
</context>
<context>
    <name>ControlDockWidget</name>
    <message>
        <source>Controls window</source>
        <translation>控件窗口</translation>
    </message>
</context>
<context>
    <name>ViewDockWidget</name>
    <message>
        <source>Propertise window</source>
        <translation>属性窗口</translation>
    </message>
</context>
<context>
    <name>PageEditWidget</name>
    <message>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>page </source>
        <translation>页面 </translation>
    </message>
</context>
<context>
    <name>PageDockWidget</name>
    <message>
        <source>Edit window</source>
        <translation>编辑窗口</translation>
    </message>
</context>
<context>
    <name>IconBtnSelDialog</name>
    <message>
        <source>Icon select dialog</source>
        <translation>图标选择</translation>
    </message>
    <message>
        <source>select</source>
        <translation>选择</translation>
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
        <source>first</source>
        <translation>第一</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第二</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第三</translation>
    </message>
    <message>
        <source>forth</source>
        <translation>第四</translation>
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
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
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
        <source>active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>disactive</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Image Empty</source>
        <translation>无图片</translation>
    </message>
    <message>
        <source>Image is empty!</source>
        <translation>未选择图片！</translation>
    </message>
    <message>
        <source>Picture not taken</source>
        <translation>图片未采用</translation>
    </message>
    <message>
        <source>A switch picture needs its off-state picture %1 beside %2: %2 shows the switch on, %1 shows it off.</source>
        <translation>开关图片 %2 旁边需要它的关状态图片 %1：%2 显示开关为开，%1 显示为关。</translation>
    </message>
    <message>
        <source>A dimmer picture needs its off-state picture %1 beside %2: %2 shows the light on, %1 shows it off.</source>
        <translation>调光图片 %2 旁边需要它的关状态图片 %1：%2 显示灯为开，%1 显示为关。</translation>
    </message>
    <message>
        <source>A scene picture needs its inactive-state picture %1 beside %2: %2 shows the scene active, %1 inactive.</source>
        <translation>场景图片 %2 旁边需要它的未激活状态图片 %1：%2 显示场景激活，%1 显示未激活。</translation>
    </message>
    <message>
        <source>A one-key scene button picture needs its inactive-state picture %1 beside %2: %2 shows the button active, %1 inactive.</source>
        <translation>一键场景按钮图片 %2 旁边需要它的未激活状态图片 %1：%2 显示按钮激活，%1 显示未激活。</translation>
    </message>
    <message>
        <source>A curtain picture needs the pictures of its buttons beside %1: %2 for open, %3 for close and %4 for stop.</source>
        <translation>窗帘图片 %1 旁边需要它的按钮图片：%2 用于打开，%3 用于关闭，%4 用于停止。</translation>
    </message>
    <message>
        <source>Not in the folder %1: %2</source>
        <translation>文件夹 %1 中没有：%2</translation>
    </message>
</context>
</TS>
