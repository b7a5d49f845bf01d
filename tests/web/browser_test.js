// The site in a real browser: Chromium, headless, driven by puppeteer-core.
// The page is opened from a file and from a server on 127.0.0.1; programs
// are chosen as a user chooses them, each answer typed key by key once its
// prompt shows, and the dialog read back from the page must be the Linux
// build's, with the answers echoed where they were typed. Then what people
// do on any page: a phone, a laptop and 200 % zoom, the keyboard alone and
// a screen reader's view, pasting, editing, typing ahead, huge pastes, a
// visit without a network, and a broken site.
//
//   cmake --build --preset web --target browser_test_packages    # npm ci, once
//   node tests/web/browser_test.js build/web build/default/bin [screenshot folder]
//
// Prints the site's size, the time from opening the page to the first
// prompt and the time a huge paste takes: figures for the benchmark, not
// limits.
'use strict';
const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const [web, linux, screenshots] = process.argv.slice(2);
const site = path.resolve(web, 'site');
const npm = path.resolve(web, 'npm/node_modules');
const puppeteer = require(path.join(npm, 'puppeteer-core'));
const axe = fs.readFileSync(path.join(npm, 'axe-core/axe.min.js'), 'utf8');

const menu =
    '\n-------MENU-------\n1 - SAIR DO PROGRAMA\n10 - TESTAR PROGRAMA 1\n100 - TESTAR PROGRAMA 2' +
    '\n1000 - TESTAR PROGRAMA 3\n2000 - TESTAR PROGRAMA 4\nIntroduza a sua opcao: ';
const value = '\nInsira um numero do valor entre 0 e 1: ';
const first_city = '\nInsira o nome de uma cidade: ';
const second_city = '\nInsira o nome de outra cidade: ';
const temperature = '\nInsira a media da temperatura: ';
const choice = '\nInsira uma das seguintes opcoes 1 para num par ou 2 para num impar: ';

// An answer: the keys typed, and what the program gets; null for the end
// of the answers (Ctrl-D on an empty line, or the end button).
function typed(keys, answer = keys) {
    return {keys, answer};
}

// Turns: what the program shows, then what is typed, and so on; the last
// is shown.
const city_dialog = {
    name: 'menu_into_an_exercise',
    program: 'testmenu',
    turns: [menu, typed('2000'), '\nBem-vindo ao programa 4.' + first_city, typed('Lisboa'), second_city,
        typed('Porto'), temperature, typed('10'), '\nCidade vencedora com 57.5: classificacao suficiente'],
};
const dialogs = [
    city_dialog,
    {name: 'comma_decimal', program: 'energyclass', turns: [value, typed('0,5'), '\nClasse energetica: A']},
    {
        name: 'backspace',
        program: 'energyclass',
        turns: [value, typed('0,7{Backspace}6', '0,6'), '\nClasse energetica: B'],
    },
    {
        name: 'home_and_end',
        program: 'energyclass',
        turns: [value, typed('5{Home}0,{End}', '0,5'), '\nClasse energetica: A'],
    },
    {
        name: 'left_and_delete',
        program: 'energyclass',
        turns: [value, typed('0,95{ArrowLeft}{ArrowLeft}{Delete}', '0,5'), '\nClasse energetica: A'],
    },
    {
        name: 'up_brings_back_the_answer_before',
        program: 'citytemp',
        turns: [first_city, typed('Lisboa'), second_city, typed('{ArrowUp}', 'Lisboa'), temperature,
            typed('{ArrowUp}{ArrowUp}{ArrowDown}', 'Lisboa'), '\nErro! Entrada invalida.'],
    },
    {
        name: 'ctrl_d_on_an_empty_line',
        program: 'citytemp',
        turns: [first_city, typed('Lisboa'), second_city, typed('{Ctrl-D}', null), '\nErro! Entrada invalida.'],
    },
];

function answers_of(dialog) {
    const answers = dialog.turns.filter((t) => typeof t !== 'string').map((t) => t.answer);
    return answers.includes(null) ? answers.slice(0, answers.indexOf(null)) : answers;
}

function linux_output(program, input) {
    return execFileSync(path.join(linux, program), {input, maxBuffer: 1 << 26}).toString();
}

// The dialog as the Linux build writes it into a pipe, for the answers.
function linux_dialog(dialog) {
    return linux_output(dialog.program, answers_of(dialog).map((a) => a + '\n').join(''));
}

