<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>pttkeys</name>
    <message>
        <source>in every table</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>in English and Chinese</source>
        <translation>仅中英</translation>
    </message>
    <message>
        <source>in Arabic and Chinese</source>
        <translation>中阿</translation>
    </message>
    <message>
        <source>in Chinese only</source>
        <translation>仅中文</translation>
    </message>
</context>
</TS>
