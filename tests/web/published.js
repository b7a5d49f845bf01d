// The folder to publish, as the browser test makes it and reads it: the
// site with small stand-ins for the packages, and what its page offers.
'use strict';
const {execFileSync} = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const url = require('url');
const {web, site} = require('./builds');

// The folder to publish, made by the build's own script from the site and
// small stand-ins for the packages, one of each kind: its path, and each
// package's SHA-256 and size by name.
function published_folder() {
    const version = fs.readFileSync(path.join(web, 'version.txt'), 'utf8').trim();
    const names = ['_amd64.deb', '_arm64.deb', '_armhf.deb', '-1.x86_64.rpm', '-1.aarch64.rpm',
        '-linux-x86_64.tar.gz', '-linux-aarch64.tar.gz', '-linux-armhf.tar.gz', '-win64.exe', '-win64.zip',
        '-web.zip'].map((kind) => `exercicios${kind[0]}${version}${kind}`);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'published-'));
    const packages = path.join(folder, 'packages');
    fs.mkdirSync(packages);
    const sums = {};
    const sizes = {};
    for (const [i, name] of names.sort().entries()) {
        const bytes = Buffer.from(`${name}\n`.repeat(1 + i * 300));
        fs.writeFileSync(path.join(packages, name), bytes);
        sums[name] = crypto.createHash('sha256').update(bytes).digest('hex');
        sizes[name] = bytes.length;
    }
    fs.writeFileSync(path.join(packages, 'SHA256SUMS'), names.map((name) => `${sums[name]}  ${name}\n`).join(''));
    const published = path.join(folder, 'published');
    execFileSync('cmake', [`-DSITE=${site}`, `-DPACKAGES=${packages}`, `-DOUT=${published}`,
        '-P', path.join(__dirname, '../../web/publish.cmake')], {stdio: 'ignore'});
    return {folder, published, sums, sizes};
}

// The packages a published page shows: first those for the visitor, then
// every one, each with its link, its size in bytes and its SHA-256.
async function offered(page) {
    return page.evaluate(() => {
        const items = (id) => [...document.querySelectorAll(`#${id} .packages li`)].map((li) => ({
            name: li.querySelector('a').textContent, href: li.querySelector('a').href,
            size: Number(li.querySelector('data').value), sum: li.querySelector('.sum').textContent}));
        return {shown: document.getElementById('downloads').checkVisibility(), yours: items('your-packages'),
            every: items('every-package'),
            said: [...document.querySelectorAll('#your-packages > p')].map((p) => p.textContent).join('')};
    });
}

// A file of the published folder, by its address, from the disk or from
// the server; escola.test is this computer.
async function fetched(href) {
    if (href.startsWith('file:')) return fs.readFileSync(url.fileURLToPath(href));
    const at = new URL(href);
    if (at.hostname === 'escola.test') at.hostname = '127.0.0.1';
    return Buffer.from(await (await fetch(at)).arrayBuffer());
}

module.exports = {published_folder, offered, fetched};