// The page once the turns up to turn k have passed: the answers echoed,
// and the program's last line ended, as on a terminal.
function screen_after(dialog, k) {
    let text = '';
    for (const turn of dialog.turns.slice(0, k + 1))
        text += typeof turn === 'string' ? turn : turn.answer === null ? '' : turn.answer + '\n';
    return k + 1 === dialog.turns.length ? text + '\n' : text;
}

const shown = (page) => page.$eval('#transcript', (t) => t.textContent);

async function until(what, test) {
    const deadline = Date.now() + 20000;
    for (;;) {
        const result = await test();
        if (result === true) return;
        if (Date.now() > deadline) assert.fail(`${what}: ${result}`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

async function until_shown(page, text, what) {
    let last;
    await until(what, async () => (last = await shown(page)) === text || `shows ${JSON.stringify(last)}`);
}

async function type_keys(page, keys) {
    for (const part of keys.split(/(\{[^}]*\})/)) {
        if (part === '{Ctrl-D}') {
            await page.keyboard.down('Control');
            await page.keyboard.press('KeyD');
            await page.keyboard.up('Control');
        } else if (part.startsWith('{')) {
            await page.keyboard.press(part.slice(1, -1));
        } else if (part !== '') {
            await page.keyboard.type(part, {delay: 5});
        }
    }
    if (keys !== '{Ctrl-D}') await page.keyboard.press('Enter');
}

// Types the dialog into a program that has just started on the page; check
// runs at each prompt.
async function hold(page, dialog, where, check = async () => {}) {
    let output = '';
    for (let k = 0; k < dialog.turns.length; k++) {
        const turn = dialog.turns[k];
        if (typeof turn === 'string') {
            output += turn;
            await until_shown(page, screen_after(dialog, k), `${where}: ${dialog.name}, turn ${k}`);
            await check(k + 1 === dialog.turns.length);
        } else {
            await type_keys(page, turn.keys);
        }
    }
    assert.strictEqual(output, linux_dialog(dialog), `${dialog.name}: the Linux build's dialog`);
}

// Opens the page anew, even at the address it has.
async function open(page, address) {
    await page.goto('about:blank');
    await page.goto(address);
}

async function choose(page, program) {
    await page.click(`nav a[href="#${program}"]`);
}

// Pastes text into the answer field as the browser hands over a paste.
async function paste(page, text) {
    await page.$eval('#answer', (field, text) => {
        const data = new DataTransfer();
        data.setData('text/plain', text);
        field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
    }, text);
}

// A static server of a folder; paths in slow are answered a second late.
function serve(root, slow = new Set()) {
    const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml',
        '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
    const server = http.createServer((request, response) => {
        const name = path.normalize(new URL(request.url, 'http://x').pathname);
        const file = path.join(root, name);
        if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        setTimeout(() => {
            response.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'text/plain'});
            fs.createReadStream(file).pipe(response);
        }, slow.has(name) ? 1000 : 0);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function address_of(server, hash = '') {
    return `http://127.0.0.1:${server.address().port}/index.html${hash}`;
}

// A copy of the site, changed by change(folder).
function site_copy(change) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'site-'));
    fs.cpSync(site, folder, {recursive: true});
    change(folder);
    return folder;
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

// Whether an element is wholly inside the window, and the page no wider.
async function in_view(page, selector) {
    return page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        if (!element.checkVisibility()) return `${element.id} is not shown`;
        if (document.documentElement.scrollWidth > innerWidth) return 'the page scrolls sideways';
        return (box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth) ||
            `${element.id} at ${Math.round(box.top)}..${Math.round(box.bottom)} of ${innerHeight}`;
    });
}

