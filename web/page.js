// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// Form1 in the page: its four events (Load, Timer1's tick, RUN and EXIT)
// over the reckoning (reckoning.js), in the browser's language (the
// catalogue of texts.js, written from translations/) and with its date,
// number and time formats (Intl). The form itself is index.html, written
// from the window's form. A classic script after those two, as they are.

const byId = id => document.getElementById(id);
const [Text1, Label4, Label5, Label6, Label7, Label8, Label10, Command1, Command2] =
    ['Text1', 'Label4', 'Label5', 'Label6', 'Label7', 'Label8', 'Label10', 'Command1', 'Command2'].map(byId);
const warning = byId('warning');

// The first of the browser's languages that the page speaks, as the
// program on a desktop picks its own: English, met first, ends the search.
function chooseLanguage() {
    for (const tag of navigator.languages ?? [navigator.language]) {
        const language = tag.toLowerCase().split('-')[0];
        if (language === 'en' || language in catalogue)
            return language;
    }
    return 'en';
}
const language = chooseLanguage();
const tr = (context, source) => catalogue[language]?.[context]?.[source] ?? source;
// "%1", "%2"... replaced in one pass, so that a value holding "%2" stays as it is.
const arg = (text, ...values) => text.replace(/%([1-9])/g, (place, n) => values[n - 1] ?? place);

// What the window takes from the browser's locale, as it takes from the
// desktop's: the separator of the dates it writes, the decimal separator of
// the numbers it reads, and how its clock writes the time of day.
// The browser's first language that is a language tag: WebKitGTK in the C
// locale gives "C".
function browserLocale() {
    for (const tag of navigator.languages ?? [navigator.language]) {
        try {
            return Intl.getCanonicalLocales(tag)[0];
        } catch {
            continue;
        }
    }
    return undefined;
}
const locale = browserLocale();

