// The site in real browsers: Chromium and Firefox, headless, driven by
// puppeteer-core, and WebKitGTK under Xvfb through its WebDriver.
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
// CHECKS=history,dialogs runs those checks alone, ENGINES=webkit that
// engine alone.
// Prints the site's size, the time from opening the page to the first
// prompt, the time a huge paste takes and an Enter's cost: figures for the
// benchmark, not limits.
'use strict';
const assert = require('assert');
const {execFileSync} = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const url = require('url');
const zlib = require('zlib');

const [web, linux, screenshots] = process.argv.slice(2);
const only = process.env.CHECKS?.split(',') ?? []; // the checks to run, where not all
const site = path.resolve(web, 'site');
const npm = path.resolve(web, 'npm/node_modules');
const puppeteer = require(path.join(npm, 'puppeteer-core'));
const axe = fs.readFileSync(path.join(npm, 'axe-core/axe.min.js'), 'utf8');

// testmenu's menu and an exercise's welcome in it, from the build's table of
// the programs.
const programs = JSON.parse(fs.readFileSync(path.join(web, 'programs.json'), 'utf8')).programs;
const menu = '\n-------MENU-------\n1 - SAIR DO PROGRAMA' +
    programs.filter((p) => p.code !== null).map((p) => `\n${p.code} - ${p.label}`).join('') +
    '\nIntroduza a sua opcao: ';
const welcome = (program) => '\n' + programs.find((p) => p.name === program).welcome;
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
    turns: [menu, typed('2000'), welcome('citytemp') + first_city, typed('Lisboa'), second_city,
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
        const event = new Event('paste', {bubbles: true, cancelable: true});
        Object.defineProperty(event, 'clipboardData', {value: data}); // which Firefox's constructor drops
        field.dispatchEvent(event);
    }, text);
}

// A static server of a folder, on a port of its own or the one given;
// paths in slow are answered a second late.
function serve(root, slow = new Set(), port = 0) {
    const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
        '.svg': 'image/svg+xml',
        '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
    // A file gone by the time it is answered, as a test's folder is once
    // the test is over, is not found either.
    const server = http.createServer((request, response) => {
        const name = path.normalize(new URL(request.url, 'http://x').pathname);
        const file = path.join(root, name);
        if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        setTimeout(() => {
            fs.stat(file, (error, stats) => {
                if (error) {
                    response.writeHead(404).end();
                    return;
                }
                response.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'text/plain',
                    'Last-Modified': stats.mtime.toUTCString()});
                fs.createReadStream(file).on('error', () => response.destroy()).pipe(response);
            });
        }, slow.has(name) ? 1000 : 0);
    });
    return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

// Stops a server at once, as a network gone would.
function stop(server) {
    server.close();
    server.closeAllConnections();
}

function address_of(server, hash = '') {
    return `http://127.0.0.1:${server.address().port}/index.html${hash}`;
}

// A program's script in a site's folder, whose name holds its digest.
function script_of(folder, program) {
    const script = new RegExp(`^${program}-\\w+\\.js$`);
    return 'programs/' + fs.readdirSync(path.join(folder, 'programs')).find((file) => script.test(file));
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

// Whether the dialog's last line, its result, is wholly inside the window.
async function result_in_view(page) {
    return page.evaluate(() => {
        const texts = document.createTreeWalker(document.getElementById('transcript'), NodeFilter.SHOW_TEXT);
        let last = null;
        while (texts.nextNode()) if (texts.currentNode.data.trim() !== '') last = texts.currentNode;
        const text = last.data.replace(/\n+$/, '');
        const range = document.createRange();
        range.setStart(last, text.lastIndexOf('\n') + 1);
        range.setEnd(last, text.length);
        const box = range.getBoundingClientRect();
        return (box.top >= 0 && box.bottom <= innerHeight) ||
            `the result at ${Math.round(box.top)}..${Math.round(box.bottom)} of ${innerHeight}`;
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

// What a screen reader finds in the accessibility tree: the text of the
// dialog's live region, the answer field's description, where the field
// is there by its name, and the headings.
async function spoken(page) {
    const tree = await page.accessibility.snapshot({interestingOnly: false});
    const all = (node) => [node, ...(node.children ?? []).flatMap(all)];
    const nodes = all(tree);
    const text = (node) => (node.role === 'StaticText' ? node.name : (node.children ?? []).map(text).join(''));
    const log = nodes.find((node) => node.role === 'log');
    const field = nodes.find((node) => node.role === 'textbox' && node.name === 'Resposta');
    return {text: log ? text(log) : null, described: field?.description ?? null,
        headings: nodes.filter((node) => node.role === 'heading').map((node) => node.name)};
}

// The texts of the dialog's live region in the accessibility tree, each
// with the tree's own id for it, through one session that holds the tree.
async function log_texts(cdp) {
    const {nodes} = await cdp.send('Accessibility.getFullAXTree');
    const by_id = new Map(nodes.map((node) => [node.nodeId, node]));
    const texts = [];
    const walk = (node) => {
        if (node.role?.value === 'StaticText') texts.push(`${node.nodeId}: ${node.name?.value}`);
        else for (const id of node.childIds ?? []) if (by_id.has(id)) walk(by_id.get(id));
    };
    walk(nodes.find((node) => node.role?.value === 'log'));
    return texts;
}

// Watches the dialog for what is removed from it or rewritten in place,
// which a screen reader would say again; rewritten tells what it saw.
const watch_dialog = (page) => page.evaluate(() => {
    window.rewritten = [];
    new MutationObserver((changes) => {
        for (const change of changes)
            if (change.removedNodes.length > 0 || change.type === 'characterData') window.rewritten.push(change.type);
    }).observe(document.getElementById('transcript'), {childList: true, subtree: true, characterData: true});
});
const rewritten = (page) => page.evaluate(() => window.rewritten);

// Two frames drawn, time for the page to do what a key would have started.
const settled = (page) => page.evaluate(() =>
    new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 50)))));

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);

