// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// The page in Debian's Chromium and Firefox, served from 127.0.0.1: Form1 at
// load, RUN and its warnings in the browser's language, the browser's time
// zone and formats, the form on a phone, with the reader's text and colour
// settings, axe-core's audit, the reckoning without WebAssembly, from a host
// that does not know its type and from the disk, where it cannot be had,
// what a screen reader is given, and the page kept for use offline. SITE
// names the built folder (scripts/web/build-and-test-page).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { caption, launch, serve } from './browser.mjs';

const axe = createRequire(import.meta.url)('axe-core');

const site = path.resolve(process.env.SITE ?? 'build/web/site');
const title = caption();
const here = path.dirname(new URL(import.meta.url).pathname);
// What the program says in each language, which the desktop's tests hold
// the desktop to as well.
const said = JSON.parse(await fs.readFile(path.join(here, '../translations/expected.json'), 'utf8'));
// Each language the program speaks, as the browser's first: English as in
// the United States, with its 12-hour clock.
const languages = Object.keys(said).map(language =>
    ({ tag: language === 'en' ? 'en-US' : language, language, ended: said[language]['the page after EXIT'] }));

// Today in TIMEZONE: its fields as numbers, and its English weekday.
function todayIn(timezone) {
    const now = new Date();
    const parts = Object.fromEntries(new Intl.DateTimeFormat('en-GB', {
        timeZone: timezone, year: 'numeric', month: 'numeric', day: 'numeric', hour: 'numeric', minute: 'numeric', hourCycle: 'h23',
    }).formatToParts(now).map(part => [part.type, Number(part.value)]));
    return { ...parts, weekday: now.toLocaleDateString('en-US', { weekday: 'long', timeZone: timezone }) };
}

const twoDigits = n => String(n).padStart(2, '0');

// Hours and minutes of a clock's text, in 24 hours whether or not it says
// AM or PM.
function clockMinutes(text) {
    const [hours, minutes] = text.match(/\d+/g).map(Number);
    const pm = /PM/i.test(text);
    const am = /AM/i.test(text);
    return ((hours % 12) + (pm ? 12 : 0) + (am || pm ? 0 : hours - (hours % 12))) * 60 + minutes;
}

// Where SCREENSHOTS names a folder, the page is kept there as NAME.png, to
// be looked at.
async function screenshot(page, name) {
    if (process.env.SCREENSHOTS)
        await page.screenshot({ path: path.join(process.env.SCREENSHOTS, `${name}.png`) });
}

// Opens the page and waits until Form1's Load has run: the reckoning is
// there, and Text1 holds today's date.
async function openForm(page, url) {
    await page.goto(url);
    await page.waitForFunction(() => document.getElementById('Text1').value !== '', { timeout: 30000 });
}

// What a control shows, and what a screen reader is given of it where that
// differs (a label's hidden text).
const shown = (page, id) => page.$eval(`#${id}`, element => (element.querySelector('[aria-hidden="true"]') ?? element).textContent);
const heard = (page, id) => page.$eval(`#${id}`, element => (element.querySelector('.heard') ?? element).textContent);

async function waitForShown(page, id, text) {
    await page.waitForFunction((id, text) => {
        const element = document.getElementById(id);
        return (element.querySelector('[aria-hidden="true"]') ?? element).textContent === text;
    }, { timeout: 10000 }, id, text).catch(() => {});
    return shown(page, id);
}

const results = page => Promise.all(['Label4', 'Label5', 'Label10'].map(id => shown(page, id)));

async function typeEntry(page, entry) {
    await page.$eval('#Text1', (text1, entry) => {
        text1.value = entry;
        text1.focus();
    }, entry);
}

// 17/08/45 typed and RUN clicked: Jum'at, as a known day (17 August 1945,
// a Friday, Legi, neton 11) gives.
async function runAnswers(page) {
    await typeEntry(page, '17/08/45');
    await page.click('#Command1');
    assert.equal(await waitForShown(page, 'Label4', "Jum'at"), "Jum'at");
}

// Until Timer1 has ticked: Label6 no longer shows its caption "Label6".
async function waitForTick(page, timeout = 30000) {
    await page.waitForFunction(() => document.querySelector('#Label6 span').textContent !== 'Label6', { timeout });
}

let server;
before(async () => {
    server = await serve(site);
});
after(async () => {
    await server?.stop();
});

