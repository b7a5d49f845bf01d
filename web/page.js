// The page: one program at a time, its dialog shown as a terminal shows it.
// What the program writes goes into a transcript, a live region that a
// screen reader speaks as it grows; the answer is typed in a native field
// right behind it, and Enter hands it over with its line feed, as a
// terminal's line discipline does. Each program is a script of its own,
// loaded when it is chosen; its module is inside it, so the page runs from
// a file as from a server.
'use strict';

const links = [...document.querySelectorAll('nav a')];
const names = links.map((link) => link.hash.slice(1));
const status = document.getElementById('status');
const terminal = document.getElementById('terminal');
const transcript = document.getElementById('transcript');
const line = document.getElementById('line');
const answer = document.getElementById('answer');
const end = document.getElementById('end');
const again = document.getElementById('again');
const copy = document.getElementById('copy');
const question = document.getElementById('question');
const dropped = document.getElementById('dropped');
const from_a_file = location.protocol === 'file:';

let current = null; // the session that has the dialog

// A session of a program: the answers handed over and not yet read, as pieces
// of bytes from the one at head, offset bytes into it; an empty piece is
// where the answers were ended.
function new_session(name) {
    return {name, pieces: [], head: 0, offset: 0, wake: null, live: true,
        decoder: new TextDecoder(), shown: []};
}

// Takes up to size bytes of the answers; the end of the answers is a read
// of its own.
function take(session, size) {
    const parts = [];
    let n = 0;
    while (session.head < session.pieces.length && n < size) {
        const piece = session.pieces[session.head];
        if (piece.length === 0) {
            if (n === 0) session.head++;
            break;
        }
        const part = piece.subarray(session.offset, session.offset + size - n);
        parts.push(part);
        n += part.length;
        session.offset += part.length;
        if (session.offset === piece.length) {
            session.head++;
            session.offset = 0;
        }
    }
    if (session.head === session.pieces.length) {
        session.pieces = [];
        session.head = 0;
    }
    const bytes = new Uint8Array(n);
    let at = 0;
    for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
    }
    return bytes;
}

// The program's host (web/run_program.js says what it does), a terminal.
// Its text is shown once the program waits, in one piece however many
// writes made it.
function console_for(session) {
    return {
        isTerminal: true,
        async read(size) {
            while (session.head === session.pieces.length)
                await new Promise((resolve) => (session.wake = resolve));
            session.wake = null;
            return take(session, size);
        },
        write(bytes) {
            show(session, session.decoder.decode(bytes, {stream: true}));
            return true;
        },
        error(bytes) {
            show(session, new TextDecoder().decode(bytes));
        },
    };
}

function show(session, text) {
    if (session.shown.length === 0) queueMicrotask(() => flush(session));
    session.shown.push(text);
}

function flush(session) {
    const text = session.shown.join('');
    session.shown = [];
    if (session === current && text !== '') add_to_dialog(text, null);
}

// The dialog is added to, never rewritten: a screen reader says each
// piece once, the echo of an answer and what follows it. The pieces go
// into chunks of a hundred lines; the last chunk is inline text that the
// answer field follows, and a chunk full of ended lines is a block of its
// own, contained, that the browser lays out and paints once, so that an
// answer costs the same at any length of the dialog. The page keeps the
// last lines of a dialog, as a terminal keeps its scrollback, and says so
// once it has dropped some.
const scrollback = 10000;
const chunk_size = 100;
let chunk = null; // the chunk still open, and its count of ended lines
let chunk_lines = 0;
let kept = []; // the chunks ended, each with its count of lines
let kept_lines = 0;
let last_line = ''; // the line still open: the question being answered
let turn = null; // the piece that an echo began, which the program's text joins
let asked = ''; // the end of last_line, the question that describes the field
let newest = null; // the piece added since the page was last drawn, which no screen reader has yet

function clear_dialog() {
    transcript.replaceChildren();
    chunk = null;
    chunk_lines = 0;
    kept = [];
    kept_lines = 0;
    last_line = '';
    turn = null;
    asked = '';
    question.textContent = '';
}

