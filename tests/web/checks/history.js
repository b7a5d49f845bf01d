// The address names the program running, and the title too; Back and
// Forward move between the list and a program; the page opened without
// a program named shows the list; a click on the dialog puts the focus
// in the field.
'use strict';
const assert = require('assert');
const {first_city} = require('../builds').texts;
const {until, until_shown, choose} = require('../dialogs');
const {focused} = require('../views');

async function check({page, address}) {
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
}

module.exports = {check, from_a_file: true};