for (const browserName of ['chromium', 'firefox']) {
    describe(browserName, () => {
        test('Form1 at load: today selected in Text1, the placeholders, the tab order; RUN answers; Return and Escape press nothing', async () => {
            const browser = await launch(browserName);
            try {
                const page = await browser.newPage();
                const elsewhere = [];
                const failed = [];
                const errors = [];
                page.on('request', request => {
                    if (!request.url().startsWith(server.origin) && !request.url().startsWith('data:'))
                        elsewhere.push(request.url());
                });
                page.on('requestfailed', request => failed.push(request.url()));
                page.on('response', response => {
                    if (response.status() >= 400)
                        failed.push(`${response.status()} ${response.url()}`);
                });
                // What the Content-Security-Policy refuses, and errors
                // nothing caught, the browser reports on the console.
                page.on('console', message => {
                    if (message.type() === 'error' || message.type() === 'warn')
                        errors.push(message.text());
                });
                page.on('pageerror', error => errors.push(error.message));
                await openForm(page, `${server.origin}/`);

                assert.equal(await page.title(), title);
                assert.equal(await page.$eval('link[rel="manifest"]', link => link.href), `${server.origin}/manifest.webmanifest`);
                const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', meta => meta.content);
                assert.doesNotMatch(policy, /unsafe-inline/);

                const today = todayIn('UTC');
                const entry = `${twoDigits(today.day)}/${twoDigits(today.month)}/${twoDigits(today.year % 100)}`;
                const text1 = await page.$eval('#Text1', text1 => ({
                    value: text1.value, focused: document.activeElement === text1,
                    selected: text1.value.slice(text1.selectionStart, text1.selectionEnd),
                }));
                assert.deepEqual(text1, { value: entry, focused: true, selected: entry });
                assert.equal(await shown(page, 'Label7'), entry);
                assert.equal(await shown(page, 'Label8'), today.weekday);
                assert.deepEqual(await results(page), ['Label4', 'Label5', '']);
                assert.equal(await heard(page, 'Label5'), 'Market day (pasaran): not yet reckoned');

                // Typing replaces today's date; Return and Escape in Text1
                // press nothing and leave the page where it is.
                await page.keyboard.type('17/08/45');
                await page.keyboard.press('Enter');
                await page.keyboard.press('Escape');
                await new Promise(resolve => setTimeout(resolve, 300));
                assert.deepEqual(await results(page), ['Label4', 'Label5', '']);
                assert.equal(page.url(), `${server.origin}/`);

                const focusedAfterTab = [];
                for (let i = 0; i < 2; i++) {
                    await page.keyboard.press('Tab');
                    focusedAfterTab.push(await page.evaluate(() => document.activeElement.id));
                }
                assert.deepEqual(focusedAfterTab, ['Command1', 'Command2']);
                await page.keyboard.down('Shift');
                await page.keyboard.press('Tab');
                await page.keyboard.up('Shift');
                await page.keyboard.press('Enter');
                assert.equal(await waitForShown(page, 'Label4', "Jum'at"), "Jum'at");
                assert.deepEqual(await results(page), ["Jum'at", 'Legi', '11']);
                assert.equal(await heard(page, 'Label5'), 'Market day (pasaran): Legi');
                assert.equal(await page.$eval('#announcement', region => region.textContent), "Jum'at, Legi, neton 11");

                // The clock, "Label6" until its first tick, within a second.
                await waitForTick(page, 3000);
                assert.ok(!server.requests.includes('/reckoning.wasm.js'), 'the JavaScript reckoning is fetched only without WebAssembly');
                assert.deepEqual(elsewhere, []);
                assert.deepEqual(failed, []);
                assert.deepEqual(errors, []);
            } finally {
                await browser.close();
            }
        });

        for (const { tag, language, ended } of languages) {
            test(`in ${tag}: every warning in the desktop's words, the form kept, typing back in Text1; EXIT`, async () => {
                const browser = await launch(browserName, { language: tag });
                try {
                    const page = await browser.newPage();
                    await openForm(page, `${server.origin}/`);
                    assert.equal(await page.evaluate(() => document.documentElement.lang), language);
                    await runAnswers(page);
                    assert.equal(await heard(page, 'Label5'), said[language]['Label5 after RUN on 17/08/45']);
                    assert.equal(await page.$eval('#announcement', region => region.textContent), said[language]['answer to RUN on 17/08/45']);
                    await screenshot(page, `${browserName}-${tag}-window`);

                    for (const [entry, sentence] of Object.entries(said[language].warnings)) {
                        await typeEntry(page, entry);
                        await page.click('#Command1');
                        await page.waitForSelector('#warning[open]', { timeout: 5000 });
                        const warning = await page.$eval('#warning', dialog => ({
                            title: dialog.querySelector('h2').textContent,
                            text: [...dialog.querySelectorAll('p')].map(p => p.textContent),
                            focused: document.activeElement.id,
                        }));
                        assert.deepEqual(warning, {
                            title: said[language]["warning's title"],
                            text: [sentence, said[language]["warning's hint"]],
                            focused: 'warning-ok',
                        }, JSON.stringify(entry));
                        if (entry === '1/2/2003')
                            await screenshot(page, `${browserName}-${tag}-warning`);
                        await page.keyboard.press('Enter');
                        await page.waitForSelector('#warning:not([open])');
                        await page.waitForFunction(() => document.activeElement.id === 'Text1', { timeout: 5000 }).catch(() => {});
                        assert.deepEqual(await page.$eval('#Text1', text1 => ({
                            focused: document.activeElement === text1,
                            selected: text1.value.slice(text1.selectionStart, text1.selectionEnd),
                        })), { focused: true, selected: entry });
                        assert.deepEqual(await results(page), ["Jum'at", 'Legi', '11']);
                    }

                    await page.click('#Command2');
                    await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
                    // A page with its main landmark and heading, and no answer
                    // left for a screen reader to come upon.
                    assert.deepEqual(await page.evaluate(() => ({
                        heading: document.querySelector('main #ended h1').textContent,
                        formHidden: document.getElementById('Form1').hidden,
                        focused: document.activeElement.id,
                        announcement: document.getElementById('announcement').textContent,
                    })), { heading: ended, formHidden: true, focused: 'restart', announcement: '' });
                    await Promise.all([page.waitForNavigation(), page.click('#restart')]);
                    await openForm(page, page.url());
                } finally {
                    await browser.close();
                }
            });
        }

        for (const timezone of ['Asia/Jakarta', 'America/New_York']) {
            test(`today's date, weekday and the clock in ${timezone}`, async () => {
                const browser = await launch(browserName, { timezone });
                try {
                    const page = await browser.newPage();
                    await openForm(page, `${server.origin}/`);
                    const expected = todayIn(timezone);
                    await waitForTick(page);
                    const clock = await shown(page, 'Label6');
                    assert.deepEqual((await shown(page, 'Label7')).match(/\d+/g).map(Number), [expected.day, expected.month, expected.year % 100]);
                    assert.equal(await shown(page, 'Label8'), expected.weekday);
                    const difference = clockMinutes(clock) - (expected.hour * 60 + expected.minute);
                    assert.ok(Math.abs(difference) <= 1 || Math.abs(difference) === 24 * 60 - 1, `clock ${clock}`);
                    assert.equal(await heard(page, 'Label6'), `Time: ${clock}`);
                } finally {
                    await browser.close();
                }
            });
        }

        // A locale's date separator in the dates the page writes, and its
        // decimal separator in the numbers it reads: "1," is the day 1 in
        // German, not a number in English.
        for (const [tag, separator, answer] of [['de-DE', '.', ['Rabu', 'Kliwon', '15']], ['en-US', '/', null]]) {
            test(`in ${tag}: dates written with "${separator}", and the entry 1,/08/45`, async () => {
                const browser = await launch(browserName, { language: tag });
                try {
                    const page = await browser.newPage();
                    await openForm(page, `${server.origin}/`);
                    const today = todayIn('UTC');
                    assert.equal(await shown(page, 'Label7'), [today.day, today.month, today.year % 100].map(twoDigits).join(separator));
                    await typeEntry(page, '1,/08/45');
                    await page.click('#Command1');
                    if (answer) {
                        await waitForShown(page, 'Label4', answer[0]);
                        assert.deepEqual(await results(page), answer);
                    } else {
                        await page.waitForSelector('#warning[open]', { timeout: 5000 });
                        assert.equal(await page.$eval('#warning-text', text => text.textContent), 'The day field "1," is not a number.');
                    }
                } finally {
                    await browser.close();
                }
            });
        }

        // Every control at its place within the form, the form within a
        // phone's screen, and no caption cut, in each language, before and
        // after RUN and with the warning open.
        for (const width of [320, 360]) {
            test(`on a ${width}-pixel phone: the form fills the screen's width, nothing scrolls sideways, no text is cut or under 11 px, in every language`, async () => {
                for (const { tag } of languages) {
                    const browser = await launch(browserName, { language: tag });
                    try {
                        const page = await browser.newPage();
                        await page.setViewport({ width, height: 640, isMobile: browserName === 'chromium', hasTouch: browserName === 'chromium' });
                        await openForm(page, `${server.origin}/`);
                        const check = async when => {
                            // Every text legible and whole, the form as wide as the screen within its margin.
                            assert.deepEqual(await page.evaluate(layoutFaults, 11), [], `${tag} ${when}`);
                            const layout = await page.evaluate(() => {
                                const form = document.getElementById('Form1').getBoundingClientRect();
                                const outside = [...document.querySelectorAll('#Form1 > *, dialog[open]')].filter(element => {
                                    const box = element.getBoundingClientRect();
                                    return box.left < 0 || box.right > window.innerWidth;
                                }).map(element => element.id);
                                window.scrollTo(100, 0);
                                return { outside, scrolled: window.scrollX, formWithin: form.left >= 0 && form.right <= window.innerWidth,
                                    filled: form.width >= window.innerWidth - 20 };
                            });
                            assert.deepEqual(layout, { outside: [], scrolled: 0, formWithin: true, filled: true }, `${tag} ${when}`);
                        };
                        await check('at load');
                        await typeEntry(page, '13/12/26');
                        await page.click('#Command1');
                        await waitForShown(page, 'Label4', 'Minggu');
                        await check('after RUN');
                        await typeEntry(page, '17. 8. 1945');
                        await page.click('#Command1');
                        await page.waitForSelector('#warning[open]');
                        await check('with the warning open');
                    } finally {
                        await browser.close();
                    }
                }
            });
        }
    });
}

