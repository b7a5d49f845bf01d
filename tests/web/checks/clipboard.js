// Ctrl+V pastes answers, one a line; Ctrl+C copies a selection, and
// without one interrupts the program; nothing typed after the end lands
// in the dialog; "Copiar o diálogo" puts the dialog on the clipboard.
'use strict';
const assert = require('assert');
const {first_city, second_city, temperature, winner} = require('../builds').texts;
const {shown, until, until_shown, open} = require('../dialogs');

async function check({page, address, context}) {
    await context.overridePermissions(new URL(address).origin,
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
        `${winner}57.5: classificacao suficiente\n`;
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
}

// The clipboard's permissions are set through Chromium's protocol.
module.exports = {check, chromium_alone: true};
