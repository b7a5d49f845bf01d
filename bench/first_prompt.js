// The time from opening the page to energyclass's first prompt, in
// Chromium from a server on 127.0.0.1, a first visit each time, side by
// side with a minimal page that prints the same prompt from plain
// JavaScript: the medians, and their ratio.
//
//   node bench/first_prompt.js build/web [runs]
//
// Prints one row of the benchmark's table; with a target (BENCH_TARGET,
// the most the ratio may be), ends with status 1 when the ratio misses it.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const web = path.resolve(process.argv[2]);
const runs = Number(process.argv[3] ?? 15);
const puppeteer = require(path.join(web, 'npm/node_modules/puppeteer-core'));
const prompt = '\nInsira um numero do valor entre 0 e 1: ';

// The site, and beside it the minimal page, in a folder of their own.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'first-prompt-'));
fs.cpSync(path.join(web, 'site'), folder, {recursive: true});
fs.writeFileSync(path.join(folder, 'minimal.html'), `<!DOCTYPE html>
<html lang="pt-PT"><head><meta charset="utf-8"><title>energyclass</title></head>
<body><pre id="transcript"></pre>
<script>document.getElementById('transcript').textContent = ${JSON.stringify(prompt)};</script>
</body></html>
`);

const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
const server = http.createServer((request, response) => {
    const file = path.join(folder, path.normalize(new URL(request.url, 'http://x').pathname));
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
        response.writeHead(404).end();
        return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'text/plain'});
    fs.createReadStream(file).pipe(response);
});

// The milliseconds from the navigation's start to the prompt in the page,
// seen by an observer that the page has from its first byte.
async function time_to_prompt(browser, address) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument((prompt) => {
        new MutationObserver((changes, observer) => {
            if (document.getElementById('transcript')?.textContent.endsWith(prompt)) {
                window.prompt_at = performance.now();
                observer.disconnect();
            }
        }).observe(document, {childList: true, subtree: true, characterData: true});
    }, prompt);
    await page.goto(address);
    await page.waitForFunction(() => window.prompt_at !== undefined, {timeout: 30000});
    const at = await page.evaluate(() => window.prompt_at);
    await context.close();
    return at;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const base = `http://127.0.0.1:${server.address().port}`;
    const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args});
    const page_times = [];
    const minimal_times = [];
    try {
        await time_to_prompt(browser, `${base}/index.html#energyclass`); // the browser's own start-up
        for (let i = 0; i < runs; i++) {
            page_times.push(await time_to_prompt(browser, `${base}/index.html#energyclass`));
            minimal_times.push(await time_to_prompt(browser, `${base}/minimal.html`));
        }
    } finally {
        await browser.close();
        server.close();
        fs.rmSync(folder, {recursive: true, force: true});
    }
    const [page, minimal] = [median(page_times), median(minimal_times)];
    const ratio = page / minimal;
    const target = process.env.BENCH_TARGET ? Number(process.env.BENCH_TARGET) : null;
    console.log(`| ${'first prompt, Chromium, 127.0.0.1'.padEnd(34)} | ${page.toFixed(1).padStart(8)} | ` +
        `${minimal.toFixed(1).padStart(8)} | ${ratio.toFixed(2).padStart(6)} | ${target === null ? '' : `<= ${target}`} |`);
    return target !== null && ratio > target ? 1 : 0;
}

main().then((status) => process.exit(status), (e) => {
    console.error(e);
    process.exit(1);
});
