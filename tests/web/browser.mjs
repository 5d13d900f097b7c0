// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// What the page's tests and its benchmark share: a web server on 127.0.0.1
// for a built site, and Debian's Chromium and Firefox started through
// puppeteer.

import crypto from 'node:crypto';
import http from 'node:http';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

// The window's caption, as the form gives it: the page's title. It comes in
// FORM1_CAPTION, from the tests' one reader of the form, which
// scripts/web/build-and-test-page runs (`cmake -P tests/caption.cmake`).
export function caption() {
    if (!process.env.FORM1_CAPTION)
        throw new Error("FORM1_CAPTION, the window's caption, is not set: cmake -P tests/caption.cmake gives it");
    return process.env.FORM1_CAPTION;
}

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
};

// A static web host for FOLDER, as the site is meant for: each file with its
// type and size, nothing else. `requests` lists the paths asked for;
// `stop()` cuts the network, `start()` brings it back on the same port (the
// service worker belongs to the origin), serving `folder` as it is then.
//
// COMPRESSION is how it sends what the browser accepts compressed: 'none';
// 'on the fly', gzip as it goes, with no length said; or 'beside', the
// site's own FILE.br or FILE.gz where there is one, with its compressed
// length, as a static host set up for them does. `encodings` lists, for each
// path asked for, the encoding it was sent with.
//
// With ETAGS, each file carries an ETag and a browser that has it already
// is answered 304 Not Modified, as most static hosts do. `sent` lists each
// answer: its path, status, encoding and every byte written for it,
// headers included.
//
// TYPES replaces the content types of the named extensions, as a host
// that does not know them sends them ({ '.wasm': 'application/octet-stream' }).
export async function serve(folder, { compression = 'none', etags = false, types: hostTypes = {} } = {}) {
    const server = {
        folder,
        requests: [],
        encodings: {},
        sent: [],
        port: 0,
        handle: null,
        get origin() {
            return `http://127.0.0.1:${this.port}`;
        },
        async start() {
            this.handle = http.createServer(async (request, response) => {
                const url = new URL(request.url, 'http://127.0.0.1');
                this.requests.push(url.pathname);
                // The browser asks for one file at a time on a connection.
                const { socket } = request;
                const written = socket.bytesWritten;
                response.on('close', () => this.sent.push({ path: url.pathname, status: response.statusCode,
                    encoding: this.encodings[url.pathname] ?? 'identity', bytes: socket.bytesWritten - written }));
                const relative = decodeURIComponent(url.pathname).replace(/\/$/, '/index.html');
                const file = path.join(this.folder, path.normalize(relative));
                if (!file.startsWith(this.folder + path.sep)) {
                    response.writeHead(403).end();
                    return;
                }
                const accepted = (request.headers['accept-encoding'] ?? '').split(/\s*,\s*/).map(item => item.split(';')[0]);
                const headers = {
                    'Content-Type': { ...types, ...hostTypes }[path.extname(file)] ?? 'application/octet-stream',
                    'Cache-Control': 'no-cache',
                };
                try {
                    let body = await fs.readFile(file);
                    let encoding = 'identity';
                    if (compression === 'beside') {
                        for (const [name, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
                            const compressed = accepted.includes(name) && await fs.readFile(file + suffix).catch(() => null);
                            if (compressed) {
                                body = compressed;
                                encoding = name;
                                break;
                            }
                        }
                    }
                    this.encodings[url.pathname] = encoding;
                    if (compression === 'on the fly' && accepted.includes('gzip')) {
                        this.encodings[url.pathname] = 'gzip';
                        response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip' });
                        const gzip = zlib.createGzip();
                        gzip.pipe(response);
                        gzip.end(body);
                        return;
                    }
                    if (encoding !== 'identity')
                        headers['Content-Encoding'] = encoding;
                    if (etags) {
                        headers.ETag = `"${crypto.createHash('sha256').update(body).digest('base64url').slice(0, 16)}"`;
                        headers.Vary = 'Accept-Encoding';
                        if (request.headers['if-none-match'] === headers.ETag) {
                            response.writeHead(304, headers).end();
                            return;
                        }
                    }
                    response.writeHead(200, { ...headers, 'Content-Length': body.length });
                    response.end(body);
                } catch {
                    response.writeHead(404).end();
                }
            });
            await new Promise(resolve => this.handle.listen(this.port, '127.0.0.1', resolve));
            this.port = this.handle.address().port;
        },
        async stop() {
            this.handle.closeAllConnections();
            await new Promise(resolve => this.handle.close(resolve));
        },
    };
    await server.start();
    return server;
}

// Without these Chromium reaches for Google's services, which a closed
// network refuses many times a second.
export const quietChromium = [
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-default-apps',
];

// Starts BROWSER ('chromium' or 'firefox') with the browser's language
// LANGUAGE (a BCP 47 tag) and the time zone TIMEZONE, in a new profile with
// the reader's SETTINGS: for Chromium its preferences, as its settings page
// writes them ({ webkit: { webprefs: { minimum_font_size: 24 } } }), for
// Firefox its prefs ({ 'browser.zoom.full': false }). ARGS are Chromium's
// command line.
export async function launch(browser, { language = 'en-US', timezone = 'UTC', settings = {}, args = [] } = {}) {
    const profile = await fs.mkdtemp(path.join(os.tmpdir(), `ambrelune-${browser}-`));
    const env = { ...process.env, TZ: timezone, LANG: 'C.UTF-8', LANGUAGE: '' };
    if (browser === 'chromium') {
        await fs.mkdir(path.join(profile, 'Default'));
        await fs.writeFile(path.join(profile, 'Default', 'Preferences'), JSON.stringify(settings));
        return puppeteer.launch({
            executablePath: '/usr/bin/chromium',
            headless: true,
            userDataDir: profile,
            env,
            // As root, Chromium runs only without its sandbox.
            args: ['--no-sandbox', `--lang=${language}`, `--accept-lang=${language}`, ...quietChromium, ...args],
        });
    }
    return puppeteer.launch({
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        headless: true,
        userDataDir: profile,
        env,
        extraPrefsFirefox: { 'intl.accept_languages': language, ...settings },
    });
}
