// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// The page in WebKit, the engine of every browser on an iPhone: Debian's
// WebKitGTK, driven through its WebDriver server (WebKitWebDriver) with
// selenium-webdriver, on a screen of its own from Xvfb. The test starts and
// ends the web server, the screen and the driver itself. SITE names the built
// folder (scripts/web/build-and-test-page).

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { Builder, By } from 'selenium-webdriver';
import { findFreePort } from 'selenium-webdriver/net/portprober.js';
import { waitForServer } from 'selenium-webdriver/http/util.js';
import { caption, serve } from './browser.mjs';

const site = path.resolve(process.env.SITE ?? 'build/web/site');
const title = caption();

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

// What the control ID shows: a label's shown text, which a screen reader
// hears apart.
async function shown(driver, id) {
    return driver.executeScript(`const element = document.getElementById(arguments[0]);
        return (element.querySelector('[aria-hidden="true"]') ?? element).textContent;`, id);
}

// What the control ID shows once it shows EXPECTED, or what it shows after
// ten seconds of not doing so.
async function waitForShown(driver, id, expected) {
    await driver.wait(async () => (await shown(driver, id)) === expected, 10000).catch(() => {});
    return shown(driver, id);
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

test('webkit: the page loads with its title, and a date typed and RUN clicked gives its day, market day and neton', async () => {
    const driver = await new Builder()
        .usingServer(webDriver.url)
        .withCapabilities({ browserName: 'MiniBrowser' })
        .build();
    try {
        await driver.get(`${server.origin}/`);
        assert.equal(await driver.getTitle(), title);

        // Form1's Load has run once Text1 holds today's date, selected:
        // typing replaces it.
        await driver.wait(() => driver.executeScript("return document.getElementById('Text1').value !== ''"), 30000);
        await driver.actions().sendKeys('17/08/45').perform();
        await driver.findElement(By.id('Command1')).click();

        assert.equal(await waitForShown(driver, 'Label4', "Jum'at"), "Jum'at");
        assert.equal(await shown(driver, 'Label5'), 'Legi');
        assert.equal(await shown(driver, 'Label10'), '11');
        assert.equal(await driver.executeScript("return document.getElementById('announcement').textContent"),
            "Jum'at, Legi, neton 11");
    } finally {
        await driver.quit();
    }
});
