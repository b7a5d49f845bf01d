// What an Enter costs, from its key to the next prompt drawn, at the
// start of a dialog and at 10 000 lines: a figure, not a limit.
'use strict';
const {choice} = require('../builds').texts;
const {shown, until, until_shown, open, paste} = require('../dialogs');

async function check({page, address, figures, engine}) {
    await open(page, address + '#paritycount');
    await until_shown(page, choice, 'paritycount');
    await page.keyboard.type('2\n3\n');
    await until('paritycount asks', async () => (await shown(page)).endsWith(': '));
    const median_of_five = async () => {
        const costs = [];
        for (let i = 0; i < 5; i++) {
            await page.keyboard.type('99999');
            await page.evaluate(() => {
                window.cost = new Promise((resolve) => window.addEventListener('keydown', () => {
                    const started = performance.now();
                    const prompt = new MutationObserver(() => {
                        if (!document.getElementById('transcript').textContent.endsWith(': ')) return;
                        prompt.disconnect();
                        requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - started)));
                    });
                    prompt.observe(document.getElementById('transcript'), {childList: true, subtree: true});
                }, {capture: true, once: true}));
            });
            await page.keyboard.press('Enter');
            costs.push(await page.evaluate(() => window.cost));
        }
        return costs.sort((a, b) => a - b)[2];
    };
    const first = await median_of_five();
    await paste(page, '99999\n'.repeat(5000));
    await until('10 000 lines', async () => (await shown(page)).split('\n').length >= 10000 &&
        (await shown(page)).endsWith(': ') || `${(await shown(page)).split('\n').length} lines`);
    const later = await median_of_five();
    figures.push(`${engine}, an Enter: ${first.toFixed(1)} ms at the start, ` +
        `${later.toFixed(1)} ms at 10 000 lines`);
}

module.exports = {check};
