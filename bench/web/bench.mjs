// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// The page set beside earlier pages, in one run: what a first visit
// transfers, the times of first visits on a phone's profile and on a
// desktop, and the page's on the phone's profile without WebAssembly,
// Lighthouse's mobile report, and whether the page meets its goals.
//
//     node bench/web/bench.mjs [--rounds N] [--lighthouse-runs N] NAME=SITE...
//
// The first SITE is the page measured, the others the earlier pages it is
// set against; each a folder a static host serves, with FILE.br and FILE.gz
// beside its text files. A folder with qtloader.js is a Qt for WebAssembly
// page, whose window is drawn in a canvas. Every page is served from
// 127.0.0.1 as a static host serves it: the .br beside each file (brotli,
// which Chromium accepts from 127.0.0.1 as from any secure origin) and an
// ETag on each, so that the service worker's second fetch of a file is
// answered "not modified". The pages take turns, in an order that rotates
// each round, so that load on the machine falls on each alike; ratios are
// of pairs from the same round.

import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import zlib from 'node:zlib';
import { serve } from '../../tests/web/browser.mjs';
import { categories, metrics, report, shortfalls } from './lighthouse.mjs';
import { profiles, visit, withoutWebAssembly } from './visits.mjs';

const { values: options, positionals } = parseArgs({
    allowPositionals: true,
    options: { rounds: { type: 'string', default: '5' }, 'lighthouse-runs': { type: 'string', default: '3' } },
});
const rounds = Number(options.rounds);
const lighthouseRuns = Number(options['lighthouse-runs']);
if (!(rounds > 0) || !(lighthouseRuns > 0) || positionals.length === 0 || positionals.some(pair => !/^[^=]+=./.test(pair))) {
    console.error('usage: node bench/web/bench.mjs [--rounds N] [--lighthouse-runs N] NAME=SITE...');
    process.exit(2);
}

const pages = [];
for (const pair of positionals) {
    const [name, folder] = pair.split(/=(.*)/s);
    const site = path.resolve(folder);
    const server = await serve(site, { compression: 'beside', etags: true });
    const kind = fs.existsSync(path.join(site, 'qtloader.js')) ? 'qt' : 'form';
    pages.push({ name, site, kind, server, url: `${server.origin}/`, visits: { phone: [], desktop: [], withoutWebAssembly: [] },
        reports: [] });
}
const [measured, ...earlier] = pages;

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const bytes = value => Math.round(value).toLocaleString('en');
const seconds = value => (value / 1000).toFixed(2);
// The median of VALUES with their least and greatest, each written by FORMAT.
const spread = (values, format, unit = '') => (values.length === 1 ? `${format(values[0])}${unit}`
    : `${format(median(values))}${unit} (${format(Math.min(...values))}-${format(Math.max(...values))})`);
const ratio = value => value.toFixed(value < 0.1 ? 3 : 2);
const times = value => `${ratio(value)}x`;