function add_to_dialog(text, kind) {
    const cut = text.lastIndexOf('\n') + 1;
    if (count_lines(text) > scrollback) {
        text = last_lines(text.slice(0, cut), scrollback) + text.slice(cut);
        clear_dialog();
        dropped.hidden = false;
    }
    for (let at = 0; at < text.length;) {
        if (chunk === null) {
            chunk = document.createElement('div');
            transcript.append(chunk);
        }
        let end = at;
        while (chunk_lines < chunk_size) {
            const feed = text.indexOf('\n', end);
            if (feed < 0) break;
            end = feed + 1;
            chunk_lines++;
        }
        if (chunk_lines < chunk_size) end = text.length;
        const part = text.slice(at, end);
        add_piece(part, kind);
        const feed = part.lastIndexOf('\n');
        last_line = feed < 0 ? last_line + part : part.slice(feed + 1);
        if (chunk_lines === chunk_size) {
            chunk.className = 'ended';
            kept.push({chunk, lines: chunk_lines});
            kept_lines += chunk_lines;
            chunk = null;
            chunk_lines = 0;
        }
        at = end;
    }
    while (kept.length > 0 && kept_lines + chunk_lines - kept[0].lines >= scrollback) {
        const first = kept.shift();
        first.chunk.remove();
        kept_lines -= first.lines;
        dropped.hidden = false;
    }
    if (kind === null) {
        asked = last_line.slice(-300);
        if (document.activeElement !== answer) question.textContent = asked;
    }
    follow();
}

// The answer field is described by its question, which changes only while
// the field does not have the focus: with the focus in it, a screen reader
// says the new lines of the dialog, and would say a description changed
// under the focus as well, the question twice.
answer.addEventListener('blur', () => (question.textContent = asked));

function count_lines(text) {
    let n = 0;
    for (let at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) n++;
    return n;
}

// The last n lines of a text that ends with a line feed.
function last_lines(text, n) {
    let at = text.length - 1;
    for (let i = 0; i < n && at >= 0; i++) at = text.lastIndexOf('\n', at - 1);
    return text.slice(at + 1);
}

// Each turn of the dialog, an answer's echo with what the program writes
// after it, is an element that the accessibility tree keeps as an object
// of its own: a screen reader says it once, and whole, when it is added.
// Text added to a chunk's own text is said as the whole chunk again, and of
// two elements added at once a screen reader may say the last alone.
function add_piece(text, kind) {
    if (newest === null) requestAnimationFrame(() => (newest = null));
    if (kind === 'answer') {
        const echo = document.createElement('span');
        echo.className = 'answer';
        echo.textContent = text;
        turn = document.createElement('code');
        turn.append(echo);
        chunk.append(turn);
        newest = turn;
    } else if (turn?.parentNode === chunk) {
        turn.append(text);
        turn = null;
    } else {
        newest = document.createElement('code');
        newest.textContent = text;
        chunk.append(newest);
    }
}

// The status line, which a screen reader says as it changes; said is
// false where it is said otherwise.
function tell(text, said = true) {
    if (said) status.removeAttribute('aria-live');
    else status.setAttribute('aria-live', 'off');
    status.textContent = text;
}

// After each change, once a frame, the line being answered comes into view
// with the button that ends the answers below it.
let following = false;
function follow() {
    if (following) return;
    following = true;
    requestAnimationFrame(() => {
        following = false;
        if (current?.live) end.parentElement.scrollIntoView({block: 'nearest'});
    });
}

// Hands text over to the program, echoed into the dialog as the terminal
// echoes it; an empty text ends the answers.
function hand_over(text) {
    const session = current;
    if (!session?.live) return;
    flush(session);
    if (text !== '') add_to_dialog(text, 'answer');
    session.pieces.push(new TextEncoder().encode(text));
    if (session.wake) session.wake();
}

// The answers given on this page, for the up and down arrows; recalled is
// the one in the field, draft what was typed before the first arrow.
const answers_given = [];
let recalled = 0;
let draft = '';

function remember(text) {
    if (text !== '' && text !== answers_given[answers_given.length - 1]) answers_given.push(text);
    if (answers_given.length > 1000) answers_given.splice(0, answers_given.length - 1000);
    recalled = answers_given.length;
}

function recall(step) {
    const to = recalled + step;
    if (to < 0 || to > answers_given.length) return;
    if (recalled === answers_given.length) draft = answer.value;
    recalled = to;
    answer.value = to === answers_given.length ? draft : answers_given[to];
    answer.setSelectionRange(answer.value.length, answer.value.length);
}

line.addEventListener('submit', (event) => {
    event.preventDefault();
    remember(answer.value);
    hand_over(answer.value + '\n');
    answer.value = '';
});

