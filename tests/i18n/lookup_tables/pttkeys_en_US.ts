<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>pttkeys</name>
    <message>
        <source>in every table</source>
        <translation>English</translation>
    </message>
    <message>
        <source>in English and Chinese</source>
        <translation>English only</translation>
    </message>
</context>
</TS>