// The character after the day or month that leads the locale's short date,
// or "/" where it is a letter, a digit, a space or an apostrophe: a date
// written with it always reads back, and reads as a date.
function dateSeparatorOf(locale) {
    const parts = new Intl.DateTimeFormat(locale, { day: '2-digit', month: '2-digit', year: '2-digit' })
        .formatToParts(new Date(2002, 5, 26));
    const separator = parts[0].type !== 'literal' && parts[1]?.type === 'literal' ? Array.from(parts[1].value)[0] : '';
    return separator && !/[\p{L}\p{N}\s']/u.test(separator) ? separator : '/';
}

function decimalSeparatorOf(locale) {
    const decimal = new Intl.NumberFormat(locale).formatToParts(1.5).find(part => part.type === 'decimal')?.value;
    return decimal && Array.from(decimal).length === 1 ? decimal : '.';
}

// The first of these whose texts at 10:58:58 and 22:58:58, the widest of a
// day, fit Label6's place in the form: the locale's time with seconds, its
// 24-hour clock, the 24-hour clock with ASCII digits. The last where none fits.
function chooseClockFormat(locale) {
    const shown = Label6.firstChild;
    const before = shown.textContent;
    const place = Label6.clientWidth;
    // Measured on one line: the form grows with a text wider than its place.
    shown.style.whiteSpace = 'pre';
    const fits = text => {
        shown.textContent = text;
        return shown.getBoundingClientRect().width <= place;
    };
    const twentyFourHours = { hour: '2-digit', minute: '2-digit', second: '2-digit', hourCycle: 'h23' };
    const candidates = [
        new Intl.DateTimeFormat(locale, { timeStyle: 'medium' }),
        new Intl.DateTimeFormat(locale, twentyFourHours),
        new Intl.DateTimeFormat(locale, { ...twentyFourHours, numberingSystem: 'latn' }),
    ];
    const chosen = candidates.find(clock => [10, 22].every(hours => fits(clock.format(new Date(2002, 5, 26, hours, 58, 58)))));
    shown.textContent = before;
    shown.style.whiteSpace = '';
    return chosen ?? candidates.at(-1);
}

const dateSeparator = dateSeparatorOf(locale);
const decimalSeparator = decimalSeparatorOf(locale);

// A label shown and heard apart, as the window's label and its accessible
// name: HEARD holds "%1" where the text goes.
function showHeard(label, text, heard = '%1') {
    const shown = document.createElement('span');
    shown.ariaHidden = 'true';
    shown.textContent = text;
    const said = document.createElement('span');
    said.className = 'heard';
    said.textContent = arg(heard, text);
    label.replaceChildren(shown, said);
}

// Characters that show as nothing, or as a plain space, in a message, each
// named by its code point, so that a warning about "‹U+200F›1" shows why a
// "1" is not read as a number.
const hiddenCharacter = /^(?:[\p{Cc}\p{Cf}\p{Zl}\p{Zp}]|(?! )\p{Zs})$/u;
const shownWithHiddenCharacters = text => Array.from(text, c => (hiddenCharacter.test(c)
    ? `‹U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}›` : c)).join('');

// Whole sentences, one for each field and each way it can fail, as the
// desktop says them.
const failureSentences = {
    Empty: {
        Day: tr('Form1', 'The day field is empty.'),
        Month: tr('Form1', 'The month field is empty.'),
        Year: tr('Form1', 'The year field is empty.'),
    },
    NotANumber: {
        Day: tr('Form1', 'The day field "%1" is not a number.'),
        Month: tr('Form1', 'The month field "%1" is not a number.'),
        Year: tr('Form1', 'The year field "%1" is not a number.'),
    },
    TooLong: {
        Day: tr('Form1', 'The day field "%1" is longer than two characters.'),
        Month: tr('Form1', 'The month field "%1" is longer than two characters.'),
        Year: tr('Form1', 'The year field "%1" is longer than four characters.'),
    },
    OutOfRange: { WholeDate: tr('Form1', 'The date falls outside the years 100 to 9999.') },
};
const describe = ({ kind, field, fieldText }) => arg(failureSentences[kind][field], shownWithHiddenCharacters(fieldText));

// The reckoning, downloaded while the form is shown; until it is here, RUN
// says so.
let reckoning = null;
// Why it is not here, as showProblem takes it: null while it downloads.
let unavailable = null;

function showProblem({ text, canRetry }) {
    byId('problem-text').textContent = text;
    byId('retry').hidden = !canRetry;
    byId('problem').hidden = false;
}

// A page opened from the disk may not fetch, nor have a service worker.
const fromDisk = location.protocol === 'file:';

class DownloadFailed extends Error {}

function downloaded(response) {
    if (!response.ok)
        throw new DownloadFailed(`${response.url}: ${response.status}`);
    return response;
}

// The module as JavaScript, for a browser that runs no WebAssembly, or
// refuses to compile it, or a page opened from the disk: fetched only there.
function reckoningFromScript() {
    return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = 'reckoning.wasm.js';
        script.onload = () => (globalThis.reckoningInJavaScript ? resolve(globalThis.reckoningInJavaScript)
            : reject(new Error('reckoning.wasm.js did not run')));
        script.onerror = () => reject(new DownloadFailed('reckoning.wasm.js'));
        document.head.append(script);
    });
}

async function moduleExports() {
    if (typeof WebAssembly !== 'object' || fromDisk)
        return reckoningFromScript();
    const response = fetch('reckoning.wasm').then(downloaded, error => {
        throw new DownloadFailed(error.message);
    });
    try {
        return await compileReckoning(response);
    } catch (error) {
        if (error instanceof DownloadFailed)
            throw error;
        console.warn('reckoning.wasm did not compile here, so its JavaScript runs:', error);
        return reckoningFromScript();
    }
}

// What failed, and Try again only where a second download can help.
function loadTheReckoning() {
    unavailable = null;
    byId('problem').hidden = true;
    moduleExports().then(exports => {
        reckoning = reckoningOf(exports);
        byId('problem').hidden = true;
        Form1_Load();
        keepForOffline();
    }, error => {
        console.warn(error);
        unavailable = error instanceof DownloadFailed
            ? { text: tr('Page', 'The reckoning could not be downloaded. Check the connection, then try again.'), canRetry: true }
            : { text: tr('Page', 'This browser cannot reckon the date. Open the page in another browser.'), canRetry: false };
        showProblem(unavailable);
    });
}

// The service worker keeps the page's files for use offline: registered
// only once the form works, so that on a slow connection its requests do not
// share the first download.
function keepForOffline() {
    if ('serviceWorker' in navigator && !fromDisk)
        navigator.serviceWorker.register('service-worker.js').catch(error => console.warn('Not kept for use offline:', error));
}

// Kept between events, as the window keeps them. RUN sets both weights
// together; before the first RUN they are 0.
let DateText = '';
let DayWeight = 0;
let MarketDayWeight = 0;
let shownToday = ''; // the day Label7 and Label8 show
let Timer1 = null;

