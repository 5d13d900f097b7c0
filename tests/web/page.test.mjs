// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// The page in Debian's Chromium and Firefox, served from 127.0.0.1: what it
// loads, the program used from the keyboard in the browser's language and
// time zone, EXIT, a phone's touch screen, and the page kept for use
// offline. SITE names the built folder (scripts/web/build).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { centreOf, click, launch, messageText, openProgram, read, serve, waitForMessageClosed, waitForText } from './browser.mjs';

const site = path.resolve(process.env.SITE ?? 'build/web/site');
const title = 'Corvessa University, Japan';

// Texts of the warning on an entry that is not a date, from the program's
// translations, and the page's text once the program has ended.
const languages = [
    { tag: 'en-US', warning: 'Cannot read the date', ended: 'The program has ended.' },
    { tag: 'id-ID', warning: 'Tanggal tidak dapat dibaca', ended: 'Program sudah selesai.' },
    { tag: 'jv-ID', warning: 'Tanggal ora bisa diwaca', ended: 'Program wis rampung.' },
];

// The time of day and date in TIMEZONE now, as numbers.
function nowIn(timezone) {
    const parts = Object.fromEntries(new Intl.DateTimeFormat('en-GB', {
        timeZone: timezone, year: 'numeric', month: 'numeric', day: 'numeric',
        hour: 'numeric', minute: 'numeric', hourCycle: 'h23',
    }).formatToParts(new Date()).map(part => [part.type, Number(part.value)]));
    return parts;
}

// Hours and minutes of a clock's text, in 24 hours whether or not it says
// AM or PM.
function clockMinutes(text) {
    const [hours, minutes] = text.match(/\d+/g).map(Number);
    const pm = /PM/i.test(text);
    const am = /AM/i.test(text);
    return ((hours % 12) + (pm ? 12 : 0) + (am || pm ? 0 : hours - (hours % 12))) * 60 + minutes;
}

// Where SCREENSHOTS names a folder, the window and the warning in each
// language are kept there as NAME.png, to be looked at: every letter drawn
// from the one font the page embeds.
async function screenshot(page, name) {
    if (process.env.SCREENSHOTS)
        await page.screenshot({ path: path.join(process.env.SCREENSHOTS, `${name}.png`) });
}

let server;
before(async () => {
    server = await serve(site);
});
after(async () => {
    await server?.stop();
});

for (const browserName of ['chromium', 'firefox']) {
    describe(`${browserName}`, () => {
        test('the page loads with its title and icon, from its own folder only, without an error, and RUN answers', async () => {
            const browser = await launch(browserName);
            try {
                const page = await browser.newPage();
                const elsewhere = [];
                const failed = [];
                page.on('request', request => {
                    if (!request.url().startsWith(server.origin) && !request.url().startsWith('data:')
                        && !request.url().startsWith('blob:'))
                        elsewhere.push(request.url());
                });
                page.on('requestfailed', request => failed.push(request.url()));
                // What the page's Content-Security-Policy refuses, and errors
                // nothing caught, the browser reports on the console.
                const errors = [];
                page.on('console', message => {
                    if (message.type() === 'error')
                        errors.push(message.text());
                });
                page.on('pageerror', error => errors.push(error.message));
                page.on('response', response => {
                    if (response.status() >= 400)
                        failed.push(`${response.status()} ${response.url()}`);
                });
                await openProgram(page, `${server.origin}/`);
                assert.equal(await page.title(), title);
                assert.equal(await page.$eval('link[rel="manifest"]', link => link.href), `${server.origin}/manifest.webmanifest`);

                // Typing reaches the entry at once, as on the desktop: it has
                // the keyboard and its text (today's date) selected.
                await page.keyboard.type('17/08/45');
                await click(page, 'Command1');
                assert.equal(await waitForText(page, 'Label4', "Jum'at"), "Jum'at");
                assert.equal(await read(page, 'Label5'), 'Market day (pasaran): Legi');
                assert.equal(await read(page, 'Label10'), '11');
                assert.deepEqual(elsewhere, []);
                assert.deepEqual(failed, []);
                assert.deepEqual(errors, []);
            } finally {
                await browser.close();
            }
        });

        for (const { tag, warning, ended } of languages) {
            test(`in ${tag}: a refusal in the browser's language, Return, and EXIT`, async () => {
                const browser = await launch(browserName, { language: tag });
                try {
                    const page = await browser.newPage();
                    await openProgram(page, `${server.origin}/`);
                    await page.keyboard.type('1/2/2003');
                    await click(page, 'Command1');
                    assert.match(await messageText(page), new RegExp(warning));
                    await screenshot(page, `${browserName}-${tag}-warning`);

                    // Return closes the warning, and the entry, selected again,
                    // takes a new date in place of the refused one.
                    await page.keyboard.press('Enter');
                    await waitForMessageClosed(page);
                    await page.keyboard.type('17/08/45');
                    await click(page, 'Command1');
                    assert.equal(await waitForText(page, 'Label4', "Jum'at"), "Jum'at");
                    await screenshot(page, `${browserName}-${tag}-window`);

                    await click(page, 'Command2');
                    await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
                    assert.equal(await page.$eval('#ended-text', element => element.textContent), ended);
                    assert.equal(await page.$eval('#screen', screen => screen.childElementCount), 0);
                } finally {
                    await browser.close();
                }
            });
        }

        for (const timezone of ['Asia/Jakarta', 'America/New_York']) {
            test(`today's date and the clock in ${timezone}`, async () => {
                const browser = await launch(browserName, { timezone });
                try {
                    const page = await browser.newPage();
                    await openProgram(page, `${server.origin}/`);
                    const expected = nowIn(timezone);
                    const clock = await waitForText(page, 'Label6', /\d/);
                    const date = (await read(page, 'Label7')).match(/\d+/g).map(Number);
                    assert.deepEqual(date, [expected.day, expected.month, expected.year % 100], `date ${date}`);
                    const difference = clockMinutes(clock) - (expected.hour * 60 + expected.minute);
                    assert.ok(Math.abs(difference) <= 1 || Math.abs(difference) === 24 * 60 - 1, `clock ${clock}`);
                } finally {
                    await browser.close();
                }
            });
        }
    });
}

