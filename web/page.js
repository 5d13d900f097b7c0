// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// Loads the program into the page: the WebAssembly download with its
// progress, the program started in Qt's screen, a plain message where it
// cannot run, and the page shown once the program has ended. The program's
// own texts follow the browser's language through Qt; the page's few texts
// follow it here.
'use strict';

const pageTexts = {
    en: {
        loading: 'Loading the program…',
        loaded: (done, total) => `Loading the program… ${done} of ${total} MB`,
        noWebAssembly: 'This browser cannot run the program: it does not support WebAssembly. '
            + 'Open the page in an up-to-date browser.',
        downloadFailed: 'The program could not be downloaded. Check the connection, then try again.',
        crashed: 'The program stopped because of an error.',
        retry: 'Try again',
        ended: 'The program has ended.',
        restart: 'Start it again',
    },
    id: {
        loading: 'Memuat program…',
        loaded: (done, total) => `Memuat program… ${done} dari ${total} MB`,
        noWebAssembly: 'Peramban ini tidak dapat menjalankan program karena tidak mendukung WebAssembly. '
            + 'Buka halaman ini di peramban yang lebih baru.',
        downloadFailed: 'Program tidak dapat diunduh. Periksa koneksi, lalu coba lagi.',
        crashed: 'Program berhenti karena terjadi galat.',
        retry: 'Coba lagi',
        ended: 'Program sudah selesai.',
        restart: 'Jalankan lagi',
    },
    jv: {
        loading: 'Lagi ngemot program…',
        loaded: (done, total) => `Lagi ngemot program… ${done} saka ${total} MB`,
        noWebAssembly: 'Peramban iki ora bisa mbukak program amarga ora ndhukung WebAssembly. '
            + 'Bukaken kaca iki ing peramban sing luwih anyar.',
        downloadFailed: 'Program ora bisa diundhuh. Priksanen sambungane, banjur jajal maneh.',
        crashed: 'Program mandheg amarga ana kaluputan.',
        retry: 'Jajal maneh',
        ended: 'Program wis rampung.',
        restart: 'Bukak maneh',
    },
};

// The first of the browser's languages that the page speaks, as Qt picks
// the program's.
function chooseLanguage() {
    for (const tag of navigator.languages ?? [navigator.language]) {
        const language = tag.toLowerCase().split('-')[0];
        if (language in pageTexts)
            return language;
    }
    return 'en';
}

const language = chooseLanguage();
const texts = pageTexts[language];
document.documentElement.lang = language;

function show(id) {
    for (const notice of document.querySelectorAll('.notice'))
        notice.hidden = notice.id !== id;
}

function showProblem(text) {
    document.getElementById('problem-text').textContent = text;
    show('problem');
    document.getElementById('retry').focus();
}

const megabytes = bytes => (bytes / 1e6).toFixed(1);

// The program compiled while it downloads, its bytes counted as they arrive:
// a phone's connection takes a while over megabytes. They are counted as
// the browser hands them over, uncompressed, against the program's own size,
// which the page was built with: a host may send it compressed, with or
// without saying the compressed length, and either would mislead.
async function compileProgram(url) {
    const response = await fetch(url);
    if (!response.ok)
        throw new Error(`${url}: ${response.status}`);
    const total = Number(document.documentElement.dataset.programBytes);
    const progress = document.getElementById('progress');
    const label = document.getElementById('loading-text');
    progress.max = total;
    let done = 0;
    const counted = response.body.pipeThrough(new TransformStream({
        transform(chunk, controller) {
            done += chunk.length;
            progress.value = Math.min(done, total);
            label.textContent = texts.loaded(megabytes(Math.min(done, total)), megabytes(total));
            controller.enqueue(chunk);
        },
    }));
    const program = new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
    if (WebAssembly.compileStreaming)
        return WebAssembly.compileStreaming(program);
    return WebAssembly.compile(await program.arrayBuffer());
}

// The page's width that the window needs, with its frame and a margin, that
// of the common Android phone: a phone narrower than this shows the page
// scaled down to fit, as it would a desktop page, rather than scrolling
// sideways.
const neededWidth = 360;

function fitNarrowScreen() {
    if (window.screen.width < neededWidth) {
        document.querySelector('meta[name="viewport"]').content = `width=${neededWidth}`;
    }
}

// The service worker fetches every file again to keep it: only once the
// window is up, so that on a slow connection it does not share the first
// download.
function keepForOffline() {
    if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('service-worker.js').catch(error => console.warn('Not kept for use offline:', error));
}

async function start() {
    document.getElementById('retry').textContent = texts.retry;
    document.getElementById('restart').textContent = texts.restart;
    document.getElementById('ended-text').textContent = texts.ended;
    document.getElementById('retry').addEventListener('click', () => location.reload());
    document.getElementById('restart').addEventListener('click', () => location.reload());
    fitNarrowScreen();

    if (typeof WebAssembly !== 'object') {
        showProblem(texts.noWebAssembly);
        return;
    }
    document.getElementById('loading-text').textContent = texts.loading;
    show('loading');

    let module;
    try {
        module = await compileProgram('ambrelune.wasm');
    } catch (error) {
        console.error(error);
        showProblem(texts.downloadFailed);
        return;
    }

    const screen = document.getElementById('screen');
    try {
        await qtLoad({
            qt: {
                entryFunction: window.ambrelune_entry,
                containerElements: [screen],
                module: Promise.resolve(module),
                onLoaded: () => {
                    show(null);
                    keepForOffline();
                },
                onExit: exit => {
                    screen.replaceChildren();
                    screen.hidden = true;
                    if (exit.crashed) {
                        console.error(exit.text);
                        showProblem(texts.crashed);
                    } else {
                        show('ended');
                        document.getElementById('restart').focus();
                    }
                },
            },
        });
    } catch (error) {
        console.error(error);
    }
}

start();