// The folder to publish, made by the build's own script from the site and
// small stand-ins for the packages, one of each kind: its path, and each
// package's SHA-256 and size by name.
function published_folder() {
    const version = fs.readFileSync(path.join(web, 'version.txt'), 'utf8').trim();
    const names = ['_amd64.deb', '_arm64.deb', '_armhf.deb', '-1.x86_64.rpm', '-1.aarch64.rpm',
        '-linux-x86_64.tar.gz', '-linux-aarch64.tar.gz', '-linux-armhf.tar.gz', '-win64.exe', '-win64.zip',
        '-web.zip'].map((kind) => `exercicios${kind[0]}${version}${kind}`);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'published-'));
    const packages = path.join(folder, 'packages');
    fs.mkdirSync(packages);
    const sums = {};
    const sizes = {};
    for (const [i, name] of names.sort().entries()) {
        const bytes = Buffer.from(`${name}\n`.repeat(1 + i * 300));
        fs.writeFileSync(path.join(packages, name), bytes);
        sums[name] = crypto.createHash('sha256').update(bytes).digest('hex');
        sizes[name] = bytes.length;
    }
    fs.writeFileSync(path.join(packages, 'SHA256SUMS'), names.map((name) => `${sums[name]}  ${name}\n`).join(''));
    const published = path.join(folder, 'published');
    execFileSync('cmake', [`-DSITE=${site}`, `-DPACKAGES=${packages}`, `-DOUT=${published}`,
        '-P', path.join(__dirname, '../../web/publish.cmake')], {stdio: 'ignore'});
    return {folder, published, sums, sizes};
}

// Visitors, as their browsers tell what they run on (Chromium's client
// hints where the browser has them, else the user agent string alone), the
// packages offered them first, by the ends of their names, none for a
// system that runs the programs on the page, and what the page says there,
// and on a server, where the page can be installed, how to install it.
// Chromium's string says x86-64 on every Linux and x64 on every Windows.
const chrome = (system) =>
    `Mozilla/5.0 (${system}) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0.0.0 Safari/537.36`;
const firefox = (system) => `Mozilla/5.0 (${system}; rv:128.0) Gecko/20100101 Firefox/128.0`;
const safari = (system, mobile = ' Mobile/15E148') =>
    `Mozilla/5.0 (${system}) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5${mobile} Safari/604.1`;
const hints = (platform, architecture, bitness, platformVersion = '', mobile = false) => ({
    brands: [{brand: 'Chromium', version: '126'}], platform, platformVersion, architecture, bitness, model: '', mobile});
const windows = ['-win64.exe', '-win64.zip'];
const x86_64 = ['_amd64.deb', '.x86_64.rpm', '-linux-x86_64.tar.gz'];
const arm64 = ['_arm64.deb', '.aarch64.rpm', '-linux-aarch64.tar.gz'];
const armhf = ['_armhf.deb', '-linux-armhf.tar.gz'];
const no_package = (system) => new RegExp(`Não há pacote para ${system}: os programas correm aqui na página\\.`);
const installs = /no menu do navegador, Instalar ou Adicionar ao ecrã principal\.$/;
const visitors = [
    {name: 'Windows 11 x64', agent: chrome('Windows NT 10.0; Win64; x64'),
        hints: hints('Windows', 'x86', '64', '15.0.0'), first: windows, said: /^Para este computador \(Windows de 64 bits\):$/},
    {name: 'Windows 11 on ARM', agent: chrome('Windows NT 10.0; Win64; x64'),
        hints: hints('Windows', 'arm', '64', '15.0.0'), first: windows, said: /O Windows 11 em ARM corre os programas de x64/},
    {name: 'Windows 10 on ARM', agent: chrome('Windows NT 10.0; Win64; x64'),
        hints: hints('Windows', 'arm', '64', '10.0.0'), first: [],
        said: /^O instalador e o zip são de x64, que o Windows 10 em ARM não corre\.Não há pacote para o Windows 10 em ARM/,
        installs},
    {name: 'Windows, Firefox', agent: firefox('Windows NT 10.0; Win64; x64'), first: windows,
        said: /num Windows em ARM, o Windows 11 corre-os, o Windows 10 não\. Num Windows de 32 bits, use os programas aqui/},
    {name: 'Windows 32 bits', agent: firefox('Windows NT 10.0'), first: [], said: no_package('o Windows de 32 bits'),
        installs: /O Firefox num computador não instala páginas/},
    {name: 'Linux x86-64, Firefox', agent: firefox('X11; Linux x86_64'), first: x86_64, said: /\(Linux em x86-64\):$/},
    {name: 'Linux x86-64, Chromium', agent: chrome('X11; Linux x86_64'), hints: hints('Linux', 'x86', '64'),
        first: x86_64, said: /\(Linux em x86-64\):$/},
    {name: 'Raspberry Pi OS 64 bits', agent: chrome('X11; Linux x86_64'), hints: hints('Linux', 'arm', '64'),
        first: [...arm64, ...armhf], said: /dpkg --print-architecture diz qual dos dois serve: arm64 ou armhf\./},
    {name: 'Raspberry Pi OS 32 bits', agent: chrome('X11; Linux x86_64'), hints: hints('Linux', 'arm', '32'),
        first: armhf, said: /\(Linux em ARM\):$/},
    {name: 'Raspberry Pi OS 32 bits, Firefox', agent: firefox('X11; Linux armv7l'), first: armhf, said: /\(Linux em ARM\):$/},
    // Over plain http, on an address that is not this computer's, Chromium
    // gives no client hints, whatever the system: the page cannot tell.
    {name: 'Raspberry Pi OS, plain http', agent: chrome('X11; Linux x86_64'), hints: hints('Linux', 'arm', '64'),
        plain_http: true, first: [...x86_64, ...arm64, ...armhf],
        said: /não diz qual é o processador.*dpkg --print-architecture diz amd64 \(x86-64\), arm64 ou armhf; noutro Linux, uname -m/},
    {name: 'Linux, no hints', agent: chrome('X11; Linux x86_64'), first: [...x86_64, ...arm64, ...armhf],
        said: /não diz qual é o processador/},
    {name: 'ChromeOS', agent: chrome('X11; CrOS x86_64 14541.0.0'), hints: hints('Chrome OS', 'x86', '64'),
        first: ['_amd64.deb'], said: /\(Chromebook\):Num Chromebook os programas correm aqui na página\. Com o Linux ligado/},
    {name: 'Android', agent: chrome('Linux; Android 10; K').replace('Safari', 'Mobile Safari'),
        hints: hints('Android', '', '', '10.0.0', true), first: [], said: no_package('o Android'), installs},
    {name: 'iPhone', agent: safari('iPhone; CPU iPhone OS 17_5 like Mac OS X'), first: [], said: no_package('o iPhone'),
        installs: /no Safari, Partilhar e depois Adicionar ao ecrã principal\.$/},
    {name: 'iPad', agent: safari('iPad; CPU OS 17_5 like Mac OS X'), first: [], said: no_package('o iPad'),
        installs: /no Safari, Partilhar e depois Adicionar ao ecrã principal\.$/},
    {name: 'macOS, Safari', agent: safari('Macintosh; Intel Mac OS X 10_15_7', ''), first: [], said: no_package('o macOS'),
        installs: /no Safari, Partilhar e depois Adicionar à Dock\.$/},
    {name: 'macOS, Chrome', agent: chrome('Macintosh; Intel Mac OS X 10_15_7'), hints: hints('macOS', 'arm', '64'),
        first: [], said: no_package('o macOS'), installs},
    {name: 'an unknown browser', agent: 'Navegador/1.0', first: [],
        said: /^Este navegador não diz em que sistema corre: os programas correm aqui na página/, installs},
];