describe('chromium\'s accessibility tree', () => {
    // What a screen reader is given, on a desktop and on a phone's touch
    // screen: the browser's own tree, each node by its role, name and value.
    for (const [screen, viewport] of [
        ['a desktop', null],
        ['a phone', { width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
    ]) {
        test(`on ${screen}: the entry by its name, the labels as text, RUN and EXIT by name, and after RUN the answer in a live region`, async () => {
            const browser = await launch('chromium');
            try {
                const page = await browser.newPage();
                if (viewport)
                    await page.setViewport(viewport);
                await openProgram(page, `${server.origin}/`);
                await page.keyboard.type('17/08/45');
                await click(page, 'Command1');
                await waitForText(page, 'Label4', "Jum'at");
                const nodes = [];
                const walk = node => {
                    nodes.push(node);
                    (node.children ?? []).forEach(walk);
                };
                walk(await page.accessibility.snapshot());
                const listed = nodes.map(node => `${node.role} ${node.name ?? ''}${node.value === undefined ? '' : `: ${node.value}`}`).join('\n');
                assert.ok(nodes.some(node => node.role === 'textbox' && node.name === 'Enter the date (dd/mm/yy):' && node.value === '17/08/45'),
                    `the entry, named, holding 17/08/45, in\n${listed}`);
                // As text in a page, a run of spaces reads as one.
                for (const text of ['Enter the date (dd/mm/yy):', 'The Javanese day is:', "Jum'at", 'Market day (pasaran): Legi', 'Neton =', '11'])
                    assert.ok(nodes.some(node => node.role === 'StaticText' && node.name === text), `the text ${text} in\n${listed}`);
                assert.ok(!nodes.some(node => node.role === 'textbox' && node.name !== 'Enter the date (dd/mm/yy):'),
                    `no text box but the entry in\n${listed}`);
                for (const button of ['RUN', 'EXIT'])
                    assert.ok(nodes.some(node => node.role === 'button' && node.name === button), `the button ${button} in\n${listed}`);
                // Said once, by the live region, which holds the answer alone.
                const live = await page.$$eval('[aria-live]', regions => regions.map(region => `${region.getAttribute('aria-live')}: ${region.textContent}`));
                assert.deepEqual(live, ["polite: Jum'at, Legi, neton 11"]);
            } finally {
                await browser.close();
            }
        });
    }
});

describe('chromium, the window\'s close button', () => {
    test('ends the program as EXIT does', async () => {
        const browser = await launch('chromium');
        try {
            const page = await browser.newPage();
            await openProgram(page, `${server.origin}/`);
            // The last button of the title bar that Qt draws in the page.
            const buttons = await page.$$('>>> .title-bar .action-button');
            const boxes = (await Promise.all(buttons.map(button => button.boundingBox()))).filter(box => box?.width > 0);
            const close = boxes.at(-1);
            await page.mouse.click(close.x + close.width / 2, close.y + close.height / 2);
            await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
        } finally {
            await browser.close();
        }
    });
});

describe('chromium, a tab put away', () => {
    test('shows the right time at once when it comes back', async () => {
        const browser = await launch('chromium', { language: 'id-ID' });
        try {
            const page = await browser.newPage();
            await openProgram(page, `${server.origin}/`);
            await waitForText(page, 'Label6', /\d/);
            // A tab out of sight has its timers held back, a frozen one
            // stopped: Timer1 misses its ticks until the tab comes back.
            const session = await page.createCDPSession();
            await session.send('Page.setWebLifecycleState', { state: 'frozen' });
            await new Promise(resolve => setTimeout(resolve, 4000));
            await session.send('Page.setWebLifecycleState', { state: 'active' });
            const shown = (await read(page, 'Label6')).match(/\d+/g).map(Number);
            const now = new Date();
            const seconds = ([hours, minutes, secs]) => hours * 3600 + minutes * 60 + secs;
            const difference = (seconds([now.getUTCHours(), now.getUTCMinutes(), now.getUTCSeconds()]) - seconds(shown) + 86400) % 86400;
            assert.ok(difference >= 0 && difference <= 1, `the clock shows ${shown.join('.')} at ${now.toISOString()}`);
        } finally {
            await browser.close();
        }
    });
});

describe('chromium as a phone', () => {
    // 360 pixels is the common Android phone; on a narrower one the page is
    // shown scaled down, as a phone shows a page wider than itself.
    for (const width of [360, 320]) {
        test(`on a ${width}×740 touch screen the window fits, a tap focuses the entry and text from the input method reaches it`, async () => {
            const browser = await launch('chromium');
            try {
                const page = await browser.newPage();
                await page.setViewport({ width, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
                await openProgram(page, `${server.origin}/`);
                // The window within the page, and the page not to be moved
                // sideways, also once a tap has put Qt's text field at the entry.
                const assertFits = async () => {
                    const window = await (await page.$('>>> .qt-window')).boundingBox();
                    const { pageWidth, scrolled } = await page.evaluate(() => {
                        window.scrollTo(100, 0);
                        return { pageWidth: window.innerWidth, scrolled: window.scrollX };
                    });
                    assert.ok(window.x >= 0 && window.x + window.width <= pageWidth && scrolled === 0,
                        JSON.stringify({ window, pageWidth, scrolled }));
                };
                await assertFits();

                const entry = await centreOf(page, 'Text1');
                await page.touchscreen.tap(entry.x, entry.y);
                // A phone shows its keyboard for an editable element with the
                // focus, unless that asks for none.
                const focused = await page.evaluate(() => {
                    const element = document.activeElement;
                    return { tag: element.tagName, inputMode: element.inputMode, editable: element.matches('input, textarea, [contenteditable="true"]') };
                });
                assert.ok(focused.editable && focused.inputMode !== 'none', JSON.stringify(focused));
                await assertFits();

                for (let i = 0; i < 12; i++)
                    await page.keyboard.press('Backspace');
                // An input method inserts its text rather than pressing keys.
                const session = await page.createCDPSession();
                await session.send('Input.insertText', { text: '17/08/45' });
                const run = await centreOf(page, 'Command1');
                await page.touchscreen.tap(run.x, run.y);
                assert.equal(await waitForText(page, 'Label4', "Jum'at"), "Jum'at");
                assert.equal(await read(page, 'Label10'), '11');
            } finally {
                await browser.close();
            }
        });
    }
});

// However the host sends the program, the bar and its label count up to the
// program's size and end there: counted against a compressed length, they
// once said "5.9 of 4.1 MB" with the bar full long before the end.
describe("the download's progress", () => {
    for (const compression of ['none', 'on the fly', 'beside']) {
        for (const browserName of ['chromium', 'firefox']) {
            test(`in ${browserName}, compressed ${compression}`, async () => {
                const local = await serve(site, { compression });
                const browser = await launch(browserName);
                try {
                    const page = await browser.newPage();
                    await openProgram(page, `${local.origin}/`);
                    const { size } = await fs.stat(path.join(site, 'ambrelune.wasm'));
                    const { value, max, text } = await page.$eval('#loading', loading => ({
                        value: loading.querySelector('progress').value,
                        max: loading.querySelector('progress').max,
                        text: loading.querySelector('p').textContent,
                    }));
                    assert.equal(max, size);
                    assert.equal(value, size);
                    const megabytes = (size / 1e6).toFixed(1);
                    assert.equal(text, `Loading the program… ${megabytes} of ${megabytes} MB`);
                    // A host with the site's .br files sends those where the
                    // browser accepts brotli (Chromium does from 127.0.0.1),
                    // and the .gz files elsewhere.
                    const sent = local.encodings['/ambrelune.wasm'];
                    if (compression === 'none')
                        assert.equal(sent, 'identity');
                    else
                        assert.match(sent, /^(gzip|br)$/);
                } finally {
                    await browser.close();
                    await local.stop();
                }
            });
        }
    }
});

describe('where the program cannot run', () => {
    test('a browser without WebAssembly is told so', async () => {
        const browser = await launch('chromium');
        try {
            const page = await browser.newPage();
            // As an old browser, or one whose WebAssembly is turned off by a policy.
            await page.evaluateOnNewDocument(() => delete globalThis.WebAssembly);
            await page.goto(`${server.origin}/`);
            await page.waitForSelector('#problem:not([hidden])', { timeout: 10000 });
            assert.match(await page.$eval('#problem-text', text => text.textContent), /does not support WebAssembly/);
        } finally {
            await browser.close();
        }
    });

    test('a download that fails is said, and Try again loads the program once it can', async () => {
        const copy = await fs.mkdtemp(path.join(os.tmpdir(), 'ambrelune-site-'));
        await fs.cp(site, copy, { recursive: true });
        await fs.rename(path.join(copy, 'ambrelune.wasm'), path.join(copy, 'ambrelune.wasm.away'));
        const local = await serve(copy);
        const browser = await launch('chromium');
        try {
            const page = await browser.newPage();
            await page.goto(`${local.origin}/`);
            await page.waitForSelector('#problem:not([hidden])', { timeout: 30000 });
            assert.match(await page.$eval('#problem-text', text => text.textContent), /could not be downloaded/);

            await fs.rename(path.join(copy, 'ambrelune.wasm.away'), path.join(copy, 'ambrelune.wasm'));
            await Promise.all([page.waitForNavigation(), page.click('#retry')]);
            await page.waitForSelector('>>> .qt-window', { timeout: 60000 });
        } finally {
            await browser.close();
            await local.stop();
            await fs.rm(copy, { recursive: true, force: true });
        }
    });
});

describe('offline', () => {
    test('the page can be installed, after one visit runs with the network cut, and a new release replaces the old files whole', async () => {
        const copy = await fs.mkdtemp(path.join(os.tmpdir(), 'ambrelune-site-'));
        await fs.cp(site, copy, { recursive: true });
        const local = await serve(copy);
        const browser = await launch('chromium');
        try {
            const page = await browser.newPage();
            await openProgram(page, `${local.origin}/`);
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
            await openProgram(page, `${local.origin}/`);
            await page.keyboard.type('17/08/45');
            await click(page, 'Command1');
            assert.equal(await waitForText(page, 'Label4', "Jum'at"), "Jum'at");

            // The next release: the same files, named by another version.
            const release = await page.evaluate(() => document.documentElement.dataset.release);
            for (const file of ['index.html', 'service-worker.js']) {
                const text = await fs.readFile(path.join(copy, file), 'utf8');
                await fs.writeFile(path.join(copy, file), text.replaceAll(release, `${release}.1`));
            }
            await local.start();
            await openProgram(page, `${local.origin}/`);
            assert.equal(await page.evaluate(() => document.documentElement.dataset.release), `${release}.1`);
            await page.waitForFunction(async first => {
                const names = await caches.keys();
                return names.length === 1 && names[0] !== first;
            }, { timeout: 30000 }, firstCache);

            // Offline again, the new release, whole.
            await local.stop();
            await openProgram(page, `${local.origin}/`);
            assert.equal(await page.evaluate(() => document.documentElement.dataset.release), `${release}.1`);
            await page.keyboard.type('17/08/45');
            await click(page, 'Command1');
            assert.equal(await waitForText(page, 'Label4', "Jum'at"), "Jum'at");
        } finally {
            await browser.close();
            await local.stop().catch(() => {});
            await fs.rm(copy, { recursive: true, force: true });
        }
    });
});