// Several lines pasted are answers typed one after the other: each
// complete line is handed over, and the last stays in the field.
answer.addEventListener('paste', (event) => {
    const text = event.clipboardData?.getData('text/plain') ?? '';
    if (!/[\r\n]/.test(text)) return;
    event.preventDefault();
    const lines = text.split(/\r\n|\r|\n/);
    const last = lines.pop();
    const before = answer.value.slice(0, answer.selectionStart);
    const after = answer.value.slice(answer.selectionEnd);
    lines[0] = before + lines[0];
    for (const pasted of lines.slice(-1000)) remember(pasted);
    hand_over(lines.join('\n') + '\n');
    answer.value = last + after;
    answer.setSelectionRange(last.length, last.length);
});

function nothing_selected() {
    return answer.selectionStart === answer.selectionEnd && document.getSelection().isCollapsed;
}

// Ctrl-D ends the answers on an empty line and hands over the text before
// it otherwise; Ctrl-C with nothing selected interrupts the program, as on
// a terminal.
answer.addEventListener('keydown', (event) => {
    const key = event.key.toLowerCase();
    const ctrl = event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
    if (ctrl && key === 'd') {
        event.preventDefault();
        end_answers();
    } else if (ctrl && key === 'c' && nothing_selected()) {
        event.preventDefault();
        interrupt();
    } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        recall(event.key === 'ArrowUp' ? -1 : 1);
    }
});

function end_answers() {
    const text = answer.value;
    answer.value = '';
    remember(text);
    hand_over(text);
}

function interrupt() {
    const session = current;
    if (!session?.live) return;
    echo_last(session, answer.value + '^C\n');
    finish(session, `${session.name}: o programa foi interrompido.`);
}

// Echoes the last text of a session that is about to be left where it waits.
function echo_last(session, text) {
    flush(session);
    add_to_dialog(text, 'answer');
    answer.value = '';
}

// The end button ends the answers as Ctrl-D does, twice after a text: what
// is in the field is the last answer.
end.addEventListener('click', () => {
    if (answer.value !== '') end_answers();
    end_answers();
    answer.focus();
});

// At the end the focus stays where it was, in the field, now read-only:
// nothing moves it while a screen reader says the result, and an Enter
// pressed once more reruns nothing. Tab goes on to the button that does.
// What the status line says of the end is said after the dialog's last
// piece, as part of it, where that piece is still to be said: a screen
// reader says each change of the page as it comes, cutting short the one
// before, and the status said apart would cut the result short.
function finish(session, message) {
    flush(session);
    session.live = false;
    answer.readOnly = true;
    end.hidden = true;
    again.hidden = false;
    again.onclick = () => start(session.name);
    const told = `${message} Para o correr outra vez, use o botão Correr de novo, a seguir ao diálogo.`;
    const last = transcript.lastElementChild?.lastElementChild ?? null;
    if (last !== null && last === newest) last.dataset.end = ` ${told}`;
    tell(told, last === null || last !== newest);
    again.scrollIntoView({block: 'nearest'});
}

// A program that cannot start, or stops with an error, leaves the list
// and the status line that says what to do.
function fail(session, message) {
    if (session === null || session !== current) return;
    session.live = false;
    document.documentElement.classList.remove('running');
    tell(message);
}

// A program's script, which makes its instances, with its module beside
// it: fetched, and compiled as it comes, from a server; from a file, its
// bytes from a script of their own. Each is named for what it holds.
const loaded = {};
function load(name) {
    const script = links.find((link) => link.hash === `#${name}`).dataset.script;
    const module = script.replace(/\.js$/, '.wasm');
    loaded[name] ??= Promise.all([add_script(script), from_a_file ? add_script(`${module}.js`) : null]).then(() => {
        const make = window[name];
        const bytes = from_a_file ? bytes_of(window.program_modules?.[module]) : undefined;
        if (typeof make !== 'function') throw new Error('damaged');
        return (options) => make({...options, locateFile: () => module, wasmBinary: bytes});
    }, (e) => {
        delete loaded[name];
        throw e;
    });
    return loaded[name];
}

function add_script(source) {
    return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = source;
        script.onload = resolve;
        script.onerror = () => reject(new Error('missing'));
        document.head.append(script);
    });
}

function bytes_of(hex) {
    if (typeof hex !== 'string') throw new Error('damaged');
    const bytes = new Uint8Array(hex.length / 2);
    for (let i = 0; i < bytes.length; i++) bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
    return bytes;
}

// What to do about a program that did not load depends on where the page
// was opened: a folder from the zip, or a server.
const problems = from_a_file ? {
    missing: (name) => `Não foi possível carregar o programa ${name}. Se abriu a página a partir do ` +
        'zip, extraia a pasta toda e abra o index.html que está nela.',
    damaged: (name) => `O programa ${name} está danificado e não arrancou. Extraia de novo ` +
        'a pasta toda do zip.',
} : {
    missing: (name) => `Não foi possível carregar o programa ${name}. Recarregue a página; se o ` +
        'problema continuar, verifique a ligação à rede.',
    damaged: (name) => `O programa ${name} está danificado e não arrancou. Recarregue a página; se ` +
        'o problema continuar, avise quem publicou a página.',
};

