<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv_ID">
<context>
    <name>Form1</name>
    <message>
        <source>Weekday of the date entered</source>
        <extracomment>Heard by a screen reader after the Javanese weekday that RUN found</extracomment>
        <translation>Dinané tanggal sing dilebokaké</translation>
    </message>
    <message>
        <source>Market day (pasaran): not yet reckoned</source>
        <extracomment>Heard by a screen reader before the first RUN</extracomment>
        <translation>Pasaran: durung diétung</translation>
    </message>
    <message>
        <source>Day of the five-day market week of the date entered</source>
        <extracomment>Heard by a screen reader after the market day that RUN found</extracomment>
        <translation>Pasarané tanggal sing dilebokaké</translation>
    </message>
    <message>
        <source>Time: not yet shown</source>
        <extracomment>Heard by a screen reader before the clock first ticks</extracomment>
        <translation>Jam: durung katon</translation>
    </message>
    <message>
        <source>Sum of the weights of the day and the market day</source>
        <extracomment>Heard by a screen reader after the neton that RUN found</extracomment>
        <translation>Gunggungé neptu dina lan pasaran</translation>
    </message>
    <message>
        <source>The date falls outside the years 100 to 9999.</source>
        <extracomment>Warning after RUN: the entry is a date, but one the program cannot reckon</extracomment>
        <translation>Tanggalé ora ana ing antarané taun 100 nganti 9999.</translation>
    </message>
    <message>
        <source>Today&apos;s date: %1</source>
        <extracomment>Heard by a screen reader on today&apos;s date, shown at the top right</extracomment>
        <translation>Tanggal dina iki: %1</translation>
    </message>
    <message>
        <source>Today&apos;s weekday: %1</source>
        <extracomment>Heard by a screen reader on today&apos;s weekday in English, shown under today&apos;s date</extracomment>
        <translation>Dina iki: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>Heard by a screen reader on the clock at the top left: the time of day</extracomment>
        <translation>Jam: %1</translation>
    </message>
    <message>
        <source>Market day (pasaran): %1</source>
        <extracomment>Heard by a screen reader on the market day that RUN found for the entered date; it has no caption</extracomment>
        <translation>Pasaran: %1</translation>
    </message>
    <message>
        <source>Cannot read the date</source>
        <extracomment>Title of the warning after RUN on an entry that is not a date</extracomment>
        <translation>Tanggal ora bisa diwaca</translation>
    </message>
    <message>
        <source>Type the date as dd/mm/yy, with two digits for the day and the month, for example 17/08/45.</source>
        <extracomment>Last paragraph of the warning after RUN, under the sentence that says what is wrong</extracomment>
        <translation>Tulisen tanggalé nganggo format dd/mm/yy, rong angka kanggo dina lan sasi, contoné 17/08/45.</translation>
    </message>
    <message>
        <source>not yet reckoned</source>
        <extracomment>Heard by a screen reader before the first RUN, after the caption of the result</extracomment>
        <translation>durung diétung</translation>
    </message>
    <message>
        <source>The day field &quot;%1&quot; is not a number.</source>
        <extracomment>Warning after RUN: the entry&apos;s day (its characters 1 and 2, quoted) is not a number</extracomment>
        <translation>Pérangan dina &quot;%1&quot; dudu angka.</translation>
    </message>
    <message>
        <source>The month field &quot;%1&quot; is not a number.</source>
        <extracomment>Warning after RUN: the entry&apos;s month (its characters 4 and 5, quoted) is not a number</extracomment>
        <translation>Pérangan sasi &quot;%1&quot; dudu angka.</translation>
    </message>
    <message>
        <source>The year field &quot;%1&quot; is not a number.</source>
        <extracomment>Warning after RUN: the entry&apos;s year (its characters 7 to 10, quoted) is not a number</extracomment>
        <translation>Pérangan taun &quot;%1&quot; dudu angka.</translation>
    </message>
    <message>
        <source>The day field is empty.</source>
        <extracomment>Warning after RUN when the entry has no day (its characters 1 and 2 are missing or spaces)</extracomment>
        <translation>Pérangan dina kosong.</translation>
    </message>
    <message>
        <source>The month field is empty.</source>
        <extracomment>Warning after RUN when the entry has no month (its characters 4 and 5 are missing or spaces)</extracomment>
        <translation>Pérangan sasi kosong.</translation>
    </message>
    <message>
        <source>The year field is empty.</source>
        <extracomment>Warning after RUN when the entry has no year (its characters 7 to 10 are missing or spaces)</extracomment>
        <translation>Pérangan taun kosong.</translation>
    </message>
    <message>
        <source>No date was typed.</source>
        <extracomment>Warning after RUN on an empty entry box</extracomment>
        <translation>Durung ana tanggal sing diketik.</translation>
    </message>
    <message>
        <source>%1, %2, neton %3</source>
        <extracomment>Said once by a screen reader after RUN: the entered date&apos;s Javanese weekday, its market day and its neton</extracomment>
        <translation>Tanggal kuwi dinané %1 %2, netoné %3.</translation>
    </message>
    <message>
        <source>The day field &quot;%1&quot; is longer than two characters.</source>
        <extracomment>Warning after RUN: a digit stands at the entry&apos;s character 3, where the separator after the day belongs, as in 1.5.2003. Quoted: the day and the digits that run on after it (&quot;1.5&quot;).</extracomment>
        <translation>Pérangan dina &quot;%1&quot; luwih saka rong karakter.</translation>
    </message>
    <message>
        <source>The month field &quot;%1&quot; is longer than two characters.</source>
        <extracomment>Warning after RUN: a digit stands at the entry&apos;s character 6, where the separator after the month belongs, as in 17/8/2003. Quoted: the month and the digits that run on after it (&quot;8/2003&quot;).</extracomment>
        <translation>Pérangan sasi &quot;%1&quot; luwih saka rong karakter.</translation>
    </message>
    <message>
        <source>The year field &quot;%1&quot; is longer than four characters.</source>
        <extracomment>Warning after RUN: a digit stands at the entry&apos;s character 11, right after the year&apos;s four characters, as in &quot;17. 8. 1945&quot;. Quoted: the year and the digits that run on after it (&quot; 1945&quot;).</extracomment>
        <translation>Pérangan taun &quot;%1&quot; luwih saka patang karakter.</translation>
    </message>
</context>
</TS>
