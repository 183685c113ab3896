<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CurtainBackUI</name>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>CurtainClose</name>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CurtainOpen</name>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>CurtainStop</name>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>CurtainUI</name>
    <message>
        <source>Curtain</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>type:curtain</source>
        <translation>类型：窗帘</translation>
    </message>
    <message>
        <source>travel addr.:</source>
        <translation>运行地址：</translation>
    </message>
    <message>
        <source>stop addr.:</source>
        <translation>停止地址：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
</context>
<context>
    <name>CustomUI</name>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>type:customize</source>
        <translation>类型：自定义</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>telegram 1 addr.:</source>
        <translation>报文 1 地址：</translation>
    </message>
    <message>
        <source>telegram %1 addr.:</source>
        <translation>报文 %1 地址：</translation>
    </message>
</context>
<context>
    <name>DimmingUI</name>
    <message>
        <source>Dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <source>Active dimming up</source>
        <translation>调亮</translation>
    </message>
    <message>
        <source>Active dimming down</source>
        <translation>调暗</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>绝对调光</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>type:dimming</source>
        <translation>类型：调光</translation>
    </message>
    <message>
        <source>switch addr.:</source>
        <translation>开关地址：</translation>
    </message>
    <message>
        <source>dimming addr.:</source>
        <translation>调光地址：</translation>
    </message>
    <message>
        <source>status addr.:</source>
        <translation>状态地址：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
</context>
<context>
    <name>MissingPictures</name>
    <message>
        <source>off-state picture</source>
        <translation>关状态图片</translation>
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
        <source>inactive-state picture</source>
        <translation>未激活状态图片</translation>
    </message>
    <message>
        <source>customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>open button</source>
        <translation>打开按钮</translation>
    </message>
    <message>
        <source>close button</source>
        <translation>关闭按钮</translation>
    </message>
    <message>
        <source>stop button</source>
        <translation>停止按钮</translation>
    </message>
    <message>
        <source>back button</source>
        <translation>返回按钮</translation>
    </message>
    <message>
        <source>Page %1, %2 &quot;%3&quot;: %4</source>
        <translation>第%1页，%2“%3”：%4</translation>
    </message>
    <message>
        <source>Page %1, %2 &quot;%3&quot;, %4: %5</source>
        <translation>第%1页，%2“%3”，%4：%5</translation>
    </message>
    <message>
        <source>Page %1 (%2), %3 &quot;%4&quot;: %5</source>
        <translation>第%1页（%2），%3“%4”：%5</translation>
    </message>
    <message>
        <source>Page %1 (%2), %3 &quot;%4&quot;, %5: %6</source>
        <translation>第%1页（%2），%3“%4”，%5：%6</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>……另有 %1 项。</translation>
    </message>
    <message>
        <source>These pictures of the project are missing or cannot be read. A control, background or icon whose picture is missing shows its default picture in a dashed red frame; the project keeps the picture&apos;s name until you choose another picture in its settings. Put the files back, or choose other pictures:</source>
        <translation>工程中以下图片缺失或无法读取。图片缺失的控件、背景或图标以其默认图片显示，并带红色虚线框；在其设置中选择其他图片之前，工程保留原图片的名称。请把文件放回原处，或选择其他图片：</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <source>page background</source>
        <translation>页面背景</translation>
    </message>
    <message>
        <source>one-key scene background</source>
        <translation>一键场景背景</translation>
    </message>
    <message>
        <source>one-key scene icon</source>
        <translation>一键场景图标</translation>
    </message>
    <message>
        <source>catalogue page background</source>
        <translation>快速导航背景</translation>
    </message>
    <message>
        <source>catalogue page, icon of page %1</source>
        <translation>快速导航，第%1页的图标</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1，%2：%3</translation>
    </message>
</context>
<context>
    <name>SceneUI</name>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>type:scene</source>
        <translation>类型：场景</translation>
    </message>
    <message>
        <source>group addr.:</source>
        <translation>组地址：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
</context>
<context>
    <name>SecondUI</name>
    <message>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>SwitchUI</name>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>type:switch</source>
        <translation>类型：开关</translation>
    </message>
    <message>
        <source>switch addr.:</source>
        <translation>开关地址：</translation>
    </message>
    <message>
        <source>status addr.:</source>
        <translation>状态地址：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
</context>
</TS>
