<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>pttkeys</name>
    <message>
        <source>in every table</source>
        <translation>عربي</translation>
    </message>
    <message>
        <source>in Arabic and Chinese</source>
        <translation>عربي فقط</translation>
    </message>
</context>
</TS>