// axe-core fetches the page's style sheets, which a page opened from a file
// may not do: it checks the page served only.
async function no_axe_violations(page, what) {
    if (page.url().startsWith('file:')) return;
    if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axe);
    const violations = await page.evaluate(async () =>
        (await window.axe.run({runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa']}))
            .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
    assert.deepStrictEqual(violations, [], `${what}: axe-core`);
}

// The text a screen reader finds in the accessibility tree's node of a
// role and name, and whether the answer field is there by its name.
async function spoken(page, role, name) {
    const tree = await page.accessibility.snapshot({interestingOnly: false});
    const find = (node) => (node.role === role && node.name === name ? node : node.children?.map(find).find(Boolean));
    const text = (node) => (node.role === 'StaticText' ? node.name : (node.children ?? []).map(text).join(''));
    const field = (node) => (node.role === 'textbox' && node.name === 'Resposta') || node.children?.some(field);
    const found = find(tree);
    return {text: found ? text(found) : null, field: field(tree) === true};
}

// The checks, each on a page of its own, opened at address; figures
// collects what is measured.
const checks = {
    // The dialogs, one after the other; a program runs again, and a link
    // opens one at once.
    async dialogs(page, address, figures, where) {
        await page.goto(address);
        for (const dialog of dialogs) {
            await choose(page, dialog.program);
            await hold(page, dialog, where);
        }
        const last = dialogs[dialogs.length - 1];
        await page.waitForSelector('#again:not([hidden])');
        await page.click('#again');
        await hold(page, last, `${where}, again`);
        const started = Date.now();
        await open(page, address + '#energyclass');
        await until_shown(page, value, `${where}: #energyclass`);
        figures.push(`${where}: first prompt ${Date.now() - started} ms after opening`);
        await hold(page, dialogs[1], `${where}, #energyclass`);
    },

    // On each screen the line being answered is in view, and at the end the
    // result and the button that runs it again; nothing scrolls sideways.
    async screens(page, address) {
        const screens = {
            phone: {width: 360, height: 740, isMobile: true, hasTouch: true, deviceScaleFactor: 3},
            laptop: {width: 1366, height: 768},
            zoom_200: {width: 683, height: 384, deviceScaleFactor: 2},
        };
        for (const [name, viewport] of Object.entries(screens)) {
            await page.setViewport(viewport);
            await open(page, address + '#testmenu');
            const check = async (ended) => {
                await until(`${name}: answer field`, () => in_view(page, ended ? '#again' : '#answer'));
                if (ended) await until(`${name}: the result`, () => in_view(page, '#transcript > div:last-of-type'));
            };
            await hold(page, city_dialog, name, check);
            const size = await page.$eval('#terminal', (t) => parseFloat(getComputedStyle(t).fontSize));
            assert.ok(size >= 16, `${name}: the dialog's text is ${size} px`);
            if (screenshots) await page.screenshot({path: path.join(screenshots, `${name}.png`)});
        }
        // On a touch screen the answers end with a tap.
        await page.setViewport(screens.phone);
        await open(page, address + '#citytemp');
        await until_shown(page, first_city, 'phone: citytemp');
        await page.tap('#end');
        await until_shown(page, first_city + '\nErro! Entrada invalida.\n', 'phone: the end button');
    },

    // Tab leaves the answer field and comes back; the focus shows; a screen
    // reader finds the prompt and the result in the dialog's live region,
    // each once; axe-core finds nothing.
    async keyboard_and_screen_reader(page, address) {
        await open(page, address + '#energyclass');
        await until_shown(page, value, 'energyclass');
        const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
        assert.strictEqual(await focused(), 'answer');
        await page.keyboard.press('Tab');
        assert.strictEqual(await focused(), 'end', 'Tab leaves the answer field');
        assert.notStrictEqual(await page.$eval('#end', (b) => getComputedStyle(b).outlineStyle), 'none');
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.strictEqual(await focused(), 'quickmenu', 'Shift-Tab goes back to the programs');
        await page.keyboard.press('Tab');
        assert.strictEqual(await focused(), 'answer');
        let heard = await spoken(page, 'log', 'Diálogo do programa');
        assert.deepStrictEqual(heard, {text: value, field: true}, 'the prompt, and the field by its name');
        await no_axe_violations(page, 'a program running');
        await type_keys(page, '0,5');
        await until_shown(page, value + '0,5\n\nClasse energetica: A\n', 'energyclass');
        heard = await spoken(page, 'log', 'Diálogo do programa');
        assert.strictEqual(heard.text, value + '0,5\n\nClasse energetica: A\n', 'the result, once');
        await until('the end moves the focus to "Correr de novo"', async () => (await focused()) === 'again');
        await no_axe_violations(page, 'a program ended');
    },

    // Ctrl+V pastes answers, one a line; Ctrl+C copies a selection, and
    // without one interrupts the program; nothing typed after the end lands
    // in the dialog.
    async clipboard(page, address, figures, where, browser) {
        await browser.overridePermissions(new URL(address).origin,
            ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        await open(page, address + '#citytemp');
        await until_shown(page, first_city, 'citytemp');
        await page.evaluate(() => navigator.clipboard.writeText('Lisboa\nPorto\n10'));
        const press = async (key, command) => {
            await page.keyboard.down('Control');
            await page.keyboard.press(key, {commands: [command]});
            await page.keyboard.up('Control');
        };
        await press('KeyV', 'Paste');
        assert.strictEqual(await page.$eval('#answer', (f) => f.value), '10', 'the last line stays in the field');
        await page.keyboard.press('Enter');
        const ended = first_city + 'Lisboa\nPorto\n' + second_city + temperature + '10\n' +
            '\nCidade vencedora com 57.5: classificacao suficiente\n';
        await until_shown(page, ended, 'Ctrl+V');
        await until('no field at the end', () => page.$eval('#answer', (f) => !f.checkVisibility()));
        await page.keyboard.type('abc');
        assert.strictEqual(await shown(page), ended, 'nothing typed after the end');

        await open(page, address + '#citytemp');
        await until_shown(page, first_city, 'citytemp');
        await page.keyboard.type('Porto');
        await page.keyboard.down('Shift');
        await page.keyboard.press('Home');
        await page.keyboard.up('Shift');
        await press('KeyC', 'Copy');
        assert.strictEqual(await page.evaluate(() => navigator.clipboard.readText()), 'Porto', 'Ctrl+C copies');
        await page.keyboard.press('End');
        await press('KeyC', 'Copy');
        await until_shown(page, first_city + 'Porto^C\n', 'Ctrl+C with nothing selected');
        assert.match(await page.$eval('#status', (s) => s.textContent), /interrompido/);
        await page.waitForSelector('#again:not([hidden])');
    },

    // Answers typed while the program's script still loads are kept, and
    // handed over line by line; a word still being composed, as an Android
    // keyboard does, is not lost at Enter.
    async typing_ahead(page, address, figures, where, browser, slow_address) {
        await page.goto(slow_address);
        await choose(page, 'citytemp');
        await page.waitForFunction(() => document.activeElement.id === 'answer');
        await page.keyboard.type('Lisboa\nPorto\n10\n');
        const dialog = linux_output('citytemp', 'Lisboa\nPorto\n10\n');
        await until_shown(page, 'Lisboa\nPorto\n10\n' + dialog + '\n', 'typed while loading');

        await open(page, address + '#citytemp');
        await until_shown(page, first_city, 'citytemp');
        const cdp = await page.target().createCDPSession();
        await cdp.send('Input.imeSetComposition', {text: 'Lisboa', selectionStart: 6, selectionEnd: 6});
        await page.keyboard.press('Enter');
        await until_shown(page, first_city + 'Lisboa\n' + second_city, 'a word composed at Enter');
    },

    // A line of 300 000 characters and a megabyte of answers reach the
    // program whole; the page keeps the dialog's last lines.
    async big_pastes(page, address, figures) {
        await open(page, address + '#energyclass');
        await until_shown(page, value, 'energyclass');
        const long = '0,' + '5'.repeat(300000);
        await paste(page, long + '\n');
        await until_shown(page, value + long + '\n' + linux_output('energyclass', long).slice(value.length) + '\n',
            'a line of 300 000 characters');

        await open(page, address + '#paritycount');
        await until_shown(page, choice, 'paritycount');
        const answers = megabyte_of_parity_answers();
        const timed = page.evaluate(() => new Promise((resolve) => {
            const started = performance.now();
            new MutationObserver(() => {
                if (document.getElementById('again').hidden) return;
                const read = performance.now() - started;
                requestAnimationFrame(() => setTimeout(() => resolve([read, performance.now() - started])));
            }).observe(document.getElementById('again'), {attributes: true});
        }));
        await paste(page, answers);
        await page.click('#end');
        const [read, drawn] = await timed;
        const whole = (choice + answers + linux_output('paritycount', answers).slice(choice.length) + '\n').split('\n');
        const kept = (await shown(page)).split('\n');
        assert.deepStrictEqual(kept, whole.slice(-kept.length), 'the last lines of a megabyte of answers');
        assert.ok(kept.length > 10000, `${kept.length} lines kept`);
        figures.push(`1 MB of answers: read ${Math.round(read)} ms, shown ${Math.round(drawn)} ms`);
    },

    // Once visited from a server the page runs with no network; a new
    // version of the site replaces the old cache.
    async offline(page, address, figures, where, browser) {
        const folder = site_copy(() => {});
        const server = await serve(folder);
        try {
            const at = address_of(server);
            await page.goto(at);
            await page.evaluate(() => navigator.serviceWorker.ready);
            const manifest = await (await page.target().createCDPSession()).send('Page.getAppManifest');
            assert.deepStrictEqual(manifest.errors, [], 'the manifest');
            assert.match(manifest.data, /"name": "Exercícios"/);
            await page.setOfflineMode(true);
            await page.goto(at + '#energyclass');
            await hold(page, dialogs[1], 'offline');
            await page.setOfflineMode(false);

            const worker = path.join(folder, 'service_worker.js');
            fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/exercicios-\w+/, 'exercicios-next'));
            await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
            await until('the new cache', async () => {
                const names = await page.evaluate(() => caches.keys());
                return JSON.stringify(names) === '["exercicios-next"]' || names.join(' ');
            });
        } finally {
            server.close();
            fs.rmSync(folder, {recursive: true});
        }
    },

    // A broken site says what happened in Portuguese: a program's file
    // missing or damaged, the page's script missing, no WebAssembly, no
    // JavaScript.
    async broken_site(page, address, figures, where, browser) {
        const folder = site_copy((at) => {
            fs.rmSync(path.join(at, 'programs/citytemp.js'));
            const damaged = path.join(at, 'programs/powercalc.js');
            const text = fs.readFileSync(damaged, 'utf8');
            const wasm = text.indexOf('base64,', text.indexOf('wasmBinaryFile=')) + 7;
            const middle = Math.floor((wasm + text.indexOf('"', wasm)) / 2);
            fs.writeFileSync(damaged, text.slice(0, middle) + 'A'.repeat(40) + text.slice(middle + 40));
        });
        const status = () => page.$eval('#status', (s) => s.textContent);
        try {
            const at = 'file://' + path.join(folder, 'index.html');
            await page.goto(at + '#citytemp');
            await until('a missing program', async () => (await status()).startsWith(
                'Não foi possível carregar o programa citytemp. Recarregue a página;') || await status());
            await page.goto(at + '#powercalc');
            await until('a damaged program', async () =>
                (await status()).startsWith('O programa powercalc está danificado') || await status());
            fs.rmSync(path.join(folder, 'page.js'));
            await page.goto(at);
            await until('no page.js', () => page.$eval('#broken', (p) => !p.hidden && p.checkVisibility()));
        } finally {
            fs.rmSync(folder, {recursive: true});
        }
        await page.evaluateOnNewDocument(() => delete window.WebAssembly);
        await page.goto(address);
        assert.match(await status(), /^Este navegador não corre WebAssembly/);
        await page.setJavaScriptEnabled(false);
        await page.goto(address);
        assert.match(await page.$eval('body', (b) => b.innerText), /Esta página precisa de JavaScript/);
    },
};

// The answers that keep paritycount asking, about a megabyte of them: at
// each step of its counter the same number, and at the end of each pass
// the number that starts the next.
function megabyte_of_parity_answers() {
    const answers = ['2', '3'];
    let size = 0;
    let num = 3;
    while (size < 1000000) {
        let i = 1;
        for (; i <= num; i += 2) answers.push(String((num = 99999)));
        answers.push(String((num = i + 2)));
        size = answers.join('\n').length;
    }
    return answers.join('\n') + '\n';
}

function megabyte_dialog_ends_in_error() {
    return linux_output('paritycount', megabyte_of_parity_answers()).endsWith('\nErro! Entrada invalida.');
}

async function main() {
    assert.ok(megabyte_dialog_ends_in_error(), 'the megabyte of answers is one dialog');
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'];
    if (process.getuid?.() === 0) args.push('--no-sandbox'); // Chromium will not start as root else
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        args,
        protocolTimeout: 60000,
        userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'chromium-')),
    });
    const server = await serve(site);
    const slow = await serve(site, new Set(['/programs/citytemp.js']));
    if (screenshots) fs.mkdirSync(screenshots, {recursive: true});
    // What a server alone has (the clipboard's permission, a slow script,
    // a service worker) is checked from the server only.
    const from_a_file = ['dialogs', 'screens', 'keyboard_and_screen_reader', 'big_pastes'];
    const runs = [
        ...from_a_file.map((name) => [name, 'file', 'file://' + path.join(site, 'index.html')]),
        ...Object.keys(checks).map((name) => [name, 'server', address_of(server)]),
    ];
    const failures = [];
    const figures = [];
    try {
        for (const [name, where, address] of runs) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            page.setDefaultTimeout(20000);
            const errors = [];
            page.on('pageerror', (e) => errors.push(e.message));
            page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
            try {
                await checks[name](page, address, figures, where, context, address_of(slow));
                if (name !== 'broken_site') assert.deepStrictEqual(errors, [], `${name}: errors on the page`);
                console.log(`ok: ${name} (${where})`);
            } catch (e) {
                failures.push(`${name} (${where}): ${e.message}`);
            }
            await context.close();
        }
    } finally {
        server.close();
        slow.close();
        await browser.close();
    }
    const size = site_size();
    console.log(`site: ${size.raw} bytes, ${size.gzipped} gzipped; ${figures.join('; ')}`);
    for (const failure of failures) console.error(failure);
    process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
