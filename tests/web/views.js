// What a person sees of the page: whether a part is in view, where the
// focus is, whether the page has settled, and what axe-core finds.
'use strict';
const assert = require('assert');
const {axe} = require('./builds');

// Whether an element is wholly inside the window, and the page no wider.
async function in_view(page, selector) {
    return page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        if (!element.checkVisibility()) return `${element.id} is not shown`;
        if (document.documentElement.scrollWidth > innerWidth) return 'the page scrolls sideways';
        return (box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth) ||
            `${element.id} at ${Math.round(box.top)}..${Math.round(box.bottom)} of ${innerHeight}`;
    });
}

// Whether the dialog's last line, its result, is wholly inside the window.
async function result_in_view(page) {
    return page.evaluate(() => {
        const texts = document.createTreeWalker(document.getElementById('transcript'), NodeFilter.SHOW_TEXT);
        let last = null;
        while (texts.nextNode()) if (texts.currentNode.data.trim() !== '') last = texts.currentNode;
        const text = last.data.replace(/\n+$/, '');
        const range = document.createRange();
        range.setStart(last, text.lastIndexOf('\n') + 1);
        range.setEnd(last, text.length);
        const box = range.getBoundingClientRect();
        return (box.top >= 0 && box.bottom <= innerHeight) ||
            `the result at ${Math.round(box.top)}..${Math.round(box.bottom)} of ${innerHeight}`;
    });
}

// axe-core fetches the page's style sheets, which a page opened from a file
// may not do: it checks the page served only.
async function no_axe_violations(page, what) {
    if (page.url().startsWith('file:')) return;
    if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axe);
    const violations = await page.evaluate(async () =>
        (await window.axe.run({runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa']}))
            .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
    assert.deepStrictEqual(violations, [], `${what}: axe-core`);
}

// Two frames drawn, time for the page to do what a key would have started.
const settled = (page) => page.evaluate(() =>
    new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 50)))));

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);

module.exports = {in_view, result_in_view, no_axe_violations, settled, focused};
