// The page: one program at a time in a terminal, which edits each line as a
// terminal does (xterm-pty's line discipline) and hands it to the program
// at Enter. Each program is a script of its own, loaded when it is chosen;
// its module is inside it, so the page runs from a file as from a server.
'use strict';

const names = ['powercalc', 'energyclass', 'paritycount', 'citytemp', 'testmenu', 'quickmenu'];

const terminal = new Terminal({rows: 24, cols: 80, cursorBlink: true});
terminal.open(document.getElementById('terminal'));
const status = document.getElementById('status');
const again = document.getElementById('again');

let master = null; // the line discipline of the run that has the terminal
let current = null;

// The program's console: what the line discipline hands over, one piece at
// a time, an empty piece where Ctrl-D ended the answers.
function console_for(slave) {
    const pieces = [];
    let wake = null;
    slave.onReadable(() => {
        pieces.push(slave.read());
        if (wake) wake();
    });
    return {
        isTerminal: true,
        async read(size) {
            while (pieces.length === 0) await new Promise((resolve) => (wake = resolve));
            wake = null;
            const piece = pieces[0];
            if (piece.length <= size) pieces.shift();
            else pieces[0] = piece.slice(size);
            return Uint8Array.from(piece.slice(0, size));
        },
        write(bytes) {
            slave.write(Array.from(bytes));
            return true;
        },
        error(bytes) {
            slave.write(Array.from(bytes));
        },
    };
}

const loaded = {};
function load(name) {
    loaded[name] ??= new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = `programs/${name}.js`;
        script.onload = () => resolve(window[name]);
        script.onerror = () => reject(new Error(`programs/${name}.js`));
        document.head.append(script);
    });
    return loaded[name];
}

async function run(name) {
    const this_run = {};
    current = this_run;
    again.hidden = true;
    for (const link of document.querySelectorAll('nav a'))
        link.setAttribute('aria-current', link.hash === `#${name}` ? 'true' : 'false');
    if (master) master.dispose();
    terminal.reset();
    const pty = openpty();
    master = pty.master;
    terminal.loadAddon(master);
    terminal.focus();
    status.textContent = `${name}: a correr.`;
    const program = await (await load(name))({host: console_for(pty.slave)});
    await run_program(program);
    if (current !== this_run) return; // another program has the terminal now
    status.textContent = `${name}: o programa terminou.`;
    again.hidden = false;
    again.onclick = () => run_again(name);
}

function run_again(name) {
    run(name).catch(report);
}

function report(error) {
    status.textContent = `Não foi possível correr o programa (${error.message}).`;
}

function start_from_address() {
    const name = location.hash.slice(1);
    if (names.includes(name)) run_again(name);
}

// A program's link starts it, even when the address names it already.
for (const link of document.querySelectorAll('nav a'))
    link.addEventListener('click', () => {
        if (link.hash === location.hash) start_from_address();
    });
window.addEventListener('hashchange', start_from_address);
start_from_address();
