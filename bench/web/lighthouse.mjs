// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// Lighthouse's mobile report on a page (its default: a phone's screen, the
// page loaded at full speed and its times reckoned for a slow 4G phone),
// in Debian's Chromium, started anew for each report.

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { quietChromium } from '../../tests/web/browser.mjs';

export const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
export const metrics = {
    'largest-contentful-paint': 'LCP',
    'first-contentful-paint': 'FCP',
    'total-blocking-time': 'TBT',
    'cumulative-layout-shift': 'CLS',
};

export async function report(url) {
    const chrome = await chromeLauncher.launch({
        chromePath: '/usr/bin/chromium',
        // As root, Chromium runs only without its sandbox.
        chromeFlags: ['--headless', '--disable-gpu', ...(process.getuid() === 0 ? ['--no-sandbox'] : []), ...quietChromium],
    });
    try {
        const { lhr } = await lighthouse(url, { port: chrome.port, logLevel: 'error', onlyCategories: categories });
        if (lhr.runtimeError)
            throw new Error(`Lighthouse on ${url}: ${lhr.runtimeError.code} ${lhr.runtimeError.message}`);
        return lhr;
    } finally {
        chrome.kill();
    }
}

// The audits of the four categories that were not a full pass, and those
// that could not be made, which count for nothing in a score.
export function shortfalls(lhr) {
    const ids = new Set(categories.flatMap(category => lhr.categories[category].auditRefs.map(ref => ref.id)));
    return [...ids].map(id => lhr.audits[id])
        .filter(audit => (audit.score !== null && audit.score < 1) || audit.scoreDisplayMode === 'error');
}
