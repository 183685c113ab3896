<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QMainWindow</name>
    <message>
        <source>Configration Software</source>
        <translation>配置软件</translation>
    </message>
</context>
</TS>
