<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Wurung</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Balèni</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kethok</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Turun</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Tè&amp;mplèk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Busak</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Kabèh</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
