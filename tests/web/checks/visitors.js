// Visitors, as their browsers tell what they run on, at each address the
// page may have: a file, this computer's own server (a secure page, as
// https is), and a school's server by name over plain http. The packages
// offered first, by the ends of their names, none for a system that runs
// the programs on the page; what the page says there, and on a secure
// page, where it can be installed, how to install it; every package, each
// with the SHA-256 and size of its file shown, the file in SHA256SUMS.
'use strict';
const assert = require('assert');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const {open} = require('../dialogs');
const engines = require('../engines');
const {published_folder, offered, fetched} = require('../published');
const {serve, address_of} = require('../site');

// The user agent strings, Chromium's client hints besides where they
// matter: only Chromium has them, and only on a secure page, so a row
// with hints runs in Chromium alone. Chromium's string says x86-64 on
// every Linux and x64 on every Windows; so does Firefox's on Windows.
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
const firefox_android = 'Mozilla/5.0 (Android 14; Mobile; rv:128.0) Gecko/128.0 Firefox/128.0';
const all_processors = [...x86_64, ...arm64, ...armhf];
const cannot_tell =
    /não diz qual é o processador.*dpkg --print-architecture diz amd64 \(x86-64\), arm64 ou armhf; noutro Linux, uname -m/;
const windows_on_arm =
    /num Windows em ARM, o Windows 11 corre-os, o Windows 10 não\. Num Windows de 32 bits, use os programas aqui/;
const tell_arm = /dpkg --print-architecture diz qual dos dois serve: arm64 ou armhf\./;
const in_safari = /no Safari, Partilhar e depois Adicionar ao ecrã principal\.$/;
// A row with hints runs from a file and on the secure page, where
// Chromium gives them; a row marked plain_http, with the hints set, at the
// plain-http address alone; every other row at every address.
const visitors = [
    // By the user agent alone, in every engine.
    {name: 'Windows 11 x64 or on ARM, Firefox', agent: firefox('Windows NT 10.0; Win64; x64'), first: windows,
        said: windows_on_arm},
    {name: 'Windows 32 bits', agent: firefox('Windows NT 10.0'), first: [], said: no_package('o Windows de 32 bits'),
        installs: /O Firefox num computador não instala páginas/},
    {name: 'Linux x86-64, Firefox', agent: firefox('X11; Linux x86_64'), first: x86_64, said: /\(Linux em x86-64\):$/},
    {name: 'Raspberry Pi OS 64 bits, Firefox', agent: firefox('X11; Linux aarch64'), first: [...arm64, ...armhf],
        said: tell_arm},
    {name: 'Raspberry Pi OS 32 bits, Firefox', agent: firefox('X11; Linux armv7l'), first: armhf, said: /\(Linux em ARM\):$/},
    {name: 'Linux, Chromium with no hints', agent: chrome('X11; Linux x86_64'), first: all_processors, said: cannot_tell},
    {name: 'ChromeOS, no hints', agent: chrome('X11; CrOS x86_64 14541.0.0'),
        first: ['_amd64.deb', '_arm64.deb', '_armhf.deb'], said: /\(Chromebook\):Num Chromebook.*uname -m/},
    {name: 'Android, Firefox', agent: firefox_android, first: [], said: no_package('o Android'), installs},
    {name: 'iPhone', agent: safari('iPhone; CPU iPhone OS 17_5 like Mac OS X'), first: [], said: no_package('o iPhone'),
        installs: in_safari},
    {name: 'iPad', agent: safari('iPad; CPU OS 17_5 like Mac OS X'), first: [], said: no_package('o iPad'),
        installs: in_safari},
    {name: 'macOS, Safari', agent: safari('Macintosh; Intel Mac OS X 10_15_7', ''), first: [], said: no_package('o macOS'),
        installs: /no Safari, Partilhar e depois Adicionar à Dock\.$/},
    {name: 'an unknown browser', agent: 'Navegador/1.0', first: [],
        said: /^Este navegador não diz em que sistema corre: os programas correm aqui na página/, installs},
    // With Chromium's client hints.
    {name: 'Windows 11 x64', agent: chrome('Windows NT 10.0; Win64; x64'),
        hints: hints('Windows', 'x86', '64', '15.0.0'), first: windows, said: /^Para este computador \(Windows de 64 bits\):$/},
    {name: 'Windows 11 on ARM', agent: chrome('Windows NT 10.0; Win64; x64'),
        hints: hints('Windows', 'arm', '64', '15.0.0'), first: windows, said: /O Windows 11 em ARM corre os programas de x64/},
    {name: 'Windows 10 on ARM', agent: chrome('Windows NT 10.0; Win64; x64'),
        hints: hints('Windows', 'arm', '64', '10.0.0'), first: [],
        said: /^O instalador e o zip são de x64, que o Windows 10 em ARM não corre\.Não há pacote para o Windows 10 em ARM/,
        installs},
    {name: 'Windows 32 bits, Chromium', agent: chrome('Windows NT 10.0'), hints: hints('Windows', 'x86', '32', '15.0.0'),
        first: [], said: no_package('o Windows de 32 bits'), installs},
    {name: 'Linux x86-64, Chromium', agent: chrome('X11; Linux x86_64'), hints: hints('Linux', 'x86', '64'),
        first: x86_64, said: /\(Linux em x86-64\):$/},
    {name: 'Raspberry Pi OS 64 bits', agent: chrome('X11; Linux x86_64'), hints: hints('Linux', 'arm', '64'),
        first: [...arm64, ...armhf], said: tell_arm},
    {name: 'Raspberry Pi OS 32 bits', agent: chrome('X11; Linux x86_64'), hints: hints('Linux', 'arm', '32'),
        first: armhf, said: /\(Linux em ARM\):$/},
    // Over plain http, on an address that is not this computer's, Chromium
    // gives no client hints, whatever the system: the page cannot tell.
    {name: 'Raspberry Pi OS 64 bits, Chromium over plain http', agent: chrome('X11; Linux x86_64'),
        hints: hints('Linux', 'arm', '64'), plain_http: true, first: all_processors, said: cannot_tell},
    {name: 'Raspberry Pi OS 32 bits, Chromium over plain http', agent: chrome('X11; Linux x86_64'),
        hints: hints('Linux', 'arm', '32'), plain_http: true, first: all_processors, said: cannot_tell},
    {name: 'ChromeOS', agent: chrome('X11; CrOS x86_64 14541.0.0'), hints: hints('Chrome OS', 'x86', '64'),
        first: ['_amd64.deb'], said: /\(Chromebook\):Num Chromebook os programas correm aqui na página\. Com o Linux ligado/},
    {name: 'Android', agent: chrome('Linux; Android 10; K').replace('Safari', 'Mobile Safari'),
        hints: hints('Android', '', '', '10.0.0', true), first: [], said: no_package('o Android'), installs},
    {name: 'macOS, Chrome', agent: chrome('Macintosh; Intel Mac OS X 10_15_7'), hints: hints('macOS', 'arm', '64'),
        first: [], said: no_package('o macOS'), installs},
];

