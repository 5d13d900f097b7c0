// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// The page in WebKit, the engine of every browser on an iPhone: Debian's
// WebKitGTK, driven through its WebDriver server (WebKitWebDriver) with
// selenium-webdriver, on a screen of its own from Xvfb. The test starts and
// ends the web server, the screen and the driver itself. SITE names the built
// folder (scripts/web/build).

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { Builder, Origin } from 'selenium-webdriver';
import { findFreePort } from 'selenium-webdriver/net/portprober.js';
import { waitForServer } from 'selenium-webdriver/http/util.js';
import { serve } from './browser.mjs';

const site = path.resolve(process.env.SITE ?? 'build/web/site');
const title = 'Corvessa University, Japan';

// A screen for the browser: Xvfb picks a display number that is free and
// writes it to the descriptor given with -displayfd once it takes clients;
// -nolisten local as tests/accessibility/session.py says.
async function startScreen() {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-nolisten', 'local'],
        { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let errors = '';
    xvfb.stderr.on('data', data => (errors += data));
    let written = '';
    const display = await new Promise((resolve, reject) => {
        xvfb.stdio[3].on('data', data => {
            written += data;
            if (written.includes('\n'))
                resolve(`:${written.trim()}`);
        });
        xvfb.on('error', reject);
        xvfb.on('exit', code => reject(new Error(`Xvfb ended (${code}) before its screen was up: ${errors}`)));
    });
    return {
        display,
        async stop() {
            if (xvfb.exitCode === null && xvfb.signalCode === null) {
                xvfb.kill('SIGTERM');
                await once(xvfb, 'exit');
            }
        },
    };
}

// WebKitGTK's WebDriver server on a free port of 127.0.0.1, with the
// browser it starts (MiniBrowser, in automation mode) shown on DISPLAY, in
// UTC. WebKitGTK gives the page the language of its locale, here C, for
// which the program speaks English. The server and the browser's processes
// are a process group of their own, to be ended together: the browser's web
// and network processes outlive its window for a while otherwise.
async function startDriver(display) {
    const port = await findFreePort();
    const server = spawn('WebKitWebDriver', [`--port=${port}`], {
        detached: true,
        stdio: ['ignore', 'ignore', 'pipe'],
        env: {
            ...process.env,
            DISPLAY: display,
            TZ: 'UTC',
            LC_ALL: 'C.UTF-8',
            // No accessibility bus on this screen: GTK is not to look for one.
            NO_AT_BRIDGE: '1',
        },
    });
    let errors = '';
    server.stderr.on('data', data => (errors += data));
    const ended = once(server, 'exit');
    const stop = async () => {
        const group = -server.pid;
        try {
            process.kill(group, 'SIGTERM');
        } catch {
            return;
        }
        await ended;
        // Until the last of the group is gone; one still there after ten
        // seconds is killed.
        for (let tries = 0; tries < 150; tries++) {
            try {
                process.kill(group, tries === 100 ? 'SIGKILL' : 0);
            } catch {
                return;
            }
            await new Promise(resolve => setTimeout(resolve, 100));
        }
    };
    const url = `http://127.0.0.1:${port}/`;
    try {
        await Promise.race([
            waitForServer(url, 30000),
            ended.then(([code]) => Promise.reject(new Error(`WebKitWebDriver ended (${code}): ${errors}`))),
        ]);
    } catch (error) {
        await stop();
        throw error;
    }
    return { url, stop };
}

// A script run in the page that finds the element of the control NAME (an
// object name of the window, such as Label4) in Qt's shadow tree, where a
// label is its text.
const inShadow = `
    const find = name => document.getElementById('qt-shadow-container')?.shadowRoot
        ?.querySelector('[id$=".' + name + '"]');
    const text = element => element?.textContent;
`;

async function read(driver, name) {
    return driver.executeScript(`${inShadow} return text(find(arguments[0])) ?? null;`, name);
}

// What the control NAME reads once it reads EXPECTED, or what it reads after
// ten seconds of not doing so.
async function waitForText(driver, name, expected) {
    await driver.wait(async () => (await read(driver, name)) === expected, 10000).catch(() => {});
    return read(driver, name);
}

// The middle of the control NAME in the page's viewport, where Qt lays the
// control's element in the accessibility tree over the control itself.
async function centreOf(driver, name) {
    return driver.executeScript(`${inShadow}
        const box = find(arguments[0]).getBoundingClientRect();
        return { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) };`, name);
}

let server;
let screen;
let webDriver;
before(async () => {
    server = await serve(site);
    screen = await startScreen();
    webDriver = await startDriver(screen.display);
});
after(async () => {
    await webDriver?.stop();
    await screen?.stop();
    await server?.stop();
});

test('webkit: the page loads with its title, and a date typed and RUN clicked gives its day, market day and neptu', async () => {
    const driver = await new Builder()
        .usingServer(webDriver.url)
        .withCapabilities({ browserName: 'MiniBrowser' })
        .build();
    try {
        await driver.get(`${server.origin}/`);
        assert.equal(await driver.getTitle(), title);

        // The program's window is up once it is in Qt's shadow tree and the
        // page has hidden its loading note.
        await driver.wait(() => driver.executeScript(`
            return !!document.getElementById('qt-shadow-container')?.shadowRoot?.querySelector('.qt-window')
                && document.getElementById('loading').hidden;`), 60000);
        await driver.wait(async () => (await read(driver, 'Label4')) !== null, 10000);

        // Typing reaches the entry at once: it has the keyboard and its text
        // (today's date) selected.
        await driver.actions().sendKeys('17/08/45').perform();
        const run = await centreOf(driver, 'Command1');
        await driver.actions().move({ origin: Origin.VIEWPORT, x: run.x, y: run.y }).click().perform();

        assert.equal(await waitForText(driver, 'Label4', "Jum'at"), "Jum'at");
        assert.equal(await read(driver, 'Label5'), 'Market day (pasaran): Legi');
        assert.equal(await read(driver, 'Label10'), '11');
    } finally {
        await driver.quit();
    }
});
