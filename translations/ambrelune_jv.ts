<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv_ID">
<context>
    <name>Form1</name>
    <message>
        <source>Javanese day: not yet reckoned</source>
        <extracomment>Heard by a screen reader before the first RUN</extracomment>
        <translation>Dina: durung dietung</translation>
    </message>
    <message>
        <source>Weekday of the date entered</source>
        <translation>Dinane tanggal sing dilebokake</translation>
    </message>
    <message>
        <source>Market day (pasaran): not yet reckoned</source>
        <extracomment>Heard by a screen reader before the first RUN</extracomment>
        <translation>Pasaran: durung dietung</translation>
    </message>
    <message>
        <source>Day of the five-day market week of the date entered</source>
        <translation>Pasarane tanggal sing dilebokake</translation>
    </message>
    <message>
        <source>Time: not yet shown</source>
        <extracomment>Heard by a screen reader before the clock first ticks</extracomment>
        <translation>Jam: durung katon</translation>
    </message>
    <message>
        <source>Neton: not yet reckoned</source>
        <extracomment>Heard by a screen reader before the first RUN</extracomment>
        <translation>Neton: durung dietung</translation>
    </message>
    <message>
        <source>Sum of the weights of the day and the market day</source>
        <translation>Gunggunge neptu dina lan pasaran</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dina</translation>
    </message>
    <message>
        <source>month</source>
        <translation>sasi</translation>
    </message>
    <message>
        <source>year</source>
        <translation>taun</translation>
    </message>
    <message>
        <source>date</source>
        <translation>tanggal</translation>
    </message>
    <message>
        <source>The %1 field is empty.</source>
        <translation>Kolom %1 kosong.</translation>
    </message>
    <message>
        <source>The %1 field &quot;%2&quot; is not a number.</source>
        <translation>Kolom %1 &quot;%2&quot; dudu angka.</translation>
    </message>
    <message>
        <source>The %1 field &quot;%2&quot; is too large.</source>
        <translation>Kolom %1 &quot;%2&quot; kegedhen.</translation>
    </message>
    <message>
        <source>The date falls outside the years 100 to 9999.</source>
        <translation>Tanggale ora ana ing antarane taun 100 nganti 9999.</translation>
    </message>
    <message>
        <source>Today&apos;s date: %1</source>
        <translation>Tanggal dina iki: %1</translation>
    </message>
    <message>
        <source>Today&apos;s weekday: %1</source>
        <translation>Dina iki: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Jam: %1</translation>
    </message>
    <message>
        <source>Javanese day: %1</source>
        <translation>Dina: %1</translation>
    </message>
    <message>
        <source>Market day (pasaran): %1</source>
        <translation>Pasaran: %1</translation>
    </message>
    <message>
        <source>Neton: %1</source>
        <translation>Neton: %1</translation>
    </message>
    <message>
        <source>Cannot read the date</source>
        <translation>Tanggal ora bisa diwaca</translation>
    </message>
    <message>
        <source>Type the date as dd/mm/yy, with two digits for the day and the month, for example 17/08/45.</source>
        <translation>Tulisen tanggale nganggo format dd/mm/yy, rong angka kanggo dina lan sasi, contone 17/08/45.</translation>
    </message>
</context>
</TS>
