<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>Configration Software</source>
        <translation>配置软件</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New Project(&amp;N)</source>
        <translation>新建工程(&amp;N)</translation>
    </message>
    <message>
        <source>Open Project(&amp;O)</source>
        <translation>打开工程(&amp;O)</translation>
    </message>
    <message>
        <source>Recent Projects(&amp;R)</source>
        <translation>最近打开的工程(&amp;R)</translation>
    </message>
    <message>
        <source>Import Group Addr.(&amp;I)</source>
        <translation>导入组地址(&amp;I)</translation>
    </message>
    <message>
        <source>Export Group Addr.(&amp;E)</source>
        <translation>导出组地址(&amp;E)</translation>
    </message>
    <message>
        <source>Export messages(&amp;E)</source>
        <translation>导出报文(&amp;E)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save As(&amp;A)</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>Copy to Udisk(&amp;U)</source>
        <translation>复制到U盘(&amp;U)</translation>
    </message>
    <message>
        <source>Close Project(&amp;C)</source>
        <translation>关闭工程(&amp;C)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>General configure(&amp;G)</source>
        <translation>通用设置(&amp;G)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Control window(&amp;C)</source>
        <translation>控件窗口(&amp;C)</translation>
    </message>
    <message>
        <source>Addr window(&amp;A)</source>
        <translation>地址窗口(&amp;A)</translation>
    </message>
    <message>
        <source>Edit window(&amp;E)</source>
        <translation>编辑窗口(&amp;E)</translation>
    </message>
    <message>
        <source>Property window(&amp;P)</source>
        <translation>属性窗口(&amp;P)</translation>
    </message>
    <message>
        <source>  Control window(&amp;C)</source>
        <translation>  控件窗口(&amp;C)</translation>
    </message>
    <message>
        <source>  Addr window(&amp;A)</source>
        <translation>  地址窗口(&amp;A)</translation>
    </message>
    <message>
        <source>  Edit window(&amp;E)</source>
        <translation>  编辑窗口(&amp;E)</translation>
    </message>
    <message>
        <source>  Property window(&amp;P)</source>
        <translation>  属性窗口(&amp;P)</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>User Manual(&amp;U)</source>
        <translation>用户手册(&amp;U)</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>General Setting</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <source>   Layout:</source>
        <translation>   布局：</translation>
    </message>
    <message>
        <source>Addr. window</source>
        <translation>地址窗口</translation>
    </message>
    <message>
        <source>Group addr. window</source>
        <translation>组地址窗口</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <translation>基于 Qt %1</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>The user manual could not be opened. It is the file
%1</source>
        <translation>无法打开用户手册。手册文件为
%1</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>打开工程</translation>
    </message>
</context>
<context>
    <name>ProtolSetting</name>
    <message>
        <source>Knx protocol</source>
        <translation>KNX协议</translation>
    </message>
    <message>
        <source>RS485 protocol</source>
        <translation>RS485协议</translation>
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
        <source>Please choose the protocol of translation:</source>
        <translation>请选择通讯协议：</translation>
    </message>
</context>
<context>
    <name>GroupAddrDockWidget</name>
    <message>
        <source>Group addr. window</source>
        <translation>组地址窗口</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Catalogue error</source>
        <translation>目录错误</translation>
    </message>
    <message>
        <source>The catalogue %1 holds no panel models. No project can be created or opened.</source>
        <translation>目录 %1 中没有面板型号。无法新建或打开工程。</translation>
    </message>
</context>
</TS>
