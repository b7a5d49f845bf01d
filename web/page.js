// The page: one program at a time, its dialog shown as a terminal shows it
// (transcript.js), the answer typed in a native field right behind it
// (keys.js), the program run in a session whose host is the page
// (session.js); below, the packages to install (downloads.js).
import {attach_keys} from './keys.js';
import {new_session, program_loader} from './session.js';
import {new_transcript} from './transcript.js';
import {offer_downloads} from './downloads.js';

// What to do about a program that did not load depends on where the page
// was opened: a folder from the zip, or a server.
const problems_from_a_file = {
    missing: (name) => `Não foi possível carregar o programa ${name}. Se abriu a página a partir do ` +
        'zip, extraia a pasta toda e abra o index.html que está nela.',
    damaged: (name) => `O programa ${name} está danificado e não arrancou. Extraia de novo ` +
        'a pasta toda do zip.',
};
const problems_from_a_server = {
    missing: (name) => `Não foi possível carregar o programa ${name}. Recarregue a página; se o ` +
        'problema continuar, verifique a ligação à rede.',
    damaged: (name) => `O programa ${name} está danificado e não arrancou. Recarregue a página; se ` +
        'o problema continuar, avise quem publicou a página.',
};

// The programs' list and dialog; current is the session that has the
// dialog.
function open_page() {
    const element = (id) => document.getElementById(id);
    const links = [...document.querySelectorAll('nav a')];
    const names = links.map((link) => link.hash.slice(1));
    const status = element('status');
    const answer = element('answer');
    const end_button = element('end');
    const again = element('again');
    const from_a_file = location.protocol === 'file:';
    const problems = from_a_file ? problems_from_a_file : problems_from_a_server;
    const title = document.title;
    const load = program_loader(from_a_file);
    let current = null;

    // After each change, once a frame, the line being answered comes into
    // view with the button that ends the answers below it.
    let following = false;
    const dialog = new_transcript({transcript: element('transcript'), question: element('question'),
        dropped: element('dropped'), answer}, () => {
        if (following) return;
        following = true;
        requestAnimationFrame(() => {
            following = false;
            if (current?.live) end_button.parentElement.scrollIntoView({block: 'nearest'});
        });
    });

    // The status line, which a screen reader says as it changes; said is
    // false where it is said otherwise.
    function tell(text, said = true) {
        if (said) status.removeAttribute('aria-live');
        else status.setAttribute('aria-live', 'off');
        status.textContent = text;
    }

    // Hands text over to the program, echoed into the dialog as the
    // terminal echoes it; an empty text ends the answers.
    function hand_over(text) {
        const session = current;
        if (!session?.live) return;
        session.flush();
        if (text !== '') dialog.add(text, 'answer');
        session.hand_over(text);
    }

    const keys = attach_keys({line: element('line'), answer}, {hand_over, interrupt});

    function interrupt() {
        const session = current;
        if (!session?.live) return;
        session.flush();
        dialog.add(answer.value + '^C\n', 'answer');
        answer.value = '';
        finish(session, `${session.name}: o programa foi interrompido.`);
    }

    // The end button ends the answers as Ctrl-D does, twice after a text:
    // what is in the field is the last answer.
    end_button.addEventListener('click', () => {
        if (answer.value !== '') keys.end_answers();
        keys.end_answers();
        answer.focus();
    });

    // At the end the focus stays where it was, in the field, now
    // read-only: nothing moves it while a screen reader says the result,
    // and an Enter pressed once more reruns nothing. Tab goes on to the
    // button that does. What the status line says of the end is said after
    // the dialog's last piece, as part of it, where that piece is still to
    // be said: a screen reader says each change of the page as it comes,
    // cutting short the one before, and the status said apart would cut
    // the result short.
    function finish(session, message) {
        session.flush();
        session.live = false;
        answer.readOnly = true;
        end_button.hidden = true;
        again.hidden = false;
        again.onclick = () => start(session.name);
        const told = `${message} Para o correr outra vez, use o botão Correr de novo, a seguir ao diálogo.`;
        const last = dialog.unsaid_last();
        if (last !== null) last.dataset.end = ` ${told}`;
        tell(told, last === null);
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

    async function run_to_end(name) {
        if (current) current.live = false; // the program that had the dialog is left waiting
        const session = new_session(name, (text) => {
            if (session === current) dialog.add(text, null);
        });
        current = session;
        const link = links.find((l) => l.hash === `#${name}`);
        const loading = load(name, link.dataset.script); // before the page is laid out for the program
        for (const l of links) l.setAttribute('aria-current', l === link ? 'true' : 'false');
        document.title = `${name} — ${title}`;
        dialog.clear();
        element('dropped').hidden = true;
        answer.value = '';
        answer.readOnly = false;
        keys.restart();
        document.documentElement.classList.add('running');
        end_button.hidden = false;
        again.hidden = true;
        tell(`${name}: a correr.`);
        answer.focus({preventScroll: true});
        end_button.parentElement.scrollIntoView({block: 'nearest'});
        let program;
        try {
            program = await (await loading)({host: session.host});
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

    // The list of the programs, with none running: the one that had the
    // dialog is left waiting.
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
    function start_from_address() {
        const name = location.hash.slice(1);
        if (names.includes(name)) start(name);
        else show_list();
    }

    // A click on the dialog puts the focus in the answer field, unless it
    // selects text.
    element('terminal').addEventListener('click', () => {
        if (current?.live && document.getSelection().isCollapsed) answer.focus({preventScroll: true});
    });

    // The whole dialog to the clipboard, as the page shows it; where the
    // browser has no clipboard for the page (a file, in some), the older
    // copy of a selection.
    element('copy').addEventListener('click', async () => {
        const transcript = element('transcript');
        try {
            await navigator.clipboard.writeText(transcript.textContent);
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
        return;
    }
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
function offer_to_install() {
    if (location.protocol !== 'http:' && location.protocol !== 'https:') return;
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

// The program named in the address starts first: the rest of the page's
// work comes after.
open_page();
offer_to_install();
if (Array.isArray(window.packages) && window.packages.length > 0) offer_downloads(window.packages);
