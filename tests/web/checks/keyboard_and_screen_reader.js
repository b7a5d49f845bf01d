// Tab leaves the answer field and comes back; the focus shows; a screen
// reader finds the dialog's heading, the prompt and the result in the
// dialog's live region, each once, and the field described by its
// question; the dialog is added to, never rewritten, across its chunks
// too; at the end the focus stays where it was, an Enter pressed again
// keeps the result, and the button that runs the program again is one
// Tab away; axe-core finds nothing.
'use strict';
const assert = require('assert');
const {linux_output} = require('../builds');
const {value, choice, energy_class} = require('../builds').texts;
const {shown, until, until_shown, type_keys, open} = require('../dialogs');
const {no_axe_violations, settled, focused} = require('../views');

// What a screen reader finds in the accessibility tree: the text of the
// dialog's live region, the answer field's description, where the field
// is there by its name, and the headings.
async function spoken(page) {
    const tree = await page.accessibility.snapshot({interestingOnly: false});
    const all = (node) => [node, ...(node.children ?? []).flatMap(all)];
    const nodes = all(tree);
    const text = (node) => (node.role === 'StaticText' ? node.name : (node.children ?? []).map(text).join(''));
    const log = nodes.find((node) => node.role === 'log');
    const field = nodes.find((node) => node.role === 'textbox' && node.name === 'Resposta');
    return {text: log ? text(log) : null, described: field?.description ?? null,
        headings: nodes.filter((node) => node.role === 'heading').map((node) => node.name)};
}

// The texts of the dialog's live region in the accessibility tree, each
// with the tree's own id for it, through one session that holds the tree.
async function log_texts(cdp) {
    const {nodes} = await cdp.send('Accessibility.getFullAXTree');
    const by_id = new Map(nodes.map((node) => [node.nodeId, node]));
    const texts = [];
    const walk = (node) => {
        if (node.role?.value === 'StaticText') texts.push(`${node.nodeId}: ${node.name?.value}`);
        else for (const id of node.childIds ?? []) if (by_id.has(id)) walk(by_id.get(id));
    };
    walk(nodes.find((node) => node.role?.value === 'log'));
    return texts;
}

// Watches the dialog for what is removed from it or rewritten in place,
// which a screen reader would say again; rewritten tells what it saw.
const watch_dialog = (page) => page.evaluate(() => {
    window.rewritten = [];
    new MutationObserver((changes) => {
        for (const change of changes)
            if (change.removedNodes.length > 0 || change.type === 'characterData') window.rewritten.push(change.type);
    }).observe(document.getElementById('transcript'), {childList: true, subtree: true, characterData: true});
});
const rewritten = (page) => page.evaluate(() => window.rewritten);

async function check({page, address, engine}) {
    await open(page, address + '#energyclass');
    await until_shown(page, value, 'energyclass');
    assert.strictEqual(await focused(page), 'answer');
    await page.keyboard.press('Tab');
    assert.strictEqual(await focused(page), 'end', 'Tab leaves the answer field');
    assert.notStrictEqual(await page.$eval('#end', (b) => getComputedStyle(b).outlineStyle), 'none');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.ok(await page.evaluate(() => document.activeElement === [...document.querySelectorAll('nav a')].at(-1)),
        'Shift-Tab goes back to the programs');
    await page.keyboard.press('Tab');
    assert.strictEqual(await focused(page), 'answer');
    // The accessibility tree is Chromium's to show; in each engine the
    // field is described by the element that holds its question.
    assert.strictEqual(await page.$eval('#answer', (f) =>
        document.getElementById(f.getAttribute('aria-describedby')).textContent), value.slice(1));
    const chromium = engine === 'chromium';
    if (chromium) assert.deepStrictEqual(await spoken(page), {text: value, described: value.trim(),
        headings: ['Exercícios', 'Diálogo do programa', 'Como responder']}, 'the prompt, and the field by it');
    await no_axe_violations(page, 'a program running');
    const cdp = chromium ? await page.createCDPSession() : null;
    const tree = async () => (chromium ? log_texts(cdp) : []);
    const before = await tree();
    await watch_dialog(page);
    await type_keys(page, '0,5');
    const result = `${value}0,5\n${energy_class}A\n`;
    await until_shown(page, result, 'energyclass');
    // The end's status is said after the result, in the same piece of
    // the dialog, where nothing said apart cuts the result short.
    const told = ' energyclass: o programa terminou. Para o correr outra vez, use o botão Correr de novo, ' +
        'a seguir ao diálogo.';
    if (chromium) {
        assert.strictEqual((await spoken(page)).text, result + told, 'the result, once, and the end');
        const after = await tree();
        assert.deepStrictEqual(after.slice(0, before.length), before, 'what was said stays in the tree');
        assert.strictEqual(after.slice(before.length).map((t) => t.replace(/^\S+ /, '')).join(''),
            `0,5\n${energy_class}A\n${told}`, 'only the echo, what follows and the end are new');
    }
    assert.deepStrictEqual(await page.$eval('#status', (s) => [s.textContent, s.getAttribute('aria-live')]),
        [told.trim(), 'off'], 'the status line shows the end, not said apart');
    assert.strictEqual(await focused(page), 'answer', 'the focus stays in the field');
    assert.ok(await page.$eval('#answer', (f) => f.readOnly), 'the field is read-only');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    await settled(page);
    assert.strictEqual(await shown(page), result, 'an Enter pressed again keeps the result');
    assert.deepStrictEqual(await rewritten(page), [], 'the dialog added to, never rewritten');
    await no_axe_violations(page, 'a program ended');
    await page.keyboard.press('Tab');
    assert.strictEqual(await focused(page), 'again', 'Tab goes to "Correr de novo"');
    await page.keyboard.press('Enter');
    await until_shown(page, value, 'Correr de novo');

    // More answers than a chunk holds, typed ahead.
    await open(page, address + '#paritycount');
    await until_shown(page, choice, 'paritycount');
    const first = await tree();
    await watch_dialog(page);
    const answers = ['2', '3', ...Array(80).fill('99999')];
    await page.keyboard.type(answers.map((a) => a + '\n').join(''));
    const dialog = linux_output('paritycount', answers.join('\n') + '\n');
    // The program's text and the echoes, apart.
    const parts = () => page.evaluate(() => {
        const texts = document.createTreeWalker(document.getElementById('transcript'), NodeFilter.SHOW_TEXT);
        const [program, echoed] = [[], []];
        while (texts.nextNode()) (texts.currentNode.parentElement.closest('.answer') ? echoed : program)
            .push(texts.currentNode.data);
        return {program: program.join(''), echoed: echoed.join('')};
    });
    // The program still waits, where the Linux build's input ended.
    const asked = dialog.slice(0, dialog.lastIndexOf('\n'));
    const whole = {program: asked, echoed: answers.map((a) => a + '\n').join('')};
    await until('paritycount, 82 answers', async () => JSON.stringify(await parts()) === JSON.stringify(whole) ||
        `${(await shown(page)).split('\n').length} lines`);
    assert.ok(await page.$$eval('#transcript > .ended', (chunks) => chunks.length > 0), 'a chunk ended');
    assert.deepStrictEqual(await rewritten(page), [], 'a long dialog added to, never rewritten');
    assert.deepStrictEqual((await tree()).slice(0, first.length), first, 'a long dialog keeps its tree');
    await cdp?.detach();
}

module.exports = {check, from_a_file: true};
