// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// The page's reckoning under Node, through web/reckoning.js, as WebAssembly
// (reckoning.wasm) and as JavaScript (reckoning.wasm.js), against the native
// calendar built from the same sources (tests/web/native/answers): every day
// from 100 to 9999, written as the page writes today and read back as RUN
// reads it, and a table of entries that are refused or read in odd ways.
// SITE names the built page, ANSWERS the native program
// (scripts/web/build-and-test-page).

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs/promises';
import path from 'node:path';
import readline from 'node:readline';
import vm from 'node:vm';

const site = path.resolve(process.env.SITE ?? 'build/web/site');
// The page's classic scripts, run as the browser runs them.
const runScript = async name => vm.runInThisContext(await fs.readFile(path.join(site, name), 'utf8'), { filename: name });
await runScript('reckoning.js');
await runScript('reckoning.wasm.js');
const modules = {
    WebAssembly: await globalThis.compileReckoning(await fs.readFile(path.join(site, 'reckoning.wasm'))),
    JavaScript: globalThis.reckoningInJavaScript,
};
const answers = path.resolve(process.env.ANSWERS ?? 'build/web/native/answers');

const hex = text => Array.from(text, c => c.codePointAt(0).toString(16)).join(' ');

// A reading as tests/web/native/answers.cpp writes it.
function reading(reckoning, entry, decimalSeparator) {
    const read = reckoning.read(entry, decimalSeparator);
    if (read.nothingTyped)
        return `nothing\t${hex(read.dateText)}`;
    if (read.failure) {
        const { kind, field, fieldText } = read.failure;
        return `failure\t${hex(read.dateText)}\t${kind}\t${field}\t${hex(fieldText)}`;
    }
    const { weekday, weekdayWeight, marketDay, marketDayWeight, neton } = read.answer;
    return `date\t${hex(read.dateText)}\t${weekday}\t${weekdayWeight}\t${marketDay}\t${marketDayWeight}\t${neton}`;
}

function runNative(mode, input = '') {
    const native = spawn(answers, [mode], { stdio: ['pipe', 'pipe', 'inherit'] });
    native.stdin.end(input);
    return { lines: readline.createInterface({ input: native.stdout, crlfDelay: Infinity }), native };
}

// 1 January 100 to 31 December 9999: DayCount -657436 to 2958463.
const daysInRange = 2958463 + 657436 + 1;

// Entries a person might type, or paste: every way a field fails, fields
// out of place, fractions in both decimal separators, white space of every
// kind, characters that show as nothing, halves of a surrogate pair, and
// the longest entry the page's entry box takes.
const entries = [
    ['', '.'], ['   ', '.'], ['\u2028\t\u00A0', '.'],
    ['17/08/45', '.'], ['  26/06/02  ', '.'], ['17/08/1945', '.'], ['01/01/1900', '.'], ['31/12/1899', '.'],
    ['31/12/29', '.'], ['01/01/30', '.'], ['31/02/02', '.'], ['00/03/02', '.'], ['01/13/02', '.'], ['01/00/02', '.'],
    ['01/ 2/02', '.'], ['26-06-02', '.'], ['26.06.02', '.'], ['01/01/0045', '.'], ['1/2/2003', '.'], ['01/', '.'],
    ['01/01/', '.'], ['01/ab/02', '.'], ['01/\t\t/03', '.'], ['17 8 45', '.'], ['1.5.2003', '.'], ['17. 8. 1945', '.'],
    ['01/01/-5', '.'], ['01/13/9999', '.'], ['31/12/9999', '.'], ['01/01/0100', '.'], ['-1/01/0100', '.'],
    ['1,5/08/45', ','], ['1.5/08/45', ','], ['1,5/08/45', '.'], ['-1.5/03/02', '.'], ['+1/+1/+45', '.'],
    ['\u200F17/08/45', '.'], ['17/\u200B8/45', '.'], ['17/08/\u206045', '.'], ['01/\u00A02/02', '.'],
    ['01/02/\t\t9x', '.'], ['１７/０８/４５', '.'], ['17/08/45\n', '.'], ['\uD83D\uDE00/08/45', '.'], ['\uD83D7/08/45', '.'],
    ['17/08/45 and more', '.'], ['99/99/99', '.'], ['00/00/00', '.'], ['17/08/45'.repeat(4096), '.'],
];

for (const [kind, module] of Object.entries(modules)) {
    const reckoning = globalThis.reckoningOf(module);

    test(`${kind}: every day from 100 to 9999: today as the page writes it, and its entry read back, as the native calendar`, async () => {
        const { lines } = runNative('days');
        let days = 0;
        let first;
        for await (const line of lines) {
            const [date] = line.split('\t', 1);
            const [year, month, day] = date.split('-').map(Number);
            const today = reckoning.today(year, month, day, '/');
            const mine = `${date}\t${today.entry}\t${today.shortDate}\t${today.weekday}\t${reading(reckoning, today.entry, '.')}`;
            if (mine !== line)
                assert.equal(mine, line, `day ${days} from 1 January 100`);
            first ??= line;
            days++;
        }
        assert.equal(days, daysInRange);
        // A day whose answer is known from outside the code: 17 August 1945,
        // a Friday, Jum'at Legi, neton 11 (DayCount 16664).
        assert.equal(first.split('\t')[1], '01/01/0100');
        assert.equal(reading(reckoning, '17/08/45', '.'), `date\t${hex('17/08/45')}\tJum'at\t6\tLegi\t5\t11`);
    });

    test(`${kind}: entries refused or read in odd ways, as the native calendar reads them`, async () => {
        const input = entries.map(([entry, separator]) => `${hex(entry)}\t${hex(separator)}\n`).join('');
        const { lines } = runNative('entries', input);
        const native = [];
        for await (const line of lines)
            native.push(line);
        assert.equal(native.length, entries.length);
        entries.forEach(([entry, separator], row) =>
            assert.equal(reading(reckoning, entry, separator), native[row], `${JSON.stringify(entry)} with ${JSON.stringify(separator)}`));
    });
}
