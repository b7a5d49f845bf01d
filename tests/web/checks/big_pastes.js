// A paste that starts with a byte-order mark; a line of 300 000
// characters and a megabyte of answers reach the program whole; the
// page keeps the dialog's last lines, and says first that it dropped
// the others.
'use strict';
const assert = require('assert');
const {linux_output} = require('../builds');
const {value, choice, energy_class} = require('../builds').texts;
const {shown, until_shown, open, paste, megabyte_of_parity_answers} = require('../dialogs');

async function check({page, address, figures, engine}) {
    // A file's answers copied with the UTF-8 mark at their start, as
    // Notepad saves one: the mark is no answer, there as in the file.
    await open(page, address + '#energyclass');
    await until_shown(page, value, 'energyclass');
    await paste(page, '\uFEFF0,3\r\n');
    await until_shown(page, `${value}\uFEFF0,3\n${energy_class}A\n`, 'a paste that starts with a byte-order mark');

    await open(page, address + '#energyclass');
    await until_shown(page, value, 'energyclass');
    const long = '0,' + '5'.repeat(300000);
    await paste(page, long + '\n');
    await until_shown(page, value + long + '\n' + linux_output('energyclass', long).slice(value.length) + '\n',
        'a line of 300 000 characters');
    assert.ok(await page.$eval('#dropped', (p) => !p.checkVisibility()), 'a whole dialog says nothing dropped');

    await open(page, address + '#paritycount');
    await until_shown(page, choice, 'paritycount');
    const answers = megabyte_of_parity_answers();
    const timed = page.evaluate(() => new Promise((resolve) => {
        const started = performance.now();
        new MutationObserver(() => {
            if (document.getElementById('again').hidden) return;
            const read = performance.now() - started;
            requestAnimationFrame(() => setTimeout(() => resolve([read, performance.now() - started])));
        }).observe(document.getElementById('again'), {attributes: true});
    }));
    await paste(page, answers);
    await page.click('#end');
    const [read, drawn] = await timed;
    const whole = (choice + answers + linux_output('paritycount', answers).slice(choice.length) + '\n').split('\n');
    const kept = (await shown(page)).split('\n');
    assert.deepStrictEqual(kept, whole.slice(-kept.length), 'the last lines of a megabyte of answers');
    assert.ok(kept.length > 10000, `${kept.length} lines kept`);
    assert.ok(await page.$eval('#dropped', (p) => p.checkVisibility() &&
        p.nextElementSibling.id === 'transcript'), 'the dialog says first that its oldest lines are gone');
    figures.push(`${engine}, 1 MB of answers: read ${Math.round(read)} ms, shown ${Math.round(drawn)} ms`);
}

module.exports = {check, from_a_file: true};