function showToday(now) {
    const today = reckoning.today(now.getFullYear(), now.getMonth() + 1, now.getDate(), dateSeparator);
    shownToday = now.toDateString();
    showHeard(Label7, today.shortDate, tr('Form1', "Today's date: %1"));
    showHeard(Label8, today.weekday, tr('Form1', "Today's weekday: %1"));
    return today;
}

function Form1_Load() {
    // One reading of the clock, so that Text1 and Label7 show the same day.
    const today = showToday(new Date());
    // What was typed while the reckoning was on its way is the user's.
    if (Text1.value === '') {
        Text1.value = today.entry;
        DateText = today.entry;
        if (document.activeElement === Text1)
            Text1.select();
    }
}

const clock = chooseClockFormat(locale);

// On each second, just after it begins; at once when a hidden tab comes
// back, whose timers the browser held back.
function Timer1_Timer() {
    clearTimeout(Timer1);
    const now = new Date();
    showHeard(Label6, clock.format(now), tr('Form1', 'Time: %1'));
    // The page may stay open past midnight. Text1 and DateText are the user's.
    if (reckoning && now.toDateString() !== shownToday)
        showToday(now);
    Timer1 = setTimeout(Timer1_Timer, 1000 - now.getMilliseconds() + 2);
}

function Command1_Click() {
    if (!reckoning) {
        showProblem(unavailable ?? { text: tr('Page', 'The reckoning is still being downloaded. Try again in a moment.'), canRetry: false });
        return;
    }
    const read = reckoning.read(Text1.value, decimalSeparator);
    if (read.nothingTyped) {
        showEntryFailure(tr('Form1', 'No date was typed.'));
        return;
    }
    if (read.failure) {
        showEntryFailure(describe(read.failure));
        return;
    }

    DateText = read.dateText;
    const { weekday, weekdayWeight, marketDay, marketDayWeight, neton } = read.answer;
    DayWeight = weekdayWeight;
    MarketDayWeight = marketDayWeight;
    showHeard(Label4, weekday);
    showHeard(Label5, marketDay, tr('Form1', 'Market day (pasaran): %1'));
    showHeard(Label10, String(neton));
    // Said once by a screen reader: a new text in the live region, even
    // where it is the same words as the last.
    byId('announcement').replaceChildren(document.createTextNode(
        arg(tr('Form1', '%1, %2, neton %3'), weekday, marketDay, String(neton))));
}

function Command2_Click() {
    clearTimeout(Timer1);
    document.removeEventListener('visibilitychange', comeBack);
    warning.close();
    // The ended page holds no answer for a screen reader to come upon.
    byId('announcement').replaceChildren();
    byId('Form1').hidden = true;
    byId('problem').hidden = true;
    byId('ended').hidden = false;
    byId('restart').focus();
}

// Modal: the form keeps its labels and values, and typing resumes in Text1,
// with the entry selected, once the warning is closed.
function showEntryFailure(why) {
    byId('warning-text').textContent = why;
    // Chromium takes what is outside a modal dialog out of the accessibility
    // tree and puts it back as the dialog closes: a live region that came
    // back holding the last answer would be read out again.
    byId('announcement').replaceChildren();
    warning.showModal();
}

// Text1 takes the focus in the task that closes the warning: the dialog
// gives the focus back to RUN as it closes, and Firefox, told of that
// before a later task moves it on, has a screen reader say RUN first.
function closeWarning() {
    warning.close();
    Text1.focus();
    Text1.select();
}

function comeBack() {
    if (document.visibilityState === 'visible')
        Timer1_Timer();
}

for (const element of document.querySelectorAll('[data-tr]'))
    element.textContent = tr(element.dataset.tr, element.textContent);
document.documentElement.lang = language;

Command1.addEventListener('click', Command1_Click);
Command2.addEventListener('click', Command2_Click);
byId('warning-ok').addEventListener('click', closeWarning);
warning.addEventListener('cancel', event => {
    event.preventDefault();
    closeWarning();
});
byId('retry').addEventListener('click', loadTheReckoning);
byId('restart').addEventListener('click', () => location.reload());
document.addEventListener('visibilitychange', comeBack);

Text1.focus();
loadTheReckoning();
Timer1 = setTimeout(Timer1_Timer, 1000 - new Date().getMilliseconds() + 2);
