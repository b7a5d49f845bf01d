// The site in real browsers: Chromium and Firefox, headless, driven by
// puppeteer-core, and WebKitGTK under Xvfb through its WebDriver
// (engines.js). The page is opened from a file and from a server on
// 127.0.0.1; programs are chosen as a user chooses them, each answer typed
// key by key once its prompt shows, and the dialog read back from the page
// must be the Linux build's, with the answers echoed where they were typed.
// Then what people do on any page: a phone, a laptop and 200 % zoom, the
// keyboard alone and a screen reader's view, pasting, editing, typing
// ahead, huge pastes, a visit without a network, every kind of visitor
// offered its packages, and a broken site. Each check is a file of
// checks/, run on a page of its own in each engine; the dialog's texts are
// tests/texts.h's, which the Linux build writes as JSON.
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
const fs = require('fs');
const path = require('path');
const {site, screenshots} = require('./builds');
const {megabyte_dialog_ends_in_error} = require('./dialogs');
const engines = require('./engines');
const {serve, address_of, script_of, site_size} = require('./site');

// The checks, in the order they run: each exports check(run), which gets
// the page and what it needs in run, and says whether it runs from a file
// too and whether it runs in Chromium alone.
const checks = Object.fromEntries(['dialogs', 'screens', 'keyboard_and_screen_reader', 'history', 'clipboard',
    'typing_ahead', 'big_pastes', 'enter_cost', 'offline', 'visitors', 'downloads', 'broken_site']
    .map((name) => [name, require(`./checks/${name}`)]));
const only = process.env.CHECKS?.split(',') ?? []; // the checks to run, where not all

async function main() {
    assert.ok(megabyte_dialog_ends_in_error(), 'the megabyte of answers is one dialog');
    const failures = [];
    const figures = [];
    for (const engine of process.env.ENGINES?.split(',') ?? Object.keys(engines)) {
        await test_in(engine, await engines[engine](), failures, figures);
    }
    const size = site_size();
    console.log(`site: ${size.raw} bytes, ${size.gzipped} gzipped; ${figures.join('; ')}`);
    for (const failure of failures) console.error(failure);
    process.exit(failures.length === 0 ? 0 : 1);
}

// Runs the checks in a browser of the engine, each in a context of its
// own, given run: {engine, context, page, address, where (file or server),
// figures to add to, slow_address (citytemp's script a second late)}.
// What a server alone has (the clipboard's permission, a slow script, a
// service worker) is checked from the server only.
async function test_in(engine, browser, failures, figures) {
    const server = await serve(site);
    const slow = await serve(site, new Set(['/' + script_of(site, 'citytemp')]));
    if (screenshots) fs.mkdirSync(screenshots, {recursive: true});
    const names = Object.keys(checks).filter((name) => (only.length === 0 || only.includes(name)) &&
        (engine === 'chromium' || !checks[name].chromium_alone));
    const runs = [
        ...names.filter((name) => checks[name].from_a_file).map((name) =>
            [name, 'file', 'file://' + path.join(site, 'index.html')]),
        ...names.map((name) => [name, 'server', address_of(server)]),
    ];
    try {
        for (const [name, where, address] of runs) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            page.setDefaultTimeout(20000);
            const errors = [];
            page.on('pageerror', (e) => errors.push(e.message));
            page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
            try {
                await checks[name].check({engine, context, page, address, where, figures,
                    slow_address: address_of(slow)});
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
