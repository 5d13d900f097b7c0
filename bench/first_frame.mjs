// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// The time from navigation to a window's first frame, a first visit each
// time, in Debian's headless Chromium, for pages served from 127.0.0.1 as a
// static host serves them (the .br or .gz beside each file: brotli, which
// Chromium accepts from 127.0.0.1 as from any secure origin). The pages take
// turns, in an order that rotates each
// round, so that load on the machine falls on each alike; each round's times
// are set against the first page's as ratios of pairs.
//
//     node bench/first_frame.mjs PROFILE ROUNDS NAME=FOLDER/PAGE...
//
// PROFILE is 'phone' (a 360×740 touch screen, 1.6 Mbit/s down and 0.75 up
// with 150 ms latency, the processor four times slower) or 'desktop' (no
// throttling). The first frame is the first animation frame in which the
// window's canvas has been painted.

import path from 'node:path';
import { launch, serve } from '../tests/web/browser.mjs';

const profiles = {
    phone: {
        viewport: { width: 360, height: 740, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
        network: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 },
        cpuSlowdown: 4,
    },
    desktop: {
        viewport: { width: 1280, height: 800 },
        network: null,
        cpuSlowdown: 1,
    },
};

function watchForFirstFrame() {
    const check = () => {
        const canvas = document.getElementById('qt-shadow-container')?.shadowRoot
            ?.querySelector('canvas.qt-window-content');
        if (canvas && canvas.width > 0) {
            const pixel = canvas.getContext('2d').getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
            if (pixel[3] > 0) {
                globalThis.firstFrame = performance.now();
                return;
            }
        }
        requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
}

async function firstFrame(url, profile) {
    const browser = await launch('chromium');
    try {
        const page = await browser.newPage();
        await page.setViewport(profile.viewport);
        const session = await page.createCDPSession();
        await session.send('Network.enable');
        let bytes = 0;
        session.on('Network.loadingFinished', event => {
            bytes += event.encodedDataLength;
        });
        if (profile.network)
            await session.send('Network.emulateNetworkConditions', profile.network);
        await session.send('Emulation.setCPUThrottlingRate', { rate: profile.cpuSlowdown });
        await page.evaluateOnNewDocument(watchForFirstFrame);
        await page.goto(url);
        await page.waitForFunction(() => globalThis.firstFrame, { timeout: 180000, polling: 500 });
        return { milliseconds: await page.evaluate(() => globalThis.firstFrame), bytes };
    } finally {
        await browser.close();
    }
}

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const [profileName, roundsText, ...pages] = process.argv.slice(2);
const profile = profiles[profileName];
const rounds = Number(roundsText);
if (!profile || !(rounds > 0) || pages.length === 0 || pages.some(page => !/^[^=]+=.+\/[^/]+$/.test(page))) {
    console.error('usage: node bench/first_frame.mjs phone|desktop ROUNDS NAME=FOLDER/PAGE...');
    process.exit(2);
}

const entries = [];
for (const page of pages) {
    const [name, file] = page.split(/=(.*)/s);
    const server = await serve(path.resolve(path.dirname(file)), { compression: 'beside' });
    entries.push({ name, server, url: `${server.origin}/${path.basename(file)}`, times: [], bytes: [] });
}
try {
    for (let round = 0; round < rounds; round++) {
        for (let turn = 0; turn < entries.length; turn++) {
            const entry = entries[(round + turn) % entries.length];
            const { milliseconds, bytes } = await firstFrame(entry.url, profile);
            entry.times.push(milliseconds);
            entry.bytes.push(bytes);
        }
    }
} finally {
    for (const { server } of entries)
        await server.stop();
}

console.log(`First frame on the ${profileName} profile, ${rounds} rounds:`);
for (const { name, times, bytes } of entries) {
    console.log(`  ${name}: median ${(median(times) / 1000).toFixed(2)} s `
        + `(${times.map(time => (time / 1000).toFixed(2)).join(', ')}), ${median(bytes)} bytes downloaded by then`);
}
const [first, ...others] = entries;
for (const other of others) {
    const ratios = first.times.map((time, round) => time / other.times[round]);
    console.log(`  ${first.name} / ${other.name}: median ${median(ratios).toFixed(2)}x `
        + `(${Math.min(...ratios).toFixed(2)}-${Math.max(...ratios).toFixed(2)})`);
}
