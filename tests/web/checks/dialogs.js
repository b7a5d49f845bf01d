// The dialogs, one after the other; a program runs again, its dialog is
// copied whole, and a link opens one at once.
'use strict';
const assert = require('assert');
const {value} = require('../builds').texts;
const {energy_dialog, dialogs, shown, until, until_shown, hold, open, choose} = require('../dialogs');

async function check({page, address, figures, where, engine}) {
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
    await hold(page, energy_dialog, `${where}, #energyclass`);
}

module.exports = {check, from_a_file: true};
