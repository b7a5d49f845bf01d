// The engines that the browser test runs in, Debian's browsers, each
// started by its own function: Chromium through its own protocol, Firefox
// through WebDriver BiDi, WebKitGTK through classic WebDriver (webkit.js).
// A school's server by name, escola.test, is this computer in each: an
// address that is not loopback as far as the page can tell.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {puppeteer} = require('./builds');

module.exports = {
    // Its profile, in a folder of its own, goes once its process has
    // ended: until then Chromium may still write there.
    async chromium() {
        const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--host-resolver-rules=MAP escola.test 127.0.0.1'];
        if (process.getuid?.() === 0) args.push('--no-sandbox'); // Chromium will not start as root else
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'chromium-'));
        const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
            args, protocolTimeout: 60000, userDataDir: profile});
        browser.process().once('exit', () => fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5}));
        return browser;
    },
    firefox(prefs = {}) {
        return puppeteer.launch({browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
            headless: true, protocolTimeout: 60000,
            // Every name is this computer.
            extraPrefsFirefox: {'dom.serviceWorkers.testing.enabled': true, 'network.dns.forceResolve': '127.0.0.1',
                ...prefs}});
    },
    // WebKitGTK takes escola.test from a proxy of its context's (webkit.js).
    webkit(args = []) {
        return require('./webkit').launch(args);
    },
};
