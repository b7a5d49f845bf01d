// The dialogs that the browser test holds on the page, and how it holds
// them: each answer typed key by key once its prompt shows, the page read
// back, and the dialog checked against the Linux build's for the same
// answers. The texts are tests/texts.h's, the menu's welcome the build's
// table's.
'use strict';
const assert = require('assert');
const {programs, texts, linux_output} = require('./builds');

const {menu_with_exit, value, first_city, second_city, temperature, energy_class, winner, invalid} = texts;
const welcome = (program) => '\n' + programs.find((p) => p.name === program).welcome;

// An answer: the keys typed, and what the program gets; null for the end
// of the answers (Ctrl-D on an empty line, or the end button).
function typed(keys, answer = keys) {
    return {keys, answer};
}

// Turns: what the program shows, then what is typed, and so on; the last
// is shown.
const city_dialog = {
    name: 'menu_into_an_exercise',
    program: 'testmenu',
    turns: [menu_with_exit, typed('2000'), welcome('citytemp') + first_city, typed('Lisboa'), second_city,
        typed('Porto'), temperature, typed('10'), `${winner}57.5: classificacao suficiente`],
};
const energy_dialog = {name: 'comma_decimal', program: 'energyclass',
    turns: [value, typed('0,5'), `${energy_class}A`]};
const dialogs = [
    city_dialog,
    energy_dialog,
    {
        name: 'backspace',
        program: 'energyclass',
        turns: [value, typed('0,7{Backspace}6', '0,6'), `${energy_class}B`],
    },
    {
        name: 'home_and_end',
        program: 'energyclass',
        turns: [value, typed('5{Home}0,{End}', '0,5'), `${energy_class}A`],
    },
    {
        name: 'left_and_delete',
        program: 'energyclass',
        turns: [value, typed('0,95{ArrowLeft}{ArrowLeft}{Delete}', '0,5'), `${energy_class}A`],
    },
    {
        name: 'up_brings_back_the_answer_before',
        program: 'citytemp',
        turns: [first_city, typed('Lisboa'), second_city, typed('{ArrowUp}', 'Lisboa'), temperature,
            typed('{ArrowUp}{ArrowUp}{ArrowDown}', 'Lisboa'), invalid],
    },
    {
        name: 'ctrl_d_on_an_empty_line',
        program: 'citytemp',
        turns: [first_city, typed('Lisboa'), second_city, typed('{Ctrl-D}', null), invalid],
    },
];

function answers_of(dialog) {
    const answers = dialog.turns.filter((t) => typeof t !== 'string').map((t) => t.answer);
    return answers.includes(null) ? answers.slice(0, answers.indexOf(null)) : answers;
}

// The dialog as the Linux build writes it into a pipe, for the answers.
function linux_dialog(dialog) {
    return linux_output(dialog.program, answers_of(dialog).map((a) => a + '\n').join(''));
}

// The page once the turns up to turn k have passed: the answers echoed,
// and the program's last line ended, as on a terminal.
function screen_after(dialog, k) {
    let text = '';
    for (const turn of dialog.turns.slice(0, k + 1))
        text += typeof turn === 'string' ? turn : turn.answer === null ? '' : turn.answer + '\n';
    return k + 1 === dialog.turns.length ? text + '\n' : text;
}

const shown = (page) => page.$eval('#transcript', (t) => t.textContent);

async function until(what, test) {
    const deadline = Date.now() + 20000;
    for (;;) {
        const result = await test();
        if (result === true) return;
        if (Date.now() > deadline) assert.fail(`${what}: ${result}`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

async function until_shown(page, text, what) {
    let last;
    await until(what, async () => (last = await shown(page)) === text || `shows ${JSON.stringify(last)}`);
}

async function type_keys(page, keys) {
    for (const part of keys.split(/(\{[^}]*\})/)) {
        if (part === '{Ctrl-D}') {
            await page.keyboard.down('Control');
            await page.keyboard.press('KeyD');
            await page.keyboard.up('Control');
        } else if (part.startsWith('{')) {
            await page.keyboard.press(part.slice(1, -1));
        } else if (part !== '') {
            await page.keyboard.type(part, {delay: 5});
        }
    }
    if (keys !== '{Ctrl-D}') await page.keyboard.press('Enter');
}

// Types the dialog into a program that has just started on the page; check
// runs at each prompt.
async function hold(page, dialog, where, check = async () => {}) {
    let output = '';
    for (let k = 0; k < dialog.turns.length; k++) {
        const turn = dialog.turns[k];
        if (typeof turn === 'string') {
            output += turn;
            await until_shown(page, screen_after(dialog, k), `${where}: ${dialog.name}, turn ${k}`);
            await check(k + 1 === dialog.turns.length);
        } else {
            await type_keys(page, turn.keys);
        }
    }
    assert.strictEqual(output, linux_dialog(dialog), `${dialog.name}: the Linux build's dialog`);
}

// Opens the page anew, even at the address it has.
async function open(page, address) {
    await page.goto('about:blank');
    await page.goto(address);
}

async function choose(page, program) {
    await page.click(`nav a[href="#${program}"]`);
}

// Pastes text into the answer field as the browser hands over a paste.
async function paste(page, text) {
    await page.$eval('#answer', (field, text) => {
        const data = new DataTransfer();
        data.setData('text/plain', text);
        const event = new Event('paste', {bubbles: true, cancelable: true});
        Object.defineProperty(event, 'clipboardData', {value: data}); // which Firefox's constructor drops
        field.dispatchEvent(event);
    }, text);
}

// The answers that keep paritycount asking, about a megabyte of them: at
// each step of its counter the same number, and at the end of each pass
// the number that starts the next.
function megabyte_of_parity_answers() {
    const answers = ['2', '3'];
    let size = 0;
    let num = 3;
    while (size < 1000000) {
        let i = 1;
        for (; i <= num; i += 2) answers.push(String((num = 99999)));
        answers.push(String((num = i + 2)));
        size = answers.join('\n').length;
    }
    return answers.join('\n') + '\n';
}

function megabyte_dialog_ends_in_error() {
    return linux_output('paritycount', megabyte_of_parity_answers()).endsWith(invalid);
}

module.exports = {city_dialog, energy_dialog, dialogs, shown, until, until_shown, type_keys, hold, open, choose,
    paste, megabyte_of_parity_answers, megabyte_dialog_ends_in_error};
