// The site in a real browser: Chromium, headless, driven by puppeteer-core.
// The page is opened from a file and from a server on 127.0.0.1; programs
// are chosen as a user chooses them, each answer typed key by key once its
// prompt shows, and the terminal's rows, read from the page, must show the
// Linux build's dialog with the answers echoed where they were typed.
//
//   node tests/web/browser_test.js build/web build/default/bin [screenshot.png]
//
// Prints the site's size and the time from opening the page to the first
// prompt: figures for the benchmark, not limits.
'use strict';
const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const [web, linux, screenshot] = process.argv.slice(2);
const site = path.resolve(web, 'site');
const puppeteer = require(path.resolve(web, 'npm/node_modules/puppeteer-core'));

const menu =
    '\n-------MENU-------\n1 - SAIR DO PROGRAMA\n10 - TESTAR PROGRAMA 1\n100 - TESTAR PROGRAMA 2' +
    '\n1000 - TESTAR PROGRAMA 3\n2000 - TESTAR PROGRAMA 4\nIntroduza a sua opcao: ';
const value = '\nInsira um numero do valor entre 0 e 1: ';
const first_city = '\nInsira o nome de uma cidade: ';
const second_city = '\nInsira o nome de outra cidade: ';
const temperature = '\nInsira a media da temperatura: ';

// An answer: the keys typed, what the terminal echoes, and what the program
// gets; null for Ctrl-D on an empty line, which ends the input.
function typed(keys, answer = keys) {
    return {keys, answer};
}

// Turns: what the program shows, then what is typed, and so on; the last
// is shown.
const dialogs = [
    {
        name: 'menu_into_an_exercise',
        program: 'testmenu',
        turns: [menu, typed('2000'), '\nBem-vindo ao programa 4.' + first_city, typed('Lisboa'),
            second_city, typed('Porto'), temperature, typed('10'),
            '\nCidade vencedora com 57.5: classificacao suficiente'],
    },
    {name: 'comma_decimal', program: 'energyclass', turns: [value, typed('0,5'), '\nClasse energetica: A']},
    {
        name: 'backspace',
        program: 'energyclass',
        turns: [value, typed('0,7{Backspace}6', '0,6'), '\nClasse energetica: B'],
    },
    {
        name: 'ctrl_d_on_an_empty_line',
        program: 'citytemp',
        turns: [first_city, typed('Lisboa'), second_city, typed('{Ctrl-D}', null),
            '\nErro! Entrada invalida.'],
    },
];

// The dialog as the Linux build writes it into a pipe, for the answers.
function linux_dialog(dialog) {
    const answers = dialog.turns.filter((t) => typeof t !== 'string').map((t) => t.answer);
    const until_the_end = answers.includes(null) ? answers.slice(0, answers.indexOf(null)) : answers;
    const input = until_the_end.map((a) => a + '\n').join('');
    return execFileSync(path.join(linux, dialog.program), {input}).toString();
}

// The screen once the turns up to turn k have passed: on a terminal the
// answers are echoed, and the program ends its last line.
function screen_after(dialog, k) {
    let text = '';
    for (const turn of dialog.turns.slice(0, k + 1))
        text += typeof turn === 'string' ? turn : turn.answer === null ? '' : turn.answer + '\n';
    return k + 1 === dialog.turns.length ? text + '\n' : text;
}

function rows_of(text) {
    const rows = text.split('\n').map((row) => row.trimEnd());
    while (rows.length > 0 && rows[rows.length - 1] === '') rows.pop();
    return rows;
}

async function screen_rows(page) {
    const rows = await page.$$eval('.xterm-rows > div', (divs) =>
        divs.map((div) => div.textContent.replace(/\u00a0/g, ' ').trimEnd()));
    while (rows.length > 0 && rows[rows.length - 1] === '') rows.pop();
    return rows;
}