// What a reader would find wrong with the page as it stands, SMALLEST being
// the least font size in pixels the reader's settings allow: a control, or
// a text of the open warning, whose text is cut (scrolls within it); two
// controls whose boxes overlap; a control outside the form; a text drawn
// smaller than SMALLEST.
function layoutFaults(smallest) {
    const faults = [];
    const form = document.getElementById('Form1').getBoundingClientRect();
    const controls = [...document.getElementById('Form1').children];
    for (const element of [...controls, ...document.querySelectorAll('dialog[open] *')]) {
        if (element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1)
            faults.push(`${element.id || element.tagName} cut: ${element.scrollWidth}x${element.scrollHeight} in ${element.clientWidth}x${element.clientHeight}`);
        const size = parseFloat(getComputedStyle(element).fontSize);
        if (element.textContent.trim() && size < smallest - 0.01)
            faults.push(`${element.id || element.tagName} at ${size}px`);
    }
    const boxes = controls.map(control => [control.id, control.getBoundingClientRect()]);
    for (const [id, box] of boxes) {
        if (box.left < form.left - 0.5 || box.right > form.right + 0.5 || box.top < form.top - 0.5 || box.bottom > form.bottom + 0.5)
            faults.push(`${id} outside the form`);
    }
    boxes.forEach(([id, box], n) => boxes.slice(n + 1).forEach(([otherId, other]) => {
        if (box.left < other.right - 0.5 && other.left < box.right - 0.5 && box.top < other.bottom - 0.5 && other.top < box.bottom - 0.5)
            faults.push(`${id} overlaps ${otherId}`);
    }));
    return faults;
}

