// A broken site says what happened in Portuguese, and what to do where
// the page was opened: a program's file missing or damaged, the page's
// script missing, no WebAssembly; with no JavaScript, or the page's
// script missing, that sentence alone.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {site} = require('../builds');
const {until} = require('../dialogs');
const {serve, address_of, script_of, site_copy} = require('../site');

async function check({page, address, where, engine}) {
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
}

module.exports = {check};
