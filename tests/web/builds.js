// The builds that the browser test checks, from its command line (see
// browser_test.js): the web build's folder, with its site and its npm
// packages, and the Linux build's programs, whose dialogs the page's must
// be; and the folder for screenshots, if one is named.
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');

const [web, linux, screenshots] = process.argv.slice(2);
const site = path.resolve(web, 'site');
const npm = path.resolve(web, 'npm/node_modules');

// The build's table of the programs, and the dialog's texts of
// tests/texts.h, which the Linux build's tests write beside its programs.
const programs = JSON.parse(fs.readFileSync(path.join(web, 'programs.json'), 'utf8')).programs;
const texts = JSON.parse(fs.readFileSync(path.join(linux, '../tests/texts.json'), 'utf8'));

function linux_output(program, input) {
    return execFileSync(path.join(linux, program), {input, maxBuffer: 1 << 26}).toString();
}

module.exports = {web, site, screenshots, programs, texts, linux_output,
    puppeteer: require(path.join(npm, 'puppeteer-core')),
    axe: fs.readFileSync(path.join(npm, 'axe-core/axe.min.js'), 'utf8')};
