<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EsfCodePageDialog</name>
    <message>
        <source>Code page of the address file</source>
        <translation>地址文件的代码页</translation>
    </message>
    <message>
        <source>The address file is not in UTF-8, the encoding the program writes: an editor saved it in the code page of the Windows it runs on, and the file does not say which. Check the names as read; if they look wrong, choose the code page of the PC that saved the file.</source>
        <translation>该地址文件不是本程序写出时所用的 UTF-8 编码：编辑器按其所在 Windows 的代码页保存了它，而文件本身并未注明是哪一种。请检查读出的名称；如显示不正确，请选择保存该文件的电脑所用的代码页。</translation>
    </message>
    <message>
        <source>Code page of the export</source>
        <translation>导出文件的代码页</translation>
    </message>
    <message>
        <source>ETS writes the export in the code page of the Windows it runs on, and the file does not say which. Check the names as read; if they look wrong, choose the code page of the PC that wrote the file.</source>
        <translation>ETS 按其所在 Windows 的代码页写出导出文件，文件中并未注明是哪一种。请检查读出的名称；如显示不正确，请选择写出该文件的电脑所用的代码页。</translation>
    </message>
    <message>
        <source>Chinese simplified (936)</source>
        <translation>简体中文 (936)</translation>
    </message>
    <message>
        <source>Chinese traditional (950)</source>
        <translation>繁体中文 (950)</translation>
    </message>
    <message>
        <source>Central European (1250)</source>
        <translation>中欧 (1250)</translation>
    </message>
    <message>
        <source>Cyrillic (1251)</source>
        <translation>西里尔文 (1251)</translation>
    </message>
    <message>
        <source>Western (1252)</source>
        <translation>西欧 (1252)</translation>
    </message>
    <message>
        <source>Greek (1253)</source>
        <translation>希腊文 (1253)</translation>
    </message>
    <message>
        <source>Turkish (1254)</source>
        <translation>土耳其文 (1254)</translation>
    </message>
    <message>
        <source>Code page:</source>
        <translation>代码页：</translation>
    </message>
    <message>
        <source>Names as read in this code page:</source>
        <translation>按此代码页读出的名称：</translation>
    </message>
    <message>
        <source>Group address</source>
        <translation>组地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>无法读取文件“%1”：
%2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read in this code page.</source>
        <translation>无法按此代码页读取文件“%1”。</translation>
    </message>
    <message>
        <source>The file reads as plausibly in %1. Check the names; if they look wrong, choose %1.</source>
        <translation>按 %1 读出的文件同样合理。请检查名称；如显示不正确，请选择 %1。</translation>
    </message>
    <message>
        <source>The file reads as plausibly in each of these: %1. Check the names; if they look wrong, choose the one of the PC that wrote the file.</source>
        <translation>按以下每种代码页读出的文件都同样合理：%1。请检查名称；如显示不正确，请选择写出该文件的电脑所用的代码页。</translation>
    </message>
    <message>
        <source>The names do not tell their code page: the one chosen is a guess.</source>
        <translation>这些名称无法判断其代码页：所选代码页只是猜测。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between code page names</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>GroupAddrListAddWidget</name>
    <message>
        <source>Add dialog</source>
        <translation>添加地址</translation>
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
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>group addr</source>
        <translation>组地址</translation>
    </message>
    <message>
        <source>addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Edit Addr.</source>
        <translation>编辑地址</translation>
    </message>
    <message>
        <source>Address Blank</source>
        <translation>地址为空</translation>
    </message>
    <message>
        <source>Group address is blank!</source>
        <translation>组地址为空！</translation>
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
    <message>
        <source>Address is blank!</source>
        <translation>地址为空！</translation>
    </message>
    <message>
        <source>Group address format must be [0...255]/[0...255].</source>
        <translation>组地址格式必须为[0...255]/[0...255]。</translation>
    </message>
</context>
<context>
    <name>GroupAddrListWidget</name>
    <message>
        <source>Export group addresses</source>
        <translation>导出组地址</translation>
    </message>
    <message>
        <source>addr Files (*.addr);; addr Files (*.addr)</source>
        <translation>地址文件 (*.addr);; 地址文件 (*.addr)</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;:
%2</source>
        <translation>无法写入文件“%1”：
%2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Eidt</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>ImportAddrLeader</name>
    <message>
        <source>Import Format</source>
        <translation>导入格式</translation>
    </message>
    <message>
        <source>Import from .esf</source>
        <translation>从 .esf 导入</translation>
    </message>
    <message>
        <source>Import the address from .esf(ETS software) file.</source>
        <translation>从 .esf（ETS 软件）文件导入地址。</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>Import from .addr</source>
        <translation>从 .addr 导入</translation>
    </message>
    <message>
        <source>Import the address from .addr file.</source>
        <translation>从 .addr 文件导入地址。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open file (.esf)</source>
        <translation>打开文件 (.esf)</translation>
    </message>
    <message>
        <source>esf Files (*.esf);; esf Files (*.esf)</source>
        <translation>esf 文件 (*.esf);; esf 文件 (*.esf)</translation>
    </message>
    <message>
        <source>Open file (.addr)</source>
        <translation>打开文件 (.addr)</translation>
    </message>
    <message>
        <source>esf Files (*.addr);; esf Files (*.addr)</source>
        <translation>地址文件 (*.addr);; 地址文件 (*.addr)</translation>
    </message>
    <message>
        <source>Addresses left out</source>
        <translation>已略过的组地址</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2; an address export is never larger than %3. Nothing was imported.</source>
        <translation>文件“%1”大小为 %2，地址导出文件不会大于 %3，未导入任何内容。</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 个</translation>
    </message>
    <message>
        <source>%1 of the %2 addresses in the file &quot;%3&quot; lie in main groups 16 to 31 and were left out; the panel takes main groups 0 to 15 only.
%4</source>
        <translation>文件“%3”的 %2 个组地址中有 %1 个位于主组 16 至 31，已略过；面板只支持主组 0 至 15。
%4</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Cannot read the file &quot;%1&quot;:
%2</source>
        <translation>无法读取文件“%1”：
%2</translation>
    </message>
    <message>
        <source>Line %1 of the file &quot;%2&quot; is not a valid address entry. Nothing was imported.</source>
        <translation>文件“%2”的第 %1 行不是有效的地址条目，未导入任何内容。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is a CSV export of group addresses, which the program does not read. Export the group addresses from ETS for OPC (an &quot;.esf&quot; file) and import that file. Nothing was imported.</source>
        <translation>文件“%1”是组地址的 CSV 导出文件，本程序不读取此格式。请在 ETS 中将组地址导出为 OPC 格式（“.esf”文件），再导入该文件。未导入任何内容。</translation>
    </message>
    <message>
        <source>No codec reads the code page &quot;%1&quot;. Nothing was imported.</source>
        <translation>没有能读取代码页“%1”的编解码器。未导入任何内容。</translation>
    </message>
</context>
</TS>
