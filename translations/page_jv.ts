<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv">
<context>
    <name>Page</name>
    <message>
        <source>This program needs JavaScript. Turn JavaScript on in the browser&apos;s settings, then reload the page.</source>
        <extracomment>Shown instead of the window in a browser whose JavaScript is off</extracomment>
        <translation>Program iki butuh JavaScript. Urubna JavaScript ing setèlan pangluru, banjur mot manèh kaca iki.</translation>
    </message>
    <message>
        <source>This browser cannot reckon the date. Open the page in another browser.</source>
        <extracomment>Shown over the window in a browser that runs neither WebAssembly nor the JavaScript the reckoning is also compiled to</extracomment>
        <translation>Pangluru iki ora bisa ngétung tanggal. Bukaken kaca iki ing pangluru liya.</translation>
    </message>
    <message>
        <source>The reckoning could not be downloaded. Check the connection, then try again.</source>
        <extracomment>Shown over the window when the page&apos;s WebAssembly module failed to download</extracomment>
        <translation>Pétungan ora bisa diundhuh. Priksanen sambungané, banjur jajal manèh.</translation>
    </message>
    <message>
        <source>The reckoning is still being downloaded. Try again in a moment.</source>
        <extracomment>Shown after RUN while the page&apos;s WebAssembly module is still downloading</extracomment>
        <translation>Pétungan isih diundhuh. Entèni sadhéla, banjur jajal manèh.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>Button under a message that the reckoning could not be loaded</extracomment>
        <translation>Jajal manèh</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <extracomment>The page after EXIT, which cannot close the browser&apos;s tab</extracomment>
        <translation>Program wis rampung.</translation>
    </message>
    <message>
        <source>Start it again</source>
        <extracomment>Button on the page after EXIT</extracomment>
        <translation>Wiwiti manèh</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Javanese weekday, market day and neton of a Gregorian date</source>
        <extracomment>The program&apos;s summary in the software centres, and the page&apos;s description where a browser installs it</extracomment>
        <translation>Dina, pasaran lan neton Jawa saka sawijining tanggal Masehi</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The notes of this version in the software centres</extracomment>
        <translation>Vèrsi kapisan.</translation>
    </message>
</context>
</TS>
