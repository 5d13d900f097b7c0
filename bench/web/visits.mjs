// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// First visits to a page in Debian's headless Chromium, each in a new
// profile, as a person makes them: from navigation to the first contentful
// paint, to the window's first frame where the page draws one (Qt's
// canvas), and to RUN answering 17/08/45: once the entry shows today's date
// selected (in Qt's window, once it is up), 17/08/45 typed over it, RUN
// clicked, until Label4 reads "Jum'at". Then, once the service worker has kept the page's files and
// the host has been quiet for a second, every answer the host sent for the
// visit, the bytes that Chromium counts for the page's requests and for
// the service worker's, and whether the browser had WebAssembly.

import { launch } from '../../tests/web/browser.mjs';

export const profiles = {
    phone: {
        says: "the phone's profile (360×740 touch, 1.6 Mbit/s down, 0.75 up, 150 ms latency, processor 4× slower)",
        viewport: { width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
        network: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 },
        cpuSlowdown: 4,
    },
    desktop: {
        says: 'a desktop, unthrottled (1280×800)',
        viewport: { width: 1280, height: 800 },
        network: null,
        cpuSlowdown: 1,
    },
};

// The phone's profile in a browser without WebAssembly: Chromium whose V8
// compiles no code (--jitless, as locked-down browsers run it), and so
// exposes no WebAssembly.
export const withoutWebAssembly = {
    ...profiles.phone,
    says: "the phone's profile without WebAssembly (Chromium with --js-flags=--jitless)",
    chromiumArgs: ['--js-flags=--jitless'],
};

// In the page from its first script on: on each animation frame, the time
// since navigation at which each moment was first seen. Qt's window lives
// in a shadow tree, its controls there as elements for the screen reader.
function watch(kind) {
    const seen = globalThis.seen = {};
    const note = (moment, happened) => {
        if (seen[moment] === undefined && happened())
            seen[moment] = performance.now();
    };
    const qtScreen = () => document.getElementById('qt-shadow-container')?.shadowRoot;
    const control = name => (kind === 'qt'
        ? qtScreen()?.querySelector(`[id$=".${name}"]`) : document.getElementById(name));
    const check = () => {
        if (kind === 'qt') {
            note('firstFrame', () => {
                const canvas = qtScreen()?.querySelector('canvas.qt-window-content');
                return canvas?.width > 0 && canvas.getContext('2d')
                    .getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data[3] > 0;
            });
            note('ready', () => seen.firstFrame !== undefined && document.getElementById('loading').hidden);
        } else {
            note('ready', () => {
                const entry = control('Text1');
                return entry?.value && document.activeElement === entry
                    && entry.selectionStart === 0 && entry.selectionEnd === entry.value.length;
            });
        }
        note('answered', () => control('Label4')?.textContent.includes("Jum'at"));
        if (seen.answered === undefined)
            requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
}

// SERVER serves the page at URL; KIND is 'qt' or 'form'.
export async function visit({ url, server, kind }, profile) {
    const browser = await launch('chromium', { args: profile.chromiumArgs });
    try {
        // The service worker's requests are its own target's, not the page's.
        let workerBytes = 0;
        browser.on('targetcreated', async target => {
            if (target.type() !== 'service_worker')
                return;
            const worker = await target.createCDPSession();
            worker.on('Network.loadingFinished', event => {
                workerBytes += event.encodedDataLength;
            });
            await worker.send('Network.enable');
        });
        const page = await browser.newPage();
        await page.setViewport(profile.viewport);
        const session = await page.createCDPSession();
        await session.send('Network.enable');
        let pageBytes = 0;
        session.on('Network.loadingFinished', event => {
            pageBytes += event.encodedDataLength;
        });
        if (profile.network)
            await session.send('Network.emulateNetworkConditions', profile.network);
        await session.send('Emulation.setCPUThrottlingRate', { rate: profile.cpuSlowdown });
        await page.evaluateOnNewDocument(watch, kind);
        const firstAnswer = server.sent.length;

        await page.goto(url);
        const wait = (condition, timeout = 180000) => page.waitForFunction(condition, { timeout });
        await wait(() => globalThis.seen.ready);
        await page.keyboard.type('17/08/45');
        if (kind === 'qt') {
            // Qt for WebAssembly as Debian builds it gives a screen reader
            // the window's controls only once its hidden button asks for them
            // (earlier releases' pages): it is pressed for them. A Qt page
            // whose entry does not take the keyboard at once (1.0.0's) does
            // not answer 17/08/45, and its RUN is not timed.
            await page.evaluate(() => {
                const screen = document.getElementById('qt-shadow-container').shadowRoot;
                if (!screen.querySelector('[id$=".Command1"]'))
                    [...screen.querySelectorAll('button')].find(button => /screen reader/i.test(button.textContent))?.click();
            });
            const box = await (await page.waitForSelector('>>> [id$=".Command1"]', { timeout: 30000 })).boundingBox();
            await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
            await wait(() => globalThis.seen.answered, 30000).catch(() => {});
        } else {
            await page.click('#Command1');
            await wait(() => globalThis.seen.answered);
        }
        const moments = await page.evaluate(() => ({
            ...globalThis.seen,
            webAssembly: typeof WebAssembly === 'object',
            contentfulPaint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
        }));

        const workerReady = await page.evaluate(() => Promise.race([
            navigator.serviceWorker.ready.then(() => true),
            new Promise(resolve => setTimeout(() => resolve(false), 60000)),
        ]));
        // Quiet: every request answered, and no new one for a second; a minute at most.
        const until = Date.now() + 60000;
        for (let answers = -1; Date.now() < until && (server.sent.length !== answers || server.requests.length !== answers);) {
            answers = server.sent.length;
            await new Promise(resolve => setTimeout(resolve, 1000));
        }
        return { ...moments, workerReady, pageBytes, workerBytes, sent: server.sent.slice(firstAnswer) };
    } finally {
        await browser.close();
    }
}