// The packages a published page shows: first those for the visitor, then
// every one, each with its link, its size in bytes and its SHA-256.
async function offered(page) {
    return page.evaluate(() => {
        const items = (id) => [...document.querySelectorAll(`#${id} .packages li`)].map((li) => ({
            name: li.querySelector('a').textContent, href: li.querySelector('a').href,
            size: Number(li.querySelector('data').value), sum: li.querySelector('.sum').textContent}));
        return {shown: document.getElementById('downloads').checkVisibility(), yours: items('your-packages'),
            every: items('every-package'),
            said: [...document.querySelectorAll('#your-packages > p')].map((p) => p.textContent).join('')};
    });
}

// A file of the published folder, by its address, from the disk or from
// the server.
async function fetched(href) {
    if (href.startsWith('file:')) return fs.readFileSync(url.fileURLToPath(href));
    return Buffer.from(await (await fetch(href)).arrayBuffer());
}

// The checks, each on a page of its own, opened at address; figures
// collects what is measured.
const checks = {
    // The dialogs, one after the other; a program runs again, its dialog is
    // copied whole, and a link opens one at once.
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
        // "Copiar o diálogo" hands the clipboard the whole dialog, as shown.
        await page.evaluate(() => {
            const write = navigator.clipboard.writeText.bind(navigator.clipboard);
            navigator.clipboard.writeText = (text) => {
                window.copied = text;
                return write(text);
            };
        });
        await page.click('#copy');
        await until('the dialog copied', async () =>
            (await page.$eval('#status', (s) => s.textContent)) === 'O diálogo foi copiado.' ||
            page.$eval('#status', (s) => s.textContent));
        assert.strictEqual(await page.evaluate(() => window.copied), await shown(page), 'the dialog copied');
        const started = Date.now();
        await open(page, address + '#energyclass');
        await until_shown(page, value, `${where}: #energyclass`);
        figures.push(`${engine}, ${where}: first prompt ${Date.now() - started} ms after opening`);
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
                if (ended) await until(`${name}: the result`, () => result_in_view(page));
            };
            await hold(page, city_dialog, name, check);
            const size = await page.$eval('#terminal', (t) => parseFloat(getComputedStyle(t).fontSize));
            assert.ok(size >= 16, `${name}: the dialog's text is ${size} px`);
            if (screenshots) await page.screenshot({path: path.join(screenshots, `${engine}-${name}.png`)});
        }
        // The program links are targets of 24 px at least, for a finger.
        await page.setViewport(screens.phone);
        const targets = await page.$$eval('nav a', (all) => all.map((a) => a.getBoundingClientRect().height));
        assert.ok(Math.min(...targets) >= 24, `the program links are ${Math.min(...targets)} px high`);
        // Dark, forced colours and print, to look at.
        if (screenshots && engine === 'chromium') {
            const cdp = await page.createCDPSession();
            for (const [name, media, feature, value] of [['dark', '', 'prefers-color-scheme', 'dark'],
                ['forced_colours', '', 'forced-colors', 'active'], ['print', 'print', 'forced-colors', 'none']]) {
                await cdp.send('Emulation.setEmulatedMedia', {media, features: [{name: feature, value}]});
                await page.screenshot({path: path.join(screenshots, `${engine}-${name}.png`), fullPage: true});
            }
            await cdp.send('Emulation.setEmulatedMedia', {media: '', features: []});
            await cdp.detach();
        }
        // The other engines take dark mode and forced colours from a browser
        // started so, each with the dialog held anew. WebKitGTK has no
        // forced colours; neither emulates print.
        if (screenshots && engine !== 'chromium') {
            for (const [name, start] of Object.entries(started_so[engine])) {
                const other = await start();
                try {
                    const shot = await (await other.createBrowserContext()).newPage();
                    await shot.setViewport(screens.laptop);
                    await open(shot, address + '#testmenu');
                    await hold(shot, city_dialog, name);
                    await shot.screenshot({path: path.join(screenshots, `${engine}-${name}.png`), fullPage: true});
                } finally {
                    await other.close();
                }
            }
        }
        // On a touch screen the answers end with a tap.
        await page.setViewport(screens.phone);
        await open(page, address + '#citytemp');
        await until_shown(page, first_city, 'phone: citytemp');
        await page.tap('#end');
        await until_shown(page, first_city + '\nErro! Entrada invalida.\n', 'phone: the end button');
    },

    // Tab leaves the answer field and comes back; the focus shows; a screen
    // reader finds the dialog's heading, the prompt and the result in the
    // dialog's live region, each once, and the field described by its
    // question; the dialog is added to, never rewritten, across its chunks
    // too; at the end the focus stays where it was, an Enter pressed again
    // keeps the result, and the button that runs the program again is one
    // Tab away; axe-core finds nothing.
    async keyboard_and_screen_reader(page, address) {
        await open(page, address + '#energyclass');
        await until_shown(page, value, 'energyclass');
        assert.strictEqual(await focused(page), 'answer');
        await page.keyboard.press('Tab');
        assert.strictEqual(await focused(page), 'end', 'Tab leaves the answer field');
        assert.notStrictEqual(await page.$eval('#end', (b) => getComputedStyle(b).outlineStyle), 'none');
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.ok(await page.evaluate(() => document.activeElement === [...document.querySelectorAll('nav a')].at(-1)),
            'Shift-Tab goes back to the programs');
        await page.keyboard.press('Tab');
        assert.strictEqual(await focused(page), 'answer');
        // The accessibility tree is Chromium's to show; in each engine the
        // field is described by the element that holds its question.
        assert.strictEqual(await page.$eval('#answer', (f) =>
            document.getElementById(f.getAttribute('aria-describedby')).textContent), value.slice(1));
        const chromium = engine === 'chromium';
        if (chromium) assert.deepStrictEqual(await spoken(page), {text: value, described: value.trim(),
            headings: ['Exercícios', 'Diálogo do programa', 'Como responder']}, 'the prompt, and the field by it');
        await no_axe_violations(page, 'a program running');
        const cdp = chromium ? await page.createCDPSession() : null;
        const tree = async () => (chromium ? log_texts(cdp) : []);
        const before = await tree();
        await watch_dialog(page);
        await type_keys(page, '0,5');
        const result = value + '0,5\n\nClasse energetica: A\n';
        await until_shown(page, result, 'energyclass');
        // The end's status is said after the result, in the same piece of
        // the dialog, where nothing said apart cuts the result short.
        const told = ' energyclass: o programa terminou. Para o correr outra vez, use o botão Correr de novo, ' +
            'a seguir ao diálogo.';
        if (chromium) {
            assert.strictEqual((await spoken(page)).text, result + told, 'the result, once, and the end');
            const after = await tree();
            assert.deepStrictEqual(after.slice(0, before.length), before, 'what was said stays in the tree');
            assert.strictEqual(after.slice(before.length).map((t) => t.replace(/^\S+ /, '')).join(''),
                '0,5\n\nClasse energetica: A\n' + told, 'only the echo, what follows and the end are new');
        }
        assert.deepStrictEqual(await page.$eval('#status', (s) => [s.textContent, s.getAttribute('aria-live')]),
            [told.trim(), 'off'], 'the status line shows the end, not said apart');
        assert.strictEqual(await focused(page), 'answer', 'the focus stays in the field');
        assert.ok(await page.$eval('#answer', (f) => f.readOnly), 'the field is read-only');
        await page.keyboard.press('Enter');
        await page.keyboard.press('Enter');
        await settled(page);
        assert.strictEqual(await shown(page), result, 'an Enter pressed again keeps the result');
        assert.deepStrictEqual(await rewritten(page), [], 'the dialog added to, never rewritten');
        await no_axe_violations(page, 'a program ended');
        await page.keyboard.press('Tab');
        assert.strictEqual(await focused(page), 'again', 'Tab goes to "Correr de novo"');
        await page.keyboard.press('Enter');
        await until_shown(page, value, 'Correr de novo');

        // More answers than a chunk holds, typed ahead.
        await open(page, address + '#paritycount');
        await until_shown(page, choice, 'paritycount');
        const first = await tree();
        await watch_dialog(page);
        const answers = ['2', '3', ...Array(80).fill('99999')];
        await page.keyboard.type(answers.map((a) => a + '\n').join(''));
        const dialog = linux_output('paritycount', answers.join('\n') + '\n');
        // The program's text and the echoes, apart.
        const parts = () => page.evaluate(() => {
            const texts = document.createTreeWalker(document.getElementById('transcript'), NodeFilter.SHOW_TEXT);
            const [program, echoed] = [[], []];
            while (texts.nextNode()) (texts.currentNode.parentElement.closest('.answer') ? echoed : program)
                .push(texts.currentNode.data);
            return {program: program.join(''), echoed: echoed.join('')};
        });
        // The program still waits, where the Linux build's input ended.
        const asked = dialog.slice(0, dialog.lastIndexOf('\n'));
        const whole = {program: asked, echoed: answers.map((a) => a + '\n').join('')};
        await until('paritycount, 82 answers', async () => JSON.stringify(await parts()) === JSON.stringify(whole) ||
            `${(await shown(page)).split('\n').length} lines`);
        assert.ok(await page.$$eval('#transcript > .ended', (chunks) => chunks.length > 0), 'a chunk ended');
        assert.deepStrictEqual(await rewritten(page), [], 'a long dialog added to, never rewritten');
        assert.deepStrictEqual((await tree()).slice(0, first.length), first, 'a long dialog keeps its tree');
        await cdp?.detach();
    },

    // The address names the program running, and the title too; Back and
    // Forward move between the list and a program; the page opened without
    // a program named shows the list; a click on the dialog puts the focus
    // in the field.
    async history(page, address) {
        await page.goto(address);
        const state = () => page.evaluate(() => ({title: document.title,
            running: document.getElementById('terminal').checkVisibility(),
            status: document.getElementById('status').textContent}));
        const list = {title: 'Exercícios', running: false, status: 'Escolha um programa.'};
        assert.deepStrictEqual(await state(), list, 'the list');
        await choose(page, 'citytemp');
        await until_shown(page, first_city, 'citytemp');
        assert.deepStrictEqual(await state(), {title: 'citytemp — Exercícios', running: true,
            status: 'citytemp: a correr.'}, 'a program');
        await page.evaluate(() => window.history.back());
        await until('Back to the list', async () => JSON.stringify(await state()) === JSON.stringify(list) ||
            JSON.stringify(await state()));
        await page.evaluate(() => window.history.forward());
        await until_shown(page, first_city, 'Forward to citytemp');
        assert.strictEqual((await state()).title, 'citytemp — Exercícios');
        await page.$eval('#end', (b) => b.focus());
        await page.click('#transcript');
        assert.strictEqual(await focused(page), 'answer', 'a click on the dialog');
        await page.goto(address);
        assert.deepStrictEqual(await state(), list, 'opened again without a program');
    },

    // Ctrl+V pastes answers, one a line; Ctrl+C copies a selection, and
    // without one interrupts the program; nothing typed after the end lands
    // in the dialog; "Copiar o diálogo" puts the dialog on the clipboard.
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
        await page.click('#copy');
        await until('"Copiar o diálogo"', async () =>
            (await page.evaluate(() => navigator.clipboard.readText())) === first_city + 'Porto^C\n' ||
            page.evaluate(() => navigator.clipboard.readText()));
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

        if (engine !== 'chromium') return; // a composition is typed through Chromium's protocol
        await open(page, address + '#citytemp');
        await until_shown(page, first_city, 'citytemp');
        const cdp = await page.target().createCDPSession();
        await cdp.send('Input.imeSetComposition', {text: 'Lisboa', selectionStart: 6, selectionEnd: 6});
        await page.keyboard.press('Enter');
        await until_shown(page, first_city + 'Lisboa\n' + second_city, 'a word composed at Enter');
    },

    // A paste that starts with a byte-order mark; a line of 300 000
    // characters and a megabyte of answers reach the program whole; the
    // page keeps the dialog's last lines, and says first that it dropped
    // the others.
    async big_pastes(page, address, figures) {
        // A file's answers copied with the UTF-8 mark at their start, as
        // Notepad saves one: the mark is no answer, there as in the file.
        await open(page, address + '#energyclass');
        await until_shown(page, value, 'energyclass');
        await paste(page, '\uFEFF0,3\r\n');
        await until_shown(page, value + '\uFEFF0,3\n\nClasse energetica: A\n', 'a paste that starts with a byte-order mark');

        await open(page, address + '#energyclass');
        await until_shown(page, value, 'energyclass');
        const long = '0,' + '5'.repeat(300000);
        await paste(page, long + '\n');
        await until_shown(page, value + long + '\n' + linux_output('energyclass', long).slice(value.length) + '\n',
            'a line of 300 000 characters');
        assert.ok(await page.$eval('#dropped', (p) => !p.checkVisibility()), 'a whole dialog says nothing dropped');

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
        assert.ok(await page.$eval('#dropped', (p) => p.checkVisibility() &&
            p.nextElementSibling.id === 'transcript'), 'the dialog says first that its oldest lines are gone');
        figures.push(`${engine}, 1 MB of answers: read ${Math.round(read)} ms, shown ${Math.round(drawn)} ms`);
    },

    // What an Enter costs, from its key to the next prompt drawn, at the
    // start of a dialog and at 10 000 lines: a figure, not a limit.
    async enter_cost(page, address, figures) {
        await open(page, address + '#paritycount');
        await until_shown(page, choice, 'paritycount');
        await page.keyboard.type('2\n3\n');
        await until('paritycount asks', async () => (await shown(page)).endsWith(': '));
        const median_of_five = async () => {
            const costs = [];
            for (let i = 0; i < 5; i++) {
                await page.keyboard.type('99999');
                await page.evaluate(() => {
                    window.cost = new Promise((resolve) => window.addEventListener('keydown', () => {
                        const started = performance.now();
                        const prompt = new MutationObserver(() => {
                            if (!document.getElementById('transcript').textContent.endsWith(': ')) return;
                            prompt.disconnect();
                            requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - started)));
                        });
                        prompt.observe(document.getElementById('transcript'), {childList: true, subtree: true});
                    }, {capture: true, once: true}));
                });
                await page.keyboard.press('Enter');
                costs.push(await page.evaluate(() => window.cost));
            }
            return costs.sort((a, b) => a - b)[2];
        };
        const first = await median_of_five();
        await paste(page, '99999\n'.repeat(5000));
        await until('10 000 lines', async () => (await shown(page)).split('\n').length >= 10000 &&
            (await shown(page)).endsWith(': ') || `${(await shown(page)).split('\n').length} lines`);
        const later = await median_of_five();
        figures.push(`${engine}, an Enter: ${first.toFixed(1)} ms at the start, ` +
            `${later.toFixed(1)} ms at 10 000 lines`);
    },

    // Once visited from a server the page runs with no network; a new
    // version of the site, its files dated a month back as a zip's are,
    // which the browser's HTTP cache takes for fresh, waits while a page of
    // the old is open, which runs its own programs, and takes over when
    // that page's button asks.
    async offline(page, address, figures, where, browser) {
        const month_ago = new Date(Date.now() - 30 * 24 * 3600 * 1000);
        const dated = (folder) => {
            for (const file of fs.readdirSync(folder, {recursive: true}))
                fs.utimesSync(path.join(folder, file), month_ago, month_ago);
        };
        const folder = site_copy(dated);
        let server = await serve(folder);
        const port = server.address().port;
        try {
            const at = address_of(server);
            await page.goto(at);
            await page.evaluate(() => navigator.serviceWorker.ready);
            await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
            await settled(page);
            assert.ok(await page.$eval('#new-version', (p) => p.hidden), 'a first visit is no new version');
            if (engine === 'chromium') {
                const manifest = await (await page.target().createCDPSession()).send('Page.getAppManifest');
                assert.deepStrictEqual(manifest.errors, [], 'the manifest');
                assert.match(manifest.data, /"name": "Exercícios"/);
            }
            stop(server);
            await open(page, at + '#energyclass');
            await hold(page, dialogs[1], 'offline');
            server = await serve(folder, new Set(), port);

            // Version 2 on the server: its page, its worker's cache and its
            // energyclass, a script of another name, which marks the page
            // it runs in. The page of version 1, opened again from its
            // cache, finds version 2 waiting and says so, and runs its own
            // energyclass; its button takes version 2, which runs its own.
            const first = script_of(folder, 'energyclass').replace(/\.js$/, '');
            const next = first.replace(/-\w+$/, '-next');
            fs.writeFileSync(path.join(folder, `${next}.js`), fs.readFileSync(path.join(folder, `${first}.js`), 'utf8') +
                '\ndocument.documentElement.dataset.version = "2";\n');
            fs.renameSync(path.join(folder, `${first}.wasm`), path.join(folder, `${next}.wasm`));
            fs.rmSync(path.join(folder, `${first}.js`));
            const worker = path.join(folder, 'service_worker.js');
            fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/exercicios-\w+/, 'exercicios-next')
                .replaceAll(first, next));
            const index = path.join(folder, 'index.html');
            fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<h1>Exercícios', '<h1>Exercícios, de novo')
                .replaceAll(first, next));
            dated(folder);
            const version = () => page.evaluate(() => [document.querySelector('h1').textContent,
                document.documentElement.dataset.version ?? '1']);
            await open(page, at);
            await page.waitForSelector('#new-version:not([hidden])');
            assert.strictEqual((await page.evaluate(() => caches.keys())).length, 2, 'both versions kept');
            if (screenshots) await page.screenshot({path: path.join(screenshots, `${engine}-new-version.png`)});
            await choose(page, 'energyclass');
            await hold(page, dialogs[1], 'version 1, version 2 waiting');
            assert.deepStrictEqual(await version(), ['Exercícios', '1'], "version 1's page runs its own program");
            await page.click('#update');
            // The page reloads, and a call may land in the page it leaves.
            const heading = () => version().then(([h1]) => h1, (e) => e.message);
            await until('version 2', async () => (await heading()) === 'Exercícios, de novo' || heading());
            assert.deepStrictEqual(await page.evaluate(() => caches.keys()), ['exercicios-next'], 'the new cache alone');
            await choose(page, 'energyclass');
            await hold(page, dialogs[1], 'version 2');
            assert.deepStrictEqual(await version(), ['Exercícios, de novo', '2'], "version 2's page runs its own program");
            stop(server);
            await open(page, at);
            assert.strictEqual(await page.$eval('h1', (h) => h.textContent), 'Exercícios, de novo', 'the new page');
        } finally {
            server.close();
            fs.rmSync(folder, {recursive: true});
        }
    },

    // The site alone offers no package. The folder to publish, from a file
    // and from a server, offers every visitor the packages for their
    // system first, and every package one click away, each link a file
    // whose SHA-256 is the one shown and in SHA256SUMS; on a phone nothing
    // scrolls sideways. Served, its service worker keeps the page and not
    // the packages, which download as they are, and with no network the
    // page runs and offers none.
    async downloads(page, address) {
        await page.goto(address);
        assert.strictEqual((await offered(page)).shown, false, 'the site alone offers no package');
        const {folder, published, sums, sizes} = published_folder();
        const server = await serve(published);
        const plain_http = `http://escola.test:${server.address().port}/index.html`;
        try {
            for (const at of ['file://' + path.join(published, 'index.html'), address_of(server)]) {
                for (const visitor of visitors) {
                    await page.setUserAgent({userAgent: visitor.agent, userAgentMetadata: visitor.hints});
                    const hidden = visitor.hints ? null : await page.evaluateOnNewDocument(() =>
                        Object.defineProperty(Navigator.prototype, 'userAgentData', {get: () => undefined}));
                    await open(page, visitor.plain_http ? plain_http : at);
                    await page.waitForSelector('#downloads:not([hidden])');
                    const shown = await offered(page);
                    if (hidden) await page.removeScriptToEvaluateOnNewDocument(hidden.identifier);
                    const ends = visitor.first.map((end) => shown.yours.find((p) => p.name.endsWith(end))?.name ?? end);
                    assert.deepStrictEqual(shown.yours.map((p) => p.name), ends, `${visitor.name}: its packages first`);
                    assert.match(shown.said, visitor.said, `${visitor.name}: what the page says`);
                    const install = shown.said.match(/Para a instalar|não instala páginas|no menu do navegador/);
                    if (at.startsWith('file:') || visitor.plain_http || !visitor.installs)
                        assert.strictEqual(install, null, `${visitor.name}: nothing to install a page from`);
                    else assert.match(shown.said, visitor.installs, `${visitor.name}: how to install the page`);
                    assert.deepStrictEqual(shown.every.map((p) => p.name).sort(), Object.keys(sums).sort(),
                        `${visitor.name}: every package`);
                }
                const shown = await offered(page);
                const listed = (await fetched(new URL('SHA256SUMS', at).href)).toString();
                for (const {name, href, size, sum} of [...shown.yours, ...shown.every]) {
                    const bytes = await fetched(href);
                    assert.deepStrictEqual([sum, size], [sums[name], sizes[name]], `${name}: its SHA-256 and size`);
                    assert.strictEqual(crypto.createHash('sha256').update(bytes).digest('hex'), sum, `${href}`);
                    assert.ok(listed.includes(`${sum}  ${name}\n`), `${name} in SHA256SUMS`);
                }
            }
            // Each link is named by its file and what it is for, as a
            // screen reader says it alone; the links, the whole list's
            // summary and the way to them from the first screen are
            // targets of 24 px at least, that way in the first screen of
            // a laptop and a phone.
            await page.$eval('#downloads details', (d) => (d.open = true));
            const names = await page.accessibility.snapshot({interestingOnly: true});
            const links = [];
            const walk = (node) => (node.role === 'link' ? links.push(node.name) : (node.children ?? []).forEach(walk));
            walk(names);
            const kinds = await page.$$eval('#every-package .packages li', (all) =>
                all.map((li) => `${li.querySelector('a').textContent} ${li.querySelector('span').textContent}`));
            assert.deepStrictEqual(links.filter((name) => name.startsWith('exercicios')).slice(-kinds.length), kinds,
                'each link named by its file and what it is for');
            for (const viewport of [{width: 1366, height: 768}, {width: 360, height: 740, isMobile: true, hasTouch: true,
                deviceScaleFactor: 3}]) {
                await page.setViewport(viewport);
                await open(page, address_of(server));
                await page.waitForSelector('#to-downloads:not([hidden])');
                const way = await page.$eval('#to-downloads a', (a) => a.getBoundingClientRect().toJSON());
                assert.ok(way.bottom <= viewport.height && way.height >= 24,
                    `${viewport.width} px: the way to the packages at ${way.top}..${way.bottom}`);
                const heights = await page.$$eval('#downloads a, #downloads summary, #to-downloads a', (all) =>
                    all.map((e) => e.getBoundingClientRect().height));
                assert.ok(Math.min(...heights) >= 24, `${viewport.width} px: targets of ${Math.min(...heights)} px`);
                if (screenshots) await page.screenshot({path: path.join(screenshots, `first-screen-${viewport.width}.png`)});
                await page.focus('#to-downloads a');
                await page.keyboard.press('Enter');
                assert.strictEqual(await focused(page), 'install', 'the way to the packages takes the focus there');
                assert.strictEqual(await in_view(page, '#install'), true, 'the packages in view');
                assert.strictEqual(new URL(page.url()).hash, '', 'the address unchanged');
            }
            // The whole list opens from the keyboard, and a phone scrolls
            // nothing sideways.
            await page.setViewport({width: 320, height: 640, isMobile: true, hasTouch: true});
            await page.focus('#downloads summary');
            await page.keyboard.press('Enter');
            assert.ok(await page.$eval('#downloads details', (d) => d.open), 'Enter opens the whole list');
            assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth),
                'the packages on a phone scroll sideways');
            if (screenshots) await page.screenshot({path: path.join(screenshots, 'packages.png'), fullPage: true});
            await no_axe_violations(page, 'the packages');

            await page.evaluate(() => navigator.serviceWorker.ready);
            await open(page, address_of(server));
            const deb = Object.keys(sums).find((name) => name.endsWith('_amd64.deb'));
            const opened = await page.evaluate((deb) => new Promise((resolve) => {
                const frame = document.createElement('iframe');
                frame.onload = () => resolve(frame.contentDocument.body.innerText.split('\n')[0]);
                frame.src = deb;
                document.body.append(frame);
            }), deb);
            assert.strictEqual(opened, deb, 'a package opened comes from the server, not the page from the cache');
            const kept = await page.evaluate(async () =>
                (await Promise.all((await caches.keys()).map(async (name) =>
                    (await (await caches.open(name)).keys()).map((r) => r.url)))).flat());
            assert.ok(kept.some((u) => u.endsWith('/index.html')), 'the page is kept');
            assert.deepStrictEqual(kept.filter((u) => /exercicios|SHA256SUMS|packages\.js/.test(u)), [],
                'the packages are not kept');
            // The service worker's own fetches are not the page's, which
            // offline mode stops: the server stops too.
            const at = address_of(server);
            server.close();
            server.closeAllConnections();
            await page.setOfflineMode(true);
            await open(page, at + '#energyclass');
            await hold(page, dialogs[1], 'published, offline');
            assert.strictEqual((await offered(page)).shown, false, 'no package offered with no network');
            await page.setOfflineMode(false);
        } finally {
            server.close();
            fs.rmSync(folder, {recursive: true});
        }
    },

    // A broken site says what happened in Portuguese, and what to do where
    // the page was opened: a program's file missing or damaged, the page's
    // script missing, no WebAssembly; with no JavaScript, or the page's
    // script missing, that sentence alone.
    async broken_site(page, address, figures, where, browser) {
        const folder = site_copy((at) => {
            fs.rmSync(path.join(at, script_of(at, 'citytemp')));
            // powercalc's module with 30 bytes in its middle made 0, in its
            // file and in the script that a page from a file takes it from.
            const damaged = path.join(at, script_of(at, 'powercalc').replace(/\.js$/, '.wasm'));
            const bytes = fs.readFileSync(damaged);
            bytes.fill(0, bytes.length >> 1, (bytes.length >> 1) + 30);
            fs.writeFileSync(damaged, bytes);
            fs.writeFileSync(`${damaged}.js`, fs.readFileSync(`${damaged}.js`, 'utf8')
                .replace(/'[0-9a-f]+'/, `'${bytes.toString('hex')}'`));
        });
        const status = () => page.$eval('#status', (s) => s.textContent);
        const no_box = async (what) =>
            assert.ok(!(await page.$eval('#program', (p) => p.checkVisibility())), `${what}: no dialog's box`);
        const server = await serve(folder);
        const said = () => page.evaluate(() => document.querySelector('main').innerText.trim() +
            document.getElementById('broken').innerText);
        try {
            const at = 'file://' + path.join(folder, 'index.html');
            for (const [where, missing, damaged] of [
                [at, 'Se abriu a página a partir do zip, extraia', 'Extraia de novo'],
                [address_of(server), 'Recarregue a página; se o problema', 'Recarregue a página; se o problema']]) {
                await page.goto(where + '#citytemp');
                await until('a missing program', async () => (await status()).startsWith(
                    `Não foi possível carregar o programa citytemp. ${missing}`) || await status());
                await no_box('a missing program');
                await page.goto(where + '#powercalc');
                await until('a damaged program', async () =>
                    (await status()).startsWith(`O programa powercalc está danificado e não arrancou. ${damaged}`) ||
                    await status());
                await no_box('a damaged program');
            }
            // The page without its script, at addresses of its own, which
            // no browser has seen with the script there.
            const no_script = path.join(folder, 'no_script');
            fs.cpSync(site, no_script, {recursive: true});
            fs.rmSync(path.join(no_script, 'page.js'));
            for (const [where, said_there] of [[at, /abra o index\.html que está nela\.$/],
                [address_of(server), /^A página não carregou por completo\. Recarregue-a\.$/]]) {
                await page.goto(where.replace('index.html', 'no_script/index.html') + '#citytemp');
                await until('no page.js', () => page.$eval('#broken', (p) => !p.hidden && p.checkVisibility()));
                assert.match(await said(), said_there, 'no page.js: that sentence alone');
            }
            // A browser without WebAssembly, as the page is before its
            // scripts run.
            const index = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
            fs.writeFileSync(path.join(folder, 'no_webassembly.html'),
                index.replace('<script>', '<script>delete window.WebAssembly;</script>\n<script>'));
            await page.goto(address_of(server).replace('index.html', 'no_webassembly.html') + '#citytemp');
            assert.match(await status(), /^Este navegador não corre WebAssembly/);
            await no_box('no WebAssembly');
        } finally {
            server.close();
            fs.rmSync(folder, {recursive: true});
        }
        if (engine !== 'chromium') return; // scripts are turned off through Chromium's protocol
        await page.setJavaScriptEnabled(false);
        await page.goto(address);
        assert.match(await page.$eval('body', (b) => b.innerText), /Esta página precisa de JavaScript/);
        assert.strictEqual(await page.$eval('main', (m) => m.innerText.trim()), '', 'no JavaScript: that sentence alone');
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

// The engines, Debian's browsers: Chromium through its own protocol,
// Firefox through WebDriver BiDi, WebKitGTK through classic WebDriver.
const engines = {
    // Its profile, in a folder of its own, goes with it.
    async chromium() {
        const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            // A school's server by name, at an address that is not this
            // computer's own as far as the page can tell.
            '--host-resolver-rules=MAP escola.test 127.0.0.1'];
        if (process.getuid?.() === 0) args.push('--no-sandbox'); // Chromium will not start as root else
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'chromium-'));
        const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
            args, protocolTimeout: 60000, userDataDir: profile});
        browser.once('disconnected', () => fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5}));
        return browser;
    },
    firefox(prefs = {}) {
        return puppeteer.launch({browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
            headless: true, protocolTimeout: 60000,
            extraPrefsFirefox: {'dom.serviceWorkers.testing.enabled': true, ...prefs}});
    },
    webkit(args = []) {
        return require('./webkit').launch(args);
    },
};