async function until_shown(page, text, what) {
    const want = rows_of(text);
    const deadline = Date.now() + 20000;
    let rows;
    do {
        rows = await screen_rows(page);
        if (JSON.stringify(rows) === JSON.stringify(want)) return;
        await new Promise((resolve) => setTimeout(resolve, 20));
    } while (Date.now() < deadline);
    assert.deepStrictEqual(rows, want, what);
}

async function type_keys(page, keys) {
    for (const part of keys.split(/(\{[^}]*\})/)) {
        if (part === '{Backspace}') {
            await page.keyboard.press('Backspace');
        } else if (part === '{Ctrl-D}') {
            await page.keyboard.down('Control');
            await page.keyboard.press('KeyD');
            await page.keyboard.up('Control');
        } else if (part !== '') {
            await page.keyboard.type(part, {delay: 5});
        }
    }
    if (keys !== '{Ctrl-D}') await page.keyboard.press('Enter');
}

// Types the dialog into a program that has just started on the page.
async function hold(page, dialog, where) {
    let shown = '';
    for (let k = 0; k < dialog.turns.length; k++) {
        const turn = dialog.turns[k];
        if (typeof turn === 'string') {
            shown += turn;
            await until_shown(page, screen_after(dialog, k), `${where}: ${dialog.name}, turn ${k}`);
        } else {
            await type_keys(page, turn.keys);
        }
    }
    assert.strictEqual(shown, linux_dialog(dialog), `${dialog.name}: the Linux build's dialog`);
}

async function choose(page, program) {
    await page.click(`nav a[href="#${program}"]`);
}

function serve(root) {
    const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css'};
    const server = http.createServer((request, response) => {
        const file = path.join(root, path.normalize(new URL(request.url, 'http://x').pathname));
        if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'text/plain'});
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function site_size() {
    let raw = 0;
    let gzipped = 0;
    const walk = (dir) => {
        for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
            const file = path.join(dir, entry.name);
            if (entry.isDirectory()) {
                walk(file);
            } else {
                const bytes = fs.readFileSync(file);
                raw += bytes.length;
                gzipped += zlib.gzipSync(bytes, {level: 9}).length;
            }
        }
    };
    walk(site);
    return {raw, gzipped};
}

async function main() {
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'];
    if (process.getuid?.() === 0) args.push('--no-sandbox'); // Chromium will not start as root else
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        args,
        userDataDir: fs.mkdtempSync(path.join(require('os').tmpdir(), 'chromium-')),
    });
    const server = await serve(site);
    const origins = {
        file: 'file://' + path.join(site, 'index.html'),
        server: `http://127.0.0.1:${server.address().port}/index.html`,
    };
    const failures = [];
    const figures = [];
    try {
        for (const [where, address] of Object.entries(origins)) {
            const page = await browser.newPage();
            page.setDefaultTimeout(20000);
            const errors = [];
            page.on('pageerror', (e) => errors.push(e.message));
            page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
            try {
                await page.goto(address);
                for (const dialog of dialogs) {
                    await choose(page, dialog.program);
                    await hold(page, dialog, where);
                }
                // Run again, once the program has ended.
                const last = dialogs[dialogs.length - 1];
                await page.waitForSelector('#again:not([hidden])');
                await page.click('#again');
                await hold(page, last, `${where}, again`);

                // A link to one program opens it at once.
                const started = Date.now();
                await page.goto(address + '#energyclass');
                await until_shown(page, value, `${where}: #energyclass`);
                figures.push(`${where}: first prompt ${Date.now() - started} ms after opening`);
                await hold(page, dialogs[1], `${where}, #energyclass`);
                if (screenshot && where === 'file') await page.screenshot({path: screenshot, fullPage: true});
                assert.deepStrictEqual(errors, [], `${where}: errors on the page`);
                console.log(`ok: ${where}`);
            } catch (e) {
                failures.push(e);
            }
            await page.close();
        }
    } finally {
        server.close();
        await browser.close();
    }
    const size = site_size();
    console.log(`site: ${size.raw} bytes, ${size.gzipped} gzipped; ${figures.join('; ')}`);
    for (const e of failures) console.error(e.message);
    process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
