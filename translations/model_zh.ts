<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PanelParameter</name>
    <message>
        <source>Cannot open database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.</source>
        <translation>无法建立数据库连接。</translation>
    </message>
    <message>
        <source> Inch(%1*%2)</source>
        <translation> 英寸(%1*%2)</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Unable to establish a database connection: %1 is not a regular file.</source>
        <translation>无法建立数据库连接：%1 不是普通文件。</translation>
    </message>
</context>
<context>
    <name>UiPointSetClass</name>
    <message>
        <source>custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>ImageCache</name>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>无法读取图片 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 is not a picture.</source>
        <translation>文件 %1 不是图片。</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2 x %3 pixels. The program takes pictures of at most %4 pixels (e.g. %5 x %5).</source>
        <translation>图片 %1 太大：%2 x %3 像素。本程序可接受的图片最多 %4 像素（例如 %5 x %5）。</translation>
    </message>
    <message>
        <source>the file is damaged or incomplete</source>
        <translation>文件已损坏或不完整</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>nothing staged</source>
        <translation>没有待替换的文件</translation>
    </message>
</context>
<context>
    <name>SqlError</name>
    <message>
        <source>access to the database is denied</source>
        <translation>拒绝访问数据库</translation>
    </message>
    <message>
        <source>the database is in use</source>
        <translation>数据库正在被使用</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>the database cannot be written</source>
        <translation>数据库无法写入</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>磁盘无法读取或写入</translation>
    </message>
    <message>
        <source>the database is damaged</source>
        <translation>数据库已损坏</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the database cannot be opened</source>
        <translation>数据库无法打开</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>该文件不是数据库</translation>
    </message>
</context>
</TS>
