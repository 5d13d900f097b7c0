<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>Form1</name>
    <message>
        <source>Javanese day: not yet reckoned</source>
        <extracomment>Heard by a screen reader before the first RUN</extracomment>
        <translation>Hari: belum dihitung</translation>
    </message>
    <message>
        <source>Weekday of the date entered</source>
        <translation>Hari dari tanggal yang dimasukkan</translation>
    </message>
    <message>
        <source>Market day (pasaran): not yet reckoned</source>
        <extracomment>Heard by a screen reader before the first RUN</extracomment>
        <translation>Pasaran: belum dihitung</translation>
    </message>
    <message>
        <source>Day of the five-day market week of the date entered</source>
        <translation>Hari pasaran Jawa dari tanggal yang dimasukkan</translation>
    </message>
    <message>
        <source>Time: not yet shown</source>
        <extracomment>Heard by a screen reader before the clock first ticks</extracomment>
        <translation>Jam: belum ditampilkan</translation>
    </message>
    <message>
        <source>Neton: not yet reckoned</source>
        <extracomment>Heard by a screen reader before the first RUN</extracomment>
        <translation>Neton: belum dihitung</translation>
    </message>
    <message>
        <source>Sum of the weights of the day and the market day</source>
        <translation>Jumlah neptu hari dan pasaran</translation>
    </message>
    <message>
        <source>day</source>
        <translation>hari</translation>
    </message>
    <message>
        <source>month</source>
        <translation>bulan</translation>
    </message>
    <message>
        <source>year</source>
        <translation>tahun</translation>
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
        <translation>Kolom %1 &quot;%2&quot; bukan angka.</translation>
    </message>
    <message>
        <source>The %1 field &quot;%2&quot; is too large.</source>
        <translation>Kolom %1 &quot;%2&quot; terlalu besar.</translation>
    </message>
    <message>
        <source>The date falls outside the years 100 to 9999.</source>
        <translation>Tanggal berada di luar rentang tahun 100 sampai 9999.</translation>
    </message>
    <message>
        <source>Today&apos;s date: %1</source>
        <translation>Tanggal hari ini: %1</translation>
    </message>
    <message>
        <source>Today&apos;s weekday: %1</source>
        <translation>Hari ini: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Jam: %1</translation>
    </message>
    <message>
        <source>Javanese day: %1</source>
        <translation>Hari: %1</translation>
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
        <translation>Tanggal tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Type the date as dd/mm/yy, with two digits for the day and the month, for example 17/08/45.</source>
        <translation>Ketikkan tanggal dengan format dd/mm/yy, dua angka untuk hari dan bulan, misalnya 17/08/45.</translation>
    </message>
</context>
</TS>