// What a host that compresses text sends for each file once: the text
// (HTML, scripts, style, WebAssembly, the manifest, SVG) at gzip's and
// brotli's best, the images as they are; no headers.
const compressedByHosts = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.webmanifest', '.json', '.svg', '.txt']);
function filesBytes(site, paths) {
    const sums = { files: 0, raw: 0, gzip: 0, brotli: 0 };
    for (const file of new Set(paths.map(pathname => decodeURIComponent(pathname).replace(/\/$/, '/index.html')))) {
        const data = fs.readFileSync(path.join(site, file));
        const compressed = compressedByHosts.has(path.extname(file));
        sums.files++;
        sums.raw += data.length;
        sums.gzip += compressed ? zlib.gzipSync(data, { level: 9 }).length : data.length;
        sums.brotli += compressed ? zlib.brotliCompressSync(data, {
            params: {
                [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
                [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
            },
        }).length : data.length;
    }
    return sums;
}

// On the phone's profile the measured page takes one more turn each round,
// without WebAssembly, to be paired with its visit with WebAssembly.
for (const [profileName, profile] of Object.entries(profiles)) {
    const turns = pages.map(page => [page, profileName, profile]);
    if (profileName === 'phone')
        turns.push([measured, 'withoutWebAssembly', withoutWebAssembly]);
    for (let round = 0; round < rounds; round++) {
        for (let turn = 0; turn < turns.length; turn++) {
            const [page, visitsName, visitProfile] = turns[(round + turn) % turns.length];
            page.visits[visitsName].push(await visit(page, visitProfile));
        }
    }
}
for (let run = 0; run < lighthouseRuns; run++) {
    for (let turn = 0; turn < pages.length; turn++) {
        const page = pages[(run + turn) % pages.length];
        page.reports.push(await report(page.url));
    }
}
for (const { server } of pages)
    await server.stop();

const goals = [];
const goal = (met, text) => goals.push(`  ${met ? 'met    ' : 'not met'}  ${text}`);

// The visits in a browser with WebAssembly.
const allVisits = page => [...page.visits.phone, ...page.visits.desktop];
const sum = (answers, value = answer => answer.bytes) => answers.reduce((total, answer) => total + value(answer), 0);
// About what a host without ETags sends for a visit: each "not modified"
// the whole file again, as it was first sent.
const withoutETags = visit => sum(visit.sent, answer => (answer.status !== 304 ? answer.bytes
    : visit.sent.find(earlier => earlier.path === answer.path && earlier.status === 200)?.bytes ?? answer.bytes));
const answersOf = visit => visit.sent.map(answer => `${answer.path} ${answer.status}`
    + `${answer.encoding === 'identity' ? '' : ` ${answer.encoding}`} ${answer.bytes}`).join(', ');
// The reckoning as JavaScript, which only a browser without WebAssembly needs.
const asksForScript = visit => visit.sent.some(answer => answer.path === '/reckoning.wasm.js');
console.log(`What a first visit transfers, served with brotli and ETags, in ${rounds * 2} visits of each page, each until its`
    + ' service worker had kept the files and the host was quiet for a second:');
for (const page of pages) {
    const visits = allVisits(page);
    const files = filesBytes(page.site, visits.flatMap(visit => visit.sent.filter(answer => answer.status < 400)
        .map(answer => answer.path)));
    const totals = visits.map(visit => sum(visit.sent));
    const [first] = visits;
    const notModified = first.sent.filter(answer => answer.status === 304);
    const missing = [...new Set(visits.flatMap(visit => visit.sent.filter(answer => answer.status >= 400)
        .map(answer => `${answer.path} (${answer.status})`)))];
    const counted = visits.map(visit => visit.pageBytes + visit.workerBytes);
    page.largestTransfer = Math.max(...totals);
    page.withoutETags = Math.max(...visits.map(withoutETags));
    page.files = files;
    console.log(`  ${page.name}: the ${files.files} files it asks for, each once, as a host compresses them (images as they`
        + ` are), no headers: ${bytes(files.gzip)} bytes with gzip -9, ${bytes(files.brotli)} with brotli`
        + ` (${bytes(files.raw)} uncompressed)`);
    console.log(`    the host sent ${spread(totals, bytes, ' bytes')}, headers included, in ${first.sent.length} answers;`
        + ` ${notModified.length} "not modified" (${bytes(sum(notModified))} bytes), the service worker asking again`
        + ` for files the page had: a host without ETags would send them whole, about ${bytes(page.withoutETags)} bytes in all`);
    console.log(`    Chromium counted ${spread(visits.map(visit => visit.pageBytes), bytes, ' bytes')} for the page's requests,`
        + ` ${spread(visits.map(visit => visit.workerBytes), bytes)} for the service worker's,`
        + ` ${spread(totals.map((total, visit) => total - counted[visit]), bytes)} fewer in all than the host sent`
        + ' (mostly the service worker\'s own script, which the browser fetches itself to register it)');
    console.log(`    the first visit's answers: ${answersOf(first)}`);
    if (missing.length)
        console.log(`    not found: ${missing.join(', ')}`);
    if (visits.some(visit => !visit.workerReady))
        console.log('    the service worker was not ready within a minute on some visits');
}
for (const page of earlier) {
    console.log(`  ${page.name} / ${measured.name}: ${times(page.files.gzip / measured.files.gzip)} with gzip, `
        + `${times(page.files.brotli / measured.files.brotli)} with brotli, `
        + `${times(page.largestTransfer / measured.largestTransfer)} as sent`);
}
const jitless = measured.visits.withoutWebAssembly;
const jitlessFiles = filesBytes(measured.site, jitless.flatMap(visit => visit.sent.filter(answer => answer.status < 400)
    .map(answer => answer.path)));
console.log(`  ${measured.name} on ${withoutWebAssembly.says}, ${rounds} visits: the ${jitlessFiles.files} files it asks for,`
    + ` each once: ${bytes(jitlessFiles.gzip)} bytes with gzip -9, ${bytes(jitlessFiles.brotli)} with brotli`);
console.log(`    the host sent ${spread(jitless.map(visit => sum(visit.sent)), bytes, ' bytes')}, headers included;`
    + ` about ${bytes(Math.max(...jitless.map(withoutETags)))} bytes from a host without ETags`);
console.log(`    the first visit's answers: ${answersOf(jitless[0])}`);
goal(measured.largestTransfer <= 17000, 'a first visit transfers at most 17,000 bytes, everything included: '
    + `${bytes(measured.largestTransfer)} at most from a host that sends ETags (about ${bytes(measured.withoutETags)} from one that does not)`);
const withScript = allVisits(measured).filter(asksForScript).length;
goal(withScript === 0,
    `a browser with WebAssembly does not ask for /reckoning.wasm.js: asked in ${withScript} of ${allVisits(measured).length} visits`);

const momentsOf = visits => [['first contentful paint', 'contentfulPaint'], ['first frame', 'firstFrame'],
    ['entry ready', 'ready'], ['RUN answered', 'answered']]
    .filter(([, key]) => visits.every(visit => visit[key] !== undefined))
    .map(([says, key]) => `${says} ${spread(visits.map(visit => visit[key]), seconds)}`).join(', ');
for (const [profileName, profile] of Object.entries(profiles)) {
    console.log(`\nFirst visits on ${profile.says}, ${rounds} rounds, seconds from navigation:`);
    for (const page of pages)
        console.log(`  ${page.name}: ${momentsOf(page.visits[profileName])}`);
    const pairs = (page, key, other, otherKey) => page.visits[profileName]
        .map((visit, round) => visit[key] / other.visits[profileName][round][otherKey]);
    for (const page of earlier) {
        const compared = [['RUN', 'answered', 'first frame', 'firstFrame'], ['RUN', 'answered', 'RUN', 'answered'],
            ['FCP', 'contentfulPaint', 'FCP', 'contentfulPaint']]
            .filter(([, , , otherKey]) => page.visits[profileName].every(visit => visit[otherKey] !== undefined));
        console.log(`  ${measured.name} / ${page.name}, pairs of a round: ${compared.map(([says, key, otherSays, otherKey]) =>
            `${says} / ${otherSays} ${spread(pairs(measured, key, page, otherKey), ratio, 'x')}`).join(', ')}`);
        if (profileName === 'phone' && page.kind === 'qt') {
            const ratioToFrame = median(pairs(measured, 'answered', page, 'firstFrame'));
            goal(ratioToFrame <= 0.08, `on the phone's profile RUN answers at most 0.08x ${page.name}'s first frame: `
                + times(ratioToFrame));
        }
        if (profileName === 'phone' && page.kind === 'form') {
            const ratioToRun = median(pairs(measured, 'answered', page, 'answered'));
            goal(ratioToRun <= 1.1, `on the phone's profile RUN answers 17/08/45 in at most 1.1x ${page.name}'s time`
                + ` (the median of the pairs of a round): ${times(ratioToRun)}`);
        }
    }
    if (profileName === 'phone') {
        const answered = median(measured.visits.phone.map(visit => visit.answered));
        goal(answered <= 800, `on the phone's profile RUN answers 17/08/45 within 0.8 s of navigation: ${seconds(answered)} s`);

        // Without WebAssembly the page must have run its reckoning as
        // JavaScript: a visit that had WebAssembly, or never asked for the
        // script, measured something else.
        const jitlessRatios = jitless.map((visit, round) => visit.answered / measured.visits.phone[round].answered);
        const ranScript = jitless.filter(visit => !visit.webAssembly && asksForScript(visit)).length;
        console.log(`  ${measured.name} without WebAssembly: ${momentsOf(jitless)}; WebAssembly absent and`
            + ` /reckoning.wasm.js asked for in ${ranScript} of ${jitless.length} visits`);
        console.log(`  ${measured.name} without WebAssembly / with it, pairs of a round: RUN / RUN `
            + spread(jitlessRatios, ratio, 'x'));
        goal(median(jitlessRatios) <= 2 && ranScript === jitless.length, 'without WebAssembly (--js-flags=--jitless), on the'
            + ` phone's profile RUN answers 17/08/45 in at most 2x the time with it (the median of the pairs of a round):`
            + ` ${times(median(jitlessRatios))}, the reckoning as JavaScript in ${ranScript} of ${jitless.length} visits`);
    }
}

console.log(`\nLighthouse's mobile report, ${lighthouseRuns} runs, scores and metrics:`);
const score = value => String(Math.round(value * 100));
for (const page of pages) {
    const scores = categories.map(category => `${page.reports[0].categories[category].title} `
        + spread(page.reports.map(lhr => lhr.categories[category].score), score));
    const shown = Object.entries(metrics).map(([id, says]) => {
        const values = page.reports.map(lhr => lhr.audits[id].numericValue);
        return `${says} ${id === 'cumulative-layout-shift' ? spread(values, value => value.toFixed(3))
            : id === 'total-blocking-time' ? spread(values, value => value.toFixed(0), ' ms') : spread(values, seconds, ' s')}`;
    });
    console.log(`  ${page.name}: ${scores.join(', ')}\n    ${shown.join(', ')}`);
}
for (const category of categories) {
    const value = median(measured.reports.map(lhr => lhr.categories[category].score));
    goal(value === 1, `Lighthouse mobile ${measured.reports[0].categories[category].title} 100: ${score(value)}`);
}

// What an audit shows: each item of its tables by what it names (an
// element, a file, a resource) and why, each chain of requests by its
// files, and its texts; not its pictures or its data for debugging.
const described = item => Object.entries(item)
    .filter(([key, value]) => key !== 'subItems' && value !== null && value !== undefined && value !== '')
    .map(([key, value]) => (typeof value !== 'object' ? `${key} ${value}`
        : value.type === 'node' ? `${key} ${value.snippet} (${value.selector})${value.explanation ? `: ${value.explanation}` : ''}`
            : value.type === 'source-location' ? `${key} ${value.url}:${value.line}` : `${key} ${JSON.stringify(value)}`))
    .join('; ');
function detailLines(details, indent = '    ') {
    switch (details?.type) {
    case 'table':
    case 'opportunity':
        return details.items.slice(0, 10).map(item => `${indent}${described(item)}`);
    case 'list':
        return details.items.flatMap(item => detailLines(item, indent));
    case 'list-section':
        return [...(details.title ? [`${indent}${details.title}:`] : []), ...detailLines(details.value, `${indent}  `)];
    case 'text':
        return [`${indent}${details.value}`];
    case 'network-tree':
    case 'criticalrequestchain': {
        const lines = [];
        const walk = (chains, depth) => Object.values(chains ?? {}).forEach(chain => {
            const request = chain.request ?? chain;
            lines.push(`${indent}${'  '.repeat(depth)}${request.url} (${request.transferSize} bytes, done at `
                + `${Math.round(chain.navStartToEndTime ?? (request.endTime - request.startTime) * 1000)} ms)`);
            walk(chain.children, depth + 1);
        });
        walk(details.chains, 0);
        return lines;
    }
    default:
        return [];
    }
}
const short = new Map();
for (const lhr of measured.reports) {
    for (const audit of shortfalls(lhr)) {
        const entry = short.get(audit.id) ?? { audit, scores: [] };
        entry.scores.push(audit.scoreDisplayMode === 'error' ? `not made (${audit.errorMessage})` : score(audit.score));
        short.set(audit.id, entry);
    }
}
for (const warning of new Set(measured.reports.flatMap(lhr => lhr.runWarnings)))
    console.log(`  Lighthouse warned: ${warning}`);
console.log(`\nLighthouse's audits that ${measured.name} did not pass in full (in any of its ${lighthouseRuns} runs):`);
if (short.size === 0)
    console.log('  none');
const weights = Object.fromEntries(categories.flatMap(category => measured.reports[0].categories[category].auditRefs
    .map(ref => [ref.id, `${measured.reports[0].categories[category].title}, weight ${ref.weight}`])));
for (const { audit, scores } of short.values()) {
    console.log(`  ${audit.id} (${weights[audit.id]}): ${audit.title}, scored ${scores.join(', ')}`
        + ` in ${scores.length} of ${lighthouseRuns} runs${audit.displayValue ? `; ${audit.displayValue}` : ''}`);
    for (const line of [...detailLines(audit.details), ...(audit.explanation ? [`    ${audit.explanation}`] : [])])
        console.log(line);
}

console.log(`\nGoals of ${measured.name}:\n${goals.join('\n')}`);