// The browsers of the engines that have dark mode and forced colours only
// as their settings, started in them.
const started_so = {
    firefox: {dark: () => engines.firefox({'ui.systemUsesDarkTheme': 1}),
        forced_colours: () => engines.firefox({'browser.display.document_color_use': 2})},
    webkit: {dark: () => engines.webkit(['--dark-mode'])},
};
let engine; // the one testing

async function main() {
    assert.ok(megabyte_dialog_ends_in_error(), 'the megabyte of answers is one dialog');
    const failures = [];
    const figures = [];
    for (engine of process.env.ENGINES?.split(',') ?? Object.keys(engines)) {
        await test_in(await engines[engine](), failures, figures);
    }
    const size = site_size();
    console.log(`site: ${size.raw} bytes, ${size.gzipped} gzipped; ${figures.join('; ')}`);
    for (const failure of failures) console.error(failure);
    process.exit(failures.length === 0 ? 0 : 1);
}

async function test_in(browser, failures, figures) {
    const server = await serve(site);
    const slow = await serve(site, new Set(['/' + script_of(site, 'citytemp')]));
    if (screenshots) fs.mkdirSync(screenshots, {recursive: true});
    // What a server alone has (the clipboard's permission, a slow script,
    // a service worker) is checked from the server only.
    const from_a_file = ['dialogs', 'screens', 'keyboard_and_screen_reader', 'history', 'big_pastes'];
    // The clipboard's permissions and a visitor's client hints are set
    // through Chromium's protocol.
    const chromium_alone = ['clipboard', 'downloads'];
    const runs = [
        ...from_a_file.map((name) => [name, 'file', 'file://' + path.join(site, 'index.html')]),
        ...Object.keys(checks).map((name) => [name, 'server', address_of(server)]),
    ].filter(([name]) => (only.length === 0 || only.includes(name)) &&
        (engine === 'chromium' || !chromium_alone.includes(name)));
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
                console.log(`ok: ${engine}: ${name} (${where})`);
            } catch (e) {
                failures.push(`${engine}: ${name} (${where}): ${e.message}`);
            }
            await context.close();
        }
    } finally {
        server.close();
        slow.close();
        await browser.close();
    }
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
