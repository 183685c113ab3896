<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Warnning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This page had another item.
Please create another page!</source>
        <translation>本页面已有其他控件。
请新建一个页面！</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>switch function</source>
        <translation>开关功能</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>dimming function</source>
        <translation>调光功能</translation>
    </message>
    <message>
        <source>dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <source>curtain function</source>
        <translation>窗帘功能</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <source>scene function</source>
        <translation>场景功能</translation>
    </message>
    <message>
        <source>scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>customize function</source>
        <translation>自定义功能</translation>
    </message>
    <message>
        <source>customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>HVAC function</source>
        <translation>温控器功能</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>温控器</translation>
    </message>
    <message>
        <source>aircondiction function</source>
        <translation>空调功能</translation>
    </message>
    <message>
        <source>aircondiction</source>
        <translation>空调</translation>
    </message>
    <message>
        <source>airMeter function</source>
        <translation>空气质量功能</translation>
    </message>
    <message>
        <source>airMeter</source>
        <translation>空气质量</translation>
    </message>
    <message>
        <source>RGB function</source>
        <translation>RGB功能</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>bgMusic</source>
        <translation>背景音乐</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <source>Warnning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>There are too many Control-Items!</source>
        <translation>控件数量超出该布局的位置数！</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>The pictures of the copied control could not be copied (%1). A paste uses the original files: paste before this project is saved or closed.</source>
        <translation>无法复制所复制控件的图片（%1）。粘贴将使用原始文件：请在保存或关闭此工程之前粘贴。</translation>
    </message>
</context>
</TS>