async function run_to_end(name) {
    if (current) current.live = false; // the program that had the dialog is left waiting
    const session = new_session(name);
    current = session;
    const loading = load(name); // before the page is laid out for the program
    for (const link of links) link.setAttribute('aria-current', link.hash === `#${name}` ? 'true' : 'false');
    document.title = `${name} — ${title}`;
    clear_dialog();
    dropped.hidden = true;
    answer.value = '';
    answer.readOnly = false;
    recalled = answers_given.length;
    document.documentElement.classList.add('running');
    end.hidden = false;
    again.hidden = true;
    tell(`${name}: a correr.`);
    answer.focus({preventScroll: true});
    end.parentElement.scrollIntoView({block: 'nearest'});
    let program;
    try {
        program = await (await loading)({host: console_for(session)});
    } catch (e) {
        return fail(session, (problems[e.message] ?? problems.damaged)(name));
    }
    if (current !== session) return;
    try {
        await run_program(program);
    } catch {
        return fail(session, `O programa ${name} parou com um erro. Recarregue a página e tente de novo.`);
    }
    if (session.live) finish(session, `${name}: o programa terminou.`);
}

// The list of the programs, with none running: the one that had the dialog
// is left waiting.
function show_list() {
    if (current) current.live = false;
    current = null;
    for (const link of links) link.setAttribute('aria-current', 'false');
    document.title = title;
    document.documentElement.classList.remove('running');
    tell('Escolha um programa.');
}

function start(name) {
    run_to_end(name).catch((e) => fail(current, `${name}: ${e.message}`));
}

// The address names the program running, as a link does: Back and
// Forward move between the list and the programs.
const title = document.title;
function start_from_address() {
    const name = location.hash.slice(1);
    if (names.includes(name)) start(name);
    else show_list();
}

// A click on the dialog puts the focus in the answer field, unless it
// selects text.
terminal.addEventListener('click', () => {
    if (current?.live && document.getSelection().isCollapsed) answer.focus({preventScroll: true});
});

// The whole dialog to the clipboard, as the page shows it; where the
// browser has no clipboard for the page (a file, in some), the older copy
// of a selection.
copy.addEventListener('click', async () => {
    const text = transcript.textContent;
    try {
        await navigator.clipboard.writeText(text);
    } catch {
        const selection = document.getSelection();
        selection.selectAllChildren(transcript);
        document.execCommand('copy');
        selection.removeAllRanges();
    }
    tell('O diálogo foi copiado.');
});

if (typeof WebAssembly !== 'object') {
    document.documentElement.classList.remove('running');
    tell('Este navegador não corre WebAssembly, de que os programas precisam. Abra a página num ' +
        'navegador atual, como o Firefox, o Chrome, o Edge ou o Safari.');
} else {
    // A program's link starts it, even when the address names it already.
    for (const link of links)
        link.addEventListener('click', () => {
            if (link.hash === location.hash) start_from_address();
        });
    window.addEventListener('hashchange', start_from_address);
    start_from_address();
}


// Served over the web, the page can be installed and opens without a
// network once visited; from a file it runs as it is.
if (location.protocol === 'http:' || location.protocol === 'https:') {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    navigator.serviceWorker?.register('service_worker.js').then(offer_a_new_version, () => {});
}

// A new version of the site waits, once its service worker has kept its
// files, until no page of the old one is open, so that this page runs the
// programs of its own version to the end; the page says that it is there,
// and its button takes it: the new worker takes over, and the page loads
// anew from it. A page of the old version that another one's button left
// to the new worker says so too; the first worker, which takes the page
// it was installed from, is no new version.
function offer_a_new_version(registration) {
    const notice = document.getElementById('new-version');
    const old = navigator.serviceWorker.controller !== null;
    let asked = false;
    const waiting = () => {
        if (registration.waiting && navigator.serviceWorker.controller) notice.hidden = false;
    };
    registration.addEventListener('updatefound', () =>
        registration.installing?.addEventListener('statechange', waiting));
    waiting();
    document.getElementById('update').addEventListener('click', () => {
        asked = true;
        if (registration.waiting) registration.waiting.postMessage('take over');
        else location.reload();
    });
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (asked) location.reload();
        else if (old) notice.hidden = false;
    });
}