// The page at load, after RUN and with the warning open, each checked by
// layoutFaults.
async function assertLaidOut(page, smallest, setting) {
    const check = async when => assert.deepEqual(await page.evaluate(layoutFaults, smallest), [], `${setting}, ${when}`);
    await check('at load');
    await runAnswers(page);
    await check('after RUN');
    await typeEntry(page, '17. 8. 1945');
    await page.click('#Command1');
    await page.waitForSelector('#warning[open]');
    await check('with the warning open');
}

// WCAG 1.4.12's text spacing, as a reader's style sheet sets it.
function spaceText() {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync('* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important }'
        + ' p { margin-bottom: 2em !important }');
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
}

describe("the reader's text", () => {
    const webprefs = prefs => ({ webkit: { webprefs: prefs } });
    const readers = [
        ...[16, 20, 24, 32].map(size => ({ setting: `Chromium's minimum font size ${size} px`, browser: 'chromium',
            settings: webprefs({ minimum_font_size: size }), smallest: size })),
        { setting: "Chromium's default font size 24 px", browser: 'chromium', settings: webprefs({ default_font_size: 24 }), smallest: 18, scale: 1.5 },
        // The system's text scale, which Firefox takes as its text-only zoom.
        { setting: "Firefox's text-only zoom 200 %", browser: 'firefox', smallest: 24,
            settings: { 'browser.zoom.full': false, 'ui.textScaleFactor': 200, 'browser.display.os-zoom-behavior': 2 } },
        ...['chromium', 'firefox'].map(browser => ({ setting: `WCAG's text spacing in ${browser}`, browser, settings: {}, smallest: 12, spaced: true })),
    ];
    for (const { setting, browser: browserName, settings, smallest, scale, spaced } of readers) {
        test(`${setting}: nothing cut, overlapping or drawn smaller than the reader set`, async () => {
            const browser = await launch(browserName, { settings });
            try {
                const page = await browser.newPage();
                await page.setViewport({ width: 1280, height: 900 });
                await openForm(page, `${server.origin}/`);
                if (spaced)
                    await page.evaluate(spaceText);
                if (scale) {
                    // The whole window scaled, as the desktop's with its DPI.
                    const width = await page.$eval('#Form1', form => form.getBoundingClientRect().width);
                    assert.ok(width >= 312 * scale, `the form ${width} px wide`);
                }
                await assertLaidOut(page, smallest, setting);
            } finally {
                await browser.close();
            }
        });
    }
});

