// On each screen the line being answered is in view, and at the end the
// result and the button that runs it again; nothing scrolls sideways.
'use strict';
const assert = require('assert');
const path = require('path');
const {screenshots} = require('../builds');
const {first_city, invalid} = require('../builds').texts;
const engines = require('../engines');
const {city_dialog, until, until_shown, hold, open} = require('../dialogs');
const {in_view, result_in_view} = require('../views');

// The browsers of the engines that have dark mode and forced colours only
// as their settings, started in them.
const started_so = {
    firefox: {dark: () => engines.firefox({'ui.systemUsesDarkTheme': 1}),
        forced_colours: () => engines.firefox({'browser.display.document_color_use': 2})},
    webkit: {dark: () => engines.webkit(['--dark-mode'])},
};

async function check({page, address, engine}) {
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
    await until_shown(page, first_city + invalid + '\n', 'phone: the end button');
}

module.exports = {check, from_a_file: true};
