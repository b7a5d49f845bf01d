// The folder to publish, served: each package link is named by its file
// and what it is for, as a screen reader says it alone; the links, the
// whole list's summary and the way to them from the first screen are
// targets of 24 px at least, that way in the first screen of a laptop and
// a phone; on a phone nothing scrolls sideways. Its service worker keeps
// the page and not the packages, which download as they are, and with no
// network the page runs and offers none. (visitors.js checks what each
// visitor is offered.)
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {screenshots} = require('../builds');
const {energy_dialog, hold, open} = require('../dialogs');
const {published_folder, offered} = require('../published');
const {serve, address_of} = require('../site');
const {in_view, no_axe_violations, focused} = require('../views');

async function check({page}) {
    const {folder, published, sums} = published_folder();
    const server = await serve(published);
    try {
        await open(page, address_of(server));
        await page.waitForSelector('#downloads:not([hidden])');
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
        await hold(page, energy_dialog, 'published, offline');
        assert.strictEqual((await offered(page)).shown, false, 'no package offered with no network');
        await page.setOfflineMode(false);
    } finally {
        server.close();
        fs.rmSync(folder, {recursive: true});
    }
}

// The accessibility tree, viewports of phones and offline mode are
// Chromium's protocol's.
module.exports = {check, chromium_alone: true};
