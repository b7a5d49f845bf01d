// Once visited from a server the page runs with no network; a new
// version of the site, its files dated a month back as a zip's are,
// which the browser's HTTP cache takes for fresh, waits while a page of
// the old is open, which runs its own programs, and takes over when
// that page's button asks.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {screenshots} = require('../builds');
const {energy_dialog, until, hold, open, choose} = require('../dialogs');
const {serve, stop, address_of, script_of, site_copy} = require('../site');
const {settled} = require('../views');

async function check({page, address, engine}) {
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
        await hold(page, energy_dialog, 'offline');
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
        await hold(page, energy_dialog, 'version 1, version 2 waiting');
        assert.deepStrictEqual(await version(), ['Exercícios', '1'], "version 1's page runs its own program");
        await page.click('#update');
        // The page reloads, and a call may land in the page it leaves.
        const heading = () => version().then(([h1]) => h1, (e) => e.message);
        await until('version 2', async () => (await heading()) === 'Exercícios, de novo' || heading());
        assert.deepStrictEqual(await page.evaluate(() => caches.keys()), ['exercicios-next'], 'the new cache alone');
        await choose(page, 'energyclass');
        await hold(page, energy_dialog, 'version 2');
        assert.deepStrictEqual(await version(), ['Exercícios, de novo', '2'], "version 2's page runs its own program");
        stop(server);
        await open(page, at);
        assert.strictEqual(await page.$eval('h1', (h) => h.textContent), 'Exercícios, de novo', 'the new page');
    } finally {
        server.close();
        fs.rmSync(folder, {recursive: true});
    }
}

module.exports = {check};
