// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// The reckoning in the page: the calendar library behind the C functions of
// web/reckoning.cpp, as the page's events call it, from reckoning.wasm or,
// where a browser runs no WebAssembly, from the same module compiled to
// JavaScript (reckoning.wasm.js, which sets reckoningInJavaScript). The page
// and the tests under Node load it alike. A classic script, as the page's
// others: it gives compileReckoning and reckoningOf.
//
//     const reckoning = reckoningOf(await compileReckoning(fetch('reckoning.wasm')));
//     reckoning.read('17/08/45', '.')
//         // { dateText: '17/08/45',
//         //   answer: { weekday: "Jum'at", weekdayWeight: 6, marketDay: 'Legi', marketDayWeight: 5, neton: 11 } }
//     reckoning.read('1/2/2003', '.')
//         // { dateText: '1/2/2003', failure: { kind: 'NotANumber', field: 'Day', fieldText: '1/' } }
//     reckoning.read('  ', '.')     // { dateText: '', nothingTyped: true }
//     reckoning.today(2027, 1, 3, '/')
//         // { entry: '03/01/27', shortDate: '03/01/27', weekday: 'Sunday' }

// The module's exports from SOURCE: its bytes, or a Response (or the promise
// of one) that brings them, compiled as they arrive where the host sends
// them as WebAssembly; a browser refuses to compile them so from another type.
async function compileReckoning(source) {
    let bytes = source;
    if (!(source instanceof ArrayBuffer || ArrayBuffer.isView(source))) {
        const response = await source;
        const type = response.headers.get('Content-Type')?.split(';')[0].trim().toLowerCase();
        if (type === 'application/wasm' && WebAssembly.instantiateStreaming)
            return (await WebAssembly.instantiateStreaming(response)).instance.exports;
        bytes = await response.arrayBuffer();
    }
    return (await WebAssembly.instantiate(bytes)).instance.exports;
}

// The reckoning over MODULE, the module's exports, from WebAssembly or from
// JavaScript.
function reckoningOf(module) {
    // The module's enumerations, in the order of their values.
    const Outcome = ['Date', 'NothingTyped', 'Failure'];
    const FailureKinds = ['Empty', 'NotANumber', 'TooLong', 'OutOfRange'];
    const EntryFields = ['Day', 'Month', 'Year', 'WholeDate'];
    const Text = { DateText: 0, Weekday: 1, MarketDay: 2, FieldText: 3, TodayEntry: 4, TodayShort: 5, TodayWeekday: 6 };

    module._initialize();
    const codePoints = which => new Uint32Array(module.memory.buffer, module.TextStart(which), module.TextLength(which));
    const text = which => {
        let written = '';
        for (const codePoint of codePoints(which))
            written += String.fromCodePoint(codePoint);
        return written;
    };
    const codePointOf = character => character.codePointAt(0);

    return {
        // ENTRY as typed; DECIMAL_SEPARATOR the locale's, one character.
        read(entry, decimalSeparator) {
            const typed = Array.from(entry, codePointOf);
            new Uint32Array(module.memory.buffer, module.EntryBuffer(typed.length), typed.length).set(typed);
            const outcome = Outcome[module.ReadEntry(codePointOf(decimalSeparator))];
            const dateText = text(Text.DateText);
            if (outcome === 'NothingTyped')
                return { dateText, nothingTyped: true };
            if (outcome === 'Failure') {
                return {
                    dateText,
                    failure: {
                        kind: FailureKinds[module.FailureKind()],
                        field: EntryFields[module.FailureField()],
                        fieldText: text(Text.FieldText),
                    },
                };
            }
            return {
                dateText,
                answer: {
                    weekday: text(Text.Weekday),
                    weekdayWeight: module.WeekdayWeight(),
                    marketDay: text(Text.MarketDay),
                    marketDayWeight: module.MarketDayWeight(),
                    neton: module.Neton(),
                },
            };
        },
        // The day YEAR-MONTH-DAY (month and day from 1) as the window shows today.
        today(year, month, day, dateSeparator) {
            module.Today(year, month, day, codePointOf(dateSeparator));
            return { entry: text(Text.TodayEntry), shortDate: text(Text.TodayShort), weekday: text(Text.TodayWeekday) };
        },
    };
}