// A page that the browser shows as the visitor's browser would, and what
// ends it. Chromium and Firefox take the user agent page by page through
// their protocols, and Chromium the client hints, or none (it has its
// own); WebKitGTK's browser takes it when it starts, in a context of its
// own, which finds escola.test through webkit.js's proxy: a context of
// the driver started for the visitors, as a driver holds one at a time.
async function as_visitor(engine, page, visitors_webkit, visitor) {
    if (engine === 'webkit') {
        const context = await visitors_webkit.createBrowserContext({user_agent: visitor.agent, names_here: true});
        return {page: await context.newPage(), done: () => context.close()};
    }
    if (engine === 'firefox') {
        await page.setUserAgent({userAgent: visitor.agent});
        return {page, done: async () => {}};
    }
    await page.setUserAgent({userAgent: visitor.agent, userAgentMetadata: visitor.hints});
    const hidden = visitor.hints ? null : await page.evaluateOnNewDocument(() =>
        Object.defineProperty(Navigator.prototype, 'userAgentData', {get: () => undefined}));
    return {page, done: async () => hidden && page.removeScriptToEvaluateOnNewDocument(hidden.identifier)};
}

async function check({page, address, engine}) {
    await page.goto(address);
    assert.strictEqual((await offered(page)).shown, false, 'the site alone offers no package');
    const {folder, published, sums, sizes} = published_folder();
    const server = await serve(published);
    const addresses = {file: 'file://' + path.join(published, 'index.html'), secure: address_of(server),
        plain_http: `http://escola.test:${server.address().port}/index.html`};
    const fetched_once = new Set(); // the addresses whose files were fetched
    const visitors_webkit = engine === 'webkit' ? await engines.webkit() : null;
    try {
        for (const visitor of visitors.filter((v) => engine === 'chromium' || !v.hints)) {
            const seen = await as_visitor(engine, page, visitors_webkit, visitor);
            try {
                for (const [where, at] of Object.entries(addresses)) {
                    if (visitor.plain_http ? where !== 'plain_http' : visitor.hints && where === 'plain_http') continue;
                    const what = `${visitor.name} (${where})`;
                    await open(seen.page, at);
                    await seen.page.waitForSelector('#downloads:not([hidden])');
                    const shown = await offered(seen.page);
                    const ends = visitor.first.map((end) => shown.yours.find((p) => p.name.endsWith(end))?.name ?? end);
                    assert.deepStrictEqual(shown.yours.map((p) => p.name), ends, `${what}: its packages first`);
                    assert.match(shown.said, visitor.said, `${what}: what the page says`);
                    const install = shown.said.match(/Para a instalar|não instala páginas|no menu do navegador/);
                    if (where !== 'secure' || !visitor.installs)
                        assert.strictEqual(install, null, `${what}: nothing to install a page from`);
                    else assert.match(shown.said, visitor.installs, `${what}: how to install the page`);
                    assert.deepStrictEqual(shown.every.map((p) => p.name).sort(), Object.keys(sums).sort(),
                        `${what}: every package`);
                    for (const {name, href, size, sum} of [...shown.yours, ...shown.every]) {
                        assert.deepStrictEqual([sum, size], [sums[name], sizes[name]], `${name}: its SHA-256 and size`);
                        assert.strictEqual(href, new URL(name, at).href, `${what}: ${name}'s link`);
                    }
                    if (fetched_once.has(where)) continue;
                    fetched_once.add(where);
                    const listed = (await fetched(new URL('SHA256SUMS', at).href)).toString();
                    for (const {name, href, sum} of shown.every) {
                        const bytes = await fetched(href);
                        assert.strictEqual(crypto.createHash('sha256').update(bytes).digest('hex'), sum, `${href}`);
                        assert.ok(listed.includes(`${sum}  ${name}\n`), `${name} in SHA256SUMS`);
                    }
                }
            } finally {
                await seen.done();
            }
        }
        assert.deepStrictEqual([...fetched_once], Object.keys(addresses), 'every address visited');
    } finally {
        await visitors_webkit?.close();
        server.close();
        fs.rmSync(folder, {recursive: true});
    }
}

module.exports = {check};