// The relative luminance of a CSS colour (rgb() or rgba()), and the contrast
// of two, as WCAG defines them.
const luminance = color => {
    const [r, g, b] = color.match(/[\d.]+/g).slice(0, 3).map(Number).map(value => value / 255)
        .map(value => (value <= 0.04045 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const contrast = (one, other) => {
    const [lighter, darker] = [luminance(one), luminance(other)].sort((a, b) => b - a);
    return (lighter + 0.05) / (darker + 0.05);
};

// The colours the page is drawn in: each control's text on its background,
// the edges of the entry and the buttons, the focus ring on Text1, and the
// theme colour for the scheme.
function colours() {
    const style = element => getComputedStyle(element);
    const form = document.getElementById('Form1');
    const Text1 = document.getElementById('Text1');
    Text1.focus();
    const theme = [...document.querySelectorAll('meta[name="theme-color"]')].find(meta => matchMedia(meta.media || 'all').matches);
    return {
        dark: matchMedia('(prefers-color-scheme: dark)').matches,
        forced: matchMedia('(forced-colors: active)').matches,
        window: style(form).backgroundColor,
        theme: theme?.content,
        texts: [...form.children].map(control => ({ id: control.id, color: style(control).color,
            background: ['INPUT', 'BUTTON'].includes(control.tagName) ? style(control).backgroundColor : style(form).backgroundColor })),
        edges: ['Text1', 'Command1', 'Command2'].map(id => {
            const control = style(document.getElementById(id));
            return { id, style: control.borderTopStyle, width: parseFloat(control.borderTopWidth), color: control.borderTopColor };
        }),
        focus: { style: style(Text1).outlineStyle, width: parseFloat(style(Text1).outlineWidth), color: style(Text1).outlineColor },
    };
}

function assertColours(seen, when) {
    for (const { id, color, background } of seen.texts)
        assert.ok(contrast(color, background) >= 4.5, `${when}: ${id}'s text ${color} on ${background}`);
    for (const { id, style, width, color } of seen.edges)
        assert.ok(style !== 'none' && width >= 1 && contrast(color, seen.window) >= 3, `${when}: ${id}'s edge ${style} ${width}px ${color} on ${seen.window}`);
    // In forced colours the focus is in the reader's own highlight colour.
    assert.ok(seen.focus.style !== 'none' && seen.focus.width >= 2 && (seen.forced || contrast(seen.focus.color, seen.window) >= 3),
        `${when}: the focus ${JSON.stringify(seen.focus)} on ${seen.window}`);
}

describe('colours', () => {
    // Each browser's own setting: Chromium's dark mode, Firefox's website
    // appearance and its colours overridden by the system's, as a contrast
    // theme does; Chromium's forced colours as its developer tools emulate them.
    const schemes = [
        { scheme: 'dark', browser: 'chromium', args: ['--force-dark-mode'] },
        { scheme: 'dark', browser: 'firefox', settings: { 'layout.css.prefers-color-scheme.content-override': 0 } },
        { scheme: 'light', browser: 'chromium' },
        { scheme: 'light', browser: 'firefox', settings: { 'layout.css.prefers-color-scheme.content-override': 1 } },
        { scheme: 'forced', browser: 'firefox', settings: { 'browser.display.document_color_use': 2 } },
        { scheme: 'forced', browser: 'chromium', emulated: [{ name: 'forced-colors', value: 'active' }] },
    ];
    for (const { scheme, browser: browserName, args = [], settings = {}, emulated } of schemes) {
        test(`${scheme} in ${browserName}: texts at 4.5:1, the entry's and the buttons' edges and the focus at 3:1, the theme colour`, async () => {
            const browser = await launch(browserName, { settings, args });
            try {
                const page = await browser.newPage();
                if (emulated)
                    await (await page.createCDPSession()).send('Emulation.setEmulatedMedia', { features: emulated });
                await openForm(page, `${server.origin}/`);
                await runAnswers(page);
                const seen = await page.evaluate(colours);
                assert.equal(seen.dark, scheme === 'dark');
                assert.equal(seen.forced, scheme === 'forced');
                if (scheme !== 'forced')
                    assert.equal(luminance(seen.window) < 0.2, scheme === 'dark', `the window ${seen.window}`);
                if (scheme === 'dark')
                    assert.ok(luminance(seen.theme.replace(/^#(..)(..)(..)$/, (_, r, g, b) => `rgb(${[r, g, b].map(x => parseInt(x, 16))})`)) < 0.2, seen.theme);
                assertColours(seen, `${scheme} in ${browserName}`);
                await screenshot(page, `${browserName}-${scheme}`);
            } finally {
                await browser.close();
            }
        });
    }
});

// axe-core's audit of the page as it stands: WCAG 2.2 A and AA and axe's best
// practices, as the violations it finds (rule, and where).
async function audit(page) {
    await page.evaluate(axe.source);
    return page.evaluate(async () => (await globalThis.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] },
    })).violations.map(violation => `${violation.id}: ${violation.nodes.map(node => node.target.join(' ')).join(', ')}`));
}

describe("axe-core's audit", () => {
    for (const browserName of ['chromium', 'firefox']) {
        for (const scheme of ['light', 'dark']) {
            test(`${browserName}, ${scheme}: no violation at load, answered, with the warning open or ended, in every language, on a desktop and a phone`, async () => {
                for (const { tag } of languages) {
                    const browser = await launch(browserName, {
                        language: tag,
                        args: scheme === 'dark' ? ['--force-dark-mode'] : [],
                        settings: browserName === 'firefox' ? { 'layout.css.prefers-color-scheme.content-override': scheme === 'dark' ? 0 : 1 } : {},
                    });
                    try {
                        const page = await browser.newPage();
                        for (const viewport of [{ width: 1280, height: 900 }, { width: 360, height: 740, isMobile: browserName === 'chromium', hasTouch: browserName === 'chromium' }]) {
                            const where = `${browserName}, ${scheme}, ${tag}, ${viewport.width} px`;
                            await page.setViewport(viewport);
                            await openForm(page, `${server.origin}/`);
                            assert.deepEqual(await audit(page), [], `${where}, at load`);
                            await runAnswers(page);
                            assert.deepEqual(await audit(page), [], `${where}, answered`);
                            await typeEntry(page, '1/2/2003');
                            await page.click('#Command1');
                            await page.waitForSelector('#warning[open]');
                            assert.deepEqual(await audit(page), [], `${where}, with the warning open`);
                            await page.keyboard.press('Enter');
                            await page.waitForSelector('#warning:not([open])');
                            await page.click('#Command2');
                            await page.waitForSelector('#ended:not([hidden])');
                            assert.deepEqual(await audit(page), [], `${where}, ended`);
                        }
                    } finally {
                        await browser.close();
                    }
                }
            });
        }
    }
});

describe("chromium's accessibility tree", () => {
    // What a screen reader is given: the browser's own tree, each node by its
    // role, name and value.
    test('the heading, the entry by its caption, the results heard with what they are, RUN and EXIT; the answer in a live region', async () => {
        const browser = await launch('chromium');
        try {
            const page = await browser.newPage();
            await openForm(page, `${server.origin}/`);
            const tree = async () => {
                const nodes = [];
                const walk = node => {
                    nodes.push(node);
                    (node.children ?? []).forEach(walk);
                };
                walk(await page.accessibility.snapshot());
                return nodes;
            };
            const listed = nodes => nodes.map(node => `${node.role} ${node.name ?? ''}${node.value === undefined ? '' : `: ${node.value}`}`).join('\n');
            const before = await tree();
            for (const text of ['not yet reckoned', 'Market day (pasaran): not yet reckoned'])
                assert.ok(before.some(node => node.role === 'StaticText' && node.name === text), `${text} in\n${listed(before)}`);
            assert.ok(!before.some(node => /^Label\d+$/.test(node.name ?? '')), `no placeholder heard in\n${listed(before)}`);

            await runAnswers(page);
            await waitForTick(page);
            const nodes = await tree();
            assert.ok(nodes.some(node => node.role === 'heading' && node.name === 'Ambrelune'), listed(nodes));
            assert.ok(nodes.some(node => node.role === 'textbox' && node.name === 'Enter the date (dd/mm/yy):' && node.value === '17/08/45'),
                `the entry, named, holding 17/08/45, in\n${listed(nodes)}`);
            assert.ok(nodes.some(node => node.role === 'StaticText' && /^Time: \d/.test(node.name)), listed(nodes));
            for (const text of ['The Javanese day  is:', "Jum'at", 'Market day (pasaran): Legi', 'Neton =', '11'])
                assert.ok(nodes.some(node => node.role === 'StaticText' && node.name === text), `the text ${text} in\n${listed(nodes)}`);
            for (const button of ['RUN', 'EXIT'])
                assert.ok(nodes.some(node => node.role === 'button' && node.name === button), `the button ${button} in\n${listed(nodes)}`);
            const live = await page.$$eval('[aria-live]', regions => regions.map(region => `${region.getAttribute('aria-live')}: ${region.textContent}`));
            assert.deepEqual(live, ["polite: Jum'at, Legi, neton 11"]);
        } finally {
            await browser.close();
        }
    });
});

describe('chromium, a tab put away', () => {
    test('shows the right time at once when it comes back', async () => {
        const browser = await launch('chromium');
        try {
            const page = await browser.newPage();
            await openForm(page, `${server.origin}/`);
            await waitForTick(page);
            // A tab out of sight has its timers held back, a frozen one
            // stopped: Timer1 misses its ticks until the tab comes back.
            const session = await page.createCDPSession();
            await session.send('Page.setWebLifecycleState', { state: 'frozen' });
            await new Promise(resolve => setTimeout(resolve, 4000));
            await session.send('Page.setWebLifecycleState', { state: 'active' });
            const shownTime = (await shown(page, 'Label6')).match(/\d+/g).map(Number);
            const now = new Date();
            const seconds = ([hours, minutes, secs]) => hours * 3600 + minutes * 60 + secs;
            const difference = (seconds([now.getUTCHours(), now.getUTCMinutes(), now.getUTCSeconds()]) - seconds(shownTime) + 86400) % 86400;
            assert.ok(difference <= 1, `the clock shows ${shownTime.join(':')} at ${now.toISOString()}`);
        } finally {
            await browser.close();
        }
    });
});

describe('chromium as a phone', () => {
    test('a tap gives Text1 the focus a phone shows its keyboard for, text from the input method reaches it, and a tap on RUN answers', async () => {
        const browser = await launch('chromium');
        try {
            const page = await browser.newPage();
            await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
            await openForm(page, `${server.origin}/`);
            await page.evaluate(() => document.activeElement.blur());
            await page.tap('#Text1');
            assert.deepEqual(await page.evaluate(() => [document.activeElement.id, document.activeElement.inputMode]), ['Text1', '']);
            await page.$eval('#Text1', text1 => text1.select());
            // An input method inserts its text rather than pressing keys.
            const session = await page.createCDPSession();
            await session.send('Input.insertText', { text: '17/08/45' });
            await page.tap('#Command1');
            assert.equal(await waitForShown(page, 'Label4', "Jum'at"), "Jum'at");
            assert.deepEqual(await results(page), ["Jum'at", 'Legi', '11']);
        } finally {
            await browser.close();
        }
    });
});

describe('where the reckoning cannot be had', () => {
    // The form is there at once, and stays; RUN says why it cannot answer
    // rather than doing nothing, and changes nothing.
    const assertRunSays = async (page, text) => {
        await typeEntry(page, '17/08/45');
        await page.click('#Command1');
        await page.waitForSelector('#problem:not([hidden])');
        assert.match(await page.$eval('#problem-text', problem => problem.textContent), text);
        assert.deepEqual(await results(page), ['Label4', 'Label5', '']);
        assert.equal(await page.$eval('#Form1', form => form.hidden), false);
    };

    test('a browser that runs neither WebAssembly nor the reckoning as JavaScript is told so, without Try again', async () => {
        const copy = await fs.mkdtemp(path.join(os.tmpdir(), 'ambrelune-site-'));
        await fs.cp(site, copy, { recursive: true });
        await fs.writeFile(path.join(copy, 'reckoning.wasm.js'), '');
        const local = await serve(copy);
        const browser = await launch('chromium');
        try {
            const page = await browser.newPage();
            await page.evaluateOnNewDocument(() => delete globalThis.WebAssembly);
            await page.goto(`${local.origin}/`);
            await page.waitForSelector('#problem:not([hidden])', { timeout: 10000 });
            assert.equal(await page.$eval('#problem-text', text => text.textContent), 'This browser cannot reckon the date. Open the page in another browser.');
            assert.equal(await page.$eval('#retry', retry => retry.hidden), true);
            await assertRunSays(page, /cannot reckon the date/);
        } finally {
            await browser.close();
            await local.stop();
            await fs.rm(copy, { recursive: true, force: true });
        }
    });

    test('while it downloads, RUN says so; once it is here, Load runs', async () => {
        const browser = await launch('chromium');
        try {
            const page = await browser.newPage();
            await page.setRequestInterception(true);
            let release;
            const held = new Promise(resolve => (release = resolve));
            page.on('request', request => (request.url().endsWith('/reckoning.wasm') ? held.then(() => request.continue()) : request.continue()));
            await page.goto(`${server.origin}/`);
            await assertRunSays(page, /still being downloaded/);
            release();
            await page.waitForSelector('#problem[hidden]', { timeout: 10000 });
            // Text1 was typed into meanwhile: it is the user's.
            assert.equal(await page.$eval('#Text1', text1 => text1.value), '17/08/45');
            await page.click('#Command1');
            assert.equal(await waitForShown(page, 'Label4', "Jum'at"), "Jum'at");
        } finally {
            await browser.close();
        }
    });

    test('a download that fails is said, with Try again, which loads it once it can', async () => {
        const copy = await fs.mkdtemp(path.join(os.tmpdir(), 'ambrelune-site-'));
        await fs.cp(site, copy, { recursive: true });
        await fs.rename(path.join(copy, 'reckoning.wasm'), path.join(copy, 'reckoning.wasm.away'));
        const local = await serve(copy);
        const browser = await launch('chromium');
        try {
            const page = await browser.newPage();
            await page.goto(`${local.origin}/`);
            await page.waitForSelector('#problem:not([hidden])', { timeout: 30000 });
            assert.match(await page.$eval('#problem-text', text => text.textContent), /could not be downloaded/);
            await assertRunSays(page, /could not be downloaded/);

            await fs.rename(path.join(copy, 'reckoning.wasm.away'), path.join(copy, 'reckoning.wasm'));
            await typeEntry(page, '');
            await page.click('#retry');
            await page.waitForFunction(() => document.getElementById('Text1').value !== '', { timeout: 10000 });
            assert.equal(await page.$eval('#problem', problem => problem.hidden), true);
            await runAnswers(page);
        } finally {
            await browser.close();
            await local.stop();
            await fs.rm(copy, { recursive: true, force: true });
        }
    });
});

// Where a browser, a host or the disk keeps the WebAssembly module from
// running: the page reckons all the same.
describe('every browser, host and the disk', () => {
    // Browsers that run no JIT (Chromium's --jitless, as an iPhone's Lockdown
    // Mode) have no WebAssembly; Firefox can be set to run none.
    const withoutWebAssembly = [
        ['chromium', { args: ['--js-flags=--jitless'] }],
        ['firefox', { settings: { 'javascript.options.wasm': false } }],
    ];
    for (const [browserName, options] of withoutWebAssembly) {
        test(`${browserName} without WebAssembly runs the reckoning as JavaScript`, async () => {
            const browser = await launch(browserName, options);
            try {
                const page = await browser.newPage();
                const before = server.requests.length;
                await openForm(page, `${server.origin}/`);
                assert.equal(await page.evaluate(() => typeof WebAssembly), 'undefined');
                await runAnswers(page);
                assert.deepEqual(await results(page), ["Jum'at", 'Legi', '11']);
                assert.ok(server.requests.slice(before).includes('/reckoning.wasm.js'));
            } finally {
                await browser.close();
            }
        });
    }

    for (const browserName of ['chromium', 'firefox']) {
        test(`${browserName}: a host that sends the module as application/octet-stream`, async () => {
            const local = await serve(site, { types: { '.wasm': 'application/octet-stream' } });
            const browser = await launch(browserName);
            try {
                const page = await browser.newPage();
                await openForm(page, `${local.origin}/`);
                await runAnswers(page);
                // Compiled from its bytes, not replaced by the JavaScript.
                assert.ok(local.requests.includes('/reckoning.wasm') && !local.requests.includes('/reckoning.wasm.js'), local.requests.join(' '));
                assert.equal(await page.$eval('#problem', problem => problem.hidden), true);
            } finally {
                await browser.close();
                await local.stop();
            }
        });

        test(`${browserName}: index.html opened from the disk`, async () => {
            const browser = await launch(browserName);
            try {
                const page = await browser.newPage();
                await openForm(page, `file://${site}/index.html`);
                await runAnswers(page);
                assert.deepEqual(await results(page), ["Jum'at", 'Legi', '11']);
                assert.equal(await page.$eval('#problem', problem => problem.hidden), true);
            } finally {
                await browser.close();
            }
        });
    }
});

describe('offline', () => {
    test('the page can be installed, after one visit runs with the network cut, and a new release replaces the old files whole', async () => {
        const copy = await fs.mkdtemp(path.join(os.tmpdir(), 'ambrelune-site-'));
        await fs.cp(site, copy, { recursive: true });
        const local = await serve(copy);
        const browser = await launch('chromium');
        try {
            const page = await browser.newPage();
            await openForm(page, `${local.origin}/`);
            await page.evaluate(async () => {
                await navigator.serviceWorker.ready;
            });
            // What Chromium asks of a page before it offers to install it
            // (a phone's "Add to home screen" as an app).
            const session = await page.createCDPSession();
            assert.deepEqual(await session.send('Page.getInstallabilityErrors'), { installabilityErrors: [] });
            assert.deepEqual((await session.send('Page.getAppManifest')).errors, []);
            await page.waitForFunction(async () => (await caches.keys()).length === 1);
            const [firstCache] = await page.evaluate(() => caches.keys());

            await local.stop();
            await page.reload();
            await openForm(page, `${local.origin}/`);
            await runAnswers(page);

            // The next release: the same files, named by another version.
            const release = await page.evaluate(() => document.documentElement.dataset.release);
            for (const file of ['index.html', 'service-worker.js']) {
                const text = await fs.readFile(path.join(copy, file), 'utf8');
                await fs.writeFile(path.join(copy, file), text.replaceAll(release, `${release}.1`));
            }
            await local.start();
            await openForm(page, `${local.origin}/`);
            assert.equal(await page.evaluate(() => document.documentElement.dataset.release), `${release}.1`);
            await page.waitForFunction(async first => {
                const names = await caches.keys();
                return names.length === 1 && names[0] !== first;
            }, { timeout: 30000 }, firstCache);

            // Offline again, the new release, whole.
            await local.stop();
            await openForm(page, `${local.origin}/`);
            assert.equal(await page.evaluate(() => document.documentElement.dataset.release), `${release}.1`);
            await runAnswers(page);
        } finally {
            await browser.close();
            await local.stop().catch(() => {});
            await fs.rm(copy, { recursive: true, force: true });
        }
    });
});
