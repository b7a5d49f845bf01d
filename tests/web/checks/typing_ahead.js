// Answers typed while the program's script still loads are kept, and
// handed over line by line; a word still being composed, as an Android
// keyboard does, is not lost at Enter.
'use strict';
const {linux_output} = require('../builds');
const {first_city, second_city} = require('../builds').texts;
const {until_shown, open, choose} = require('../dialogs');

async function check({page, address, slow_address, engine}) {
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
}

module.exports = {check};
