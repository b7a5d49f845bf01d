// WebKitGTK for the browser test: Debian's WebKitWebDriver under Xvfb,
// driven by plain WebDriver calls over HTTP, behind the few calls of
// puppeteer's Browser and Page that the checks make. Each browser context
// is a WebDriver session of its own, a browser started anew with nothing
// kept, as the driver holds one session at a time.
'use strict';
const {spawn} = require('child_process');

// Whether a child process has yet to end: one that never started has no
// pid, and one that ended may have had its pid given to another process.
const running = (child) => child.pid > 0 && child.exitCode === null && child.signalCode === null;
const fs = require('fs');
const http = require('http');
const net = require('net');

// WebDriver's codes of the keys the checks press, by puppeteer's names.
const keys = {Enter: '\uE007', Backspace: '\uE003', Tab: '\uE004', Shift: '\uE008', Control: '\uE009',
    End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
    ArrowDown: '\uE015', Delete: '\uE017', Escape: '\uE00C'};
const key_of = (name) => keys[name] ?? (/^Key[A-Z]$/.test(name) ? name.slice(3).toLowerCase() : name);

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function free_port() {
    return new Promise((resolve) => {
        const server = net.createServer().listen(0, '127.0.0.1', () => {
            const {port} = server.address();
            server.close(() => resolve(port));
        });
    });
}

// One WebDriver command; a WebDriver error is thrown as an Error, and so is
// no answer in time: a script has two minutes, a browser one to start.
async function command(base, method, where, body, seconds = 150) {
    const response = await fetch(base + where, {method, headers: {'Content-Type': 'application/json'},
        body: body === undefined ? undefined : JSON.stringify(body), signal: AbortSignal.timeout(seconds * 1000)});
    const {value} = await response.json();
    const what = `${method} ${where.replace(/^\/session\/[^/]+/, '')}`;
    if (!response.ok) throw new Error(`WebDriver ${what}: ${value.error} ${value.message}`);
    return value;
}

// What runs in the page for evaluate: the function's result as JSON, as
// puppeteer hands it back, and the page's errors since the last call, which
// the page gathers from the first call after it loads on.
const in_page = `const [source, args, done] = [arguments[0], JSON.parse(arguments[1]), arguments[2]];
if (!window.__errors_seen) {
    window.__errors_seen = [];
    addEventListener('error', (e) => window.__errors_seen.push(e.message));
    addEventListener('unhandledrejection', (e) => window.__errors_seen.push(String(e.reason)));
    const error = console.error;
    console.error = (...all) => { window.__errors_seen.push(all.join(' ')); error(...all); };
}
const errors = () => window.__errors_seen.splice(0);
Promise.resolve().then(() => (0, eval)('(' + source + ')')(...args)).then(
    (value) => done({value: value === undefined ? null : JSON.stringify(value), errors: errors()}),
    (e) => done({error: String(e && e.message || e), errors: errors()}));`;

class Page {
    constructor(base) {
        this.base = base;
        this.address = 'about:blank';
        this.handlers = {pageerror: [], console: []};
        this.held = new Set(); // the modifiers held down
        this.keyboard = {
            type: (text) => this.keys(...[...text].map((c) => (c === '\n' ? keys.Enter : c))),
            press: (name) => this.keys(key_of(name)),
            down: async (name) => this.held.add(key_of(name)),
            up: async (name) => this.held.delete(key_of(name)),
        };
    }

    call(method, where, body) {
        return command(this.base, method, where, body);
    }

    // Keys pressed one after the other, each with the modifiers held.
    async keys(...pressed) {
        const actions = [];
        for (const key of pressed) {
            for (const held of this.held) actions.push({type: 'keyDown', value: held});
            actions.push({type: 'keyDown', value: key}, {type: 'keyUp', value: key});
            for (const held of this.held) actions.push({type: 'keyUp', value: held});
        }
        await this.call('POST', '/actions', {actions: [{type: 'key', id: 'keyboard', actions}]});
    }

    on(event, handler) {
        this.handlers[event]?.push(handler);
    }

    setDefaultTimeout() {}

    url() {
        return this.address;
    }

    async goto(address) {
        this.address = address;
        await this.call('POST', '/url', {url: address});
    }

    // A function, or a script's text, run in the page.
    evaluate(f, ...args) {
        return this.run(typeof f === 'function' ? f.toString() : `() => (0, eval)(${JSON.stringify(f)})`, args);
    }

    // A function's source called in the page with args.
    async run(source, args) {
        const result = await this.call('POST', '/execute/async', {args: [source, JSON.stringify(args)],
            script: in_page});
        for (const message of result.errors) for (const handler of this.handlers.pageerror) handler({message});
        if ('error' in result) throw new Error(`in the page: ${result.error}`);
        return result.value === null ? undefined : JSON.parse(result.value);
    }

    $eval(selector, f, ...args) {
        return this.run(`(selector, ...args) => {
            const element = document.querySelector(selector);
            if (!element) throw new Error('no element ' + selector);
            return (${f})(element, ...args);
        }`, [selector, ...args]);
    }

    $$eval(selector, f, ...args) {
        return this.run(`(selector, ...args) => (${f})([...document.querySelectorAll(selector)], ...args)`,
            [selector, ...args]);
    }

    async waitForFunction(f, ...args) {
        const deadline = Date.now() + 20000;
        while (!(await this.evaluate(f, ...args))) {
            if (Date.now() > deadline) throw new Error(`waited 20 s for ${f}`);
            await pause(20);
        }
    }

    waitForSelector(selector) {
        return this.waitForFunction((selector) => document.querySelector(selector) !== null, selector);
    }

    // A click or a touch at the middle of an element, brought into view,
    // whatever is on top there, as a person's.
    async click(selector, pointer = 'mouse') {
        await this.waitForSelector(selector);
        const [x, y] = await this.$eval(selector, (element) => {
            element.scrollIntoView({block: 'nearest', inline: 'nearest', behavior: 'instant'});
            const box = element.getBoundingClientRect();
            return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];
        });
        await this.call('POST', '/actions', {actions: [{type: 'pointer', id: pointer,
            parameters: {pointerType: pointer}, actions: [{type: 'pointerMove', x, y, origin: 'viewport'},
                {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}]}]});
    }

    tap(selector) {
        return this.click(selector, 'touch');
    }

    focus(selector) {
        return this.$eval(selector, (element) => element.focus());
    }

    // The window sized so that the page gets the width and height asked,
    // or as near as the browser's window goes: its toolbar keeps it from
    // being narrower than about 450 px. Neither a device's pixel ratio nor
    // touch is emulated.
    async setViewport({width, height}) {
        for (let tries = 0; tries < 3; tries++) {
            const [inner_width, inner_height, outer_width, outer_height] = await this.evaluate(() =>
                [innerWidth, innerHeight, outerWidth, outerHeight]);
            if (inner_width === width && inner_height === height) return;
            await this.call('POST', '/window/rect',
                {width: width + outer_width - inner_width, height: height + outer_height - inner_height});
        }
    }

    // What the window shows, not the whole page.
    async screenshot({path}) {
        fs.writeFileSync(path, Buffer.from(await this.call('GET', '/screenshot'), 'base64'));
    }
}

class Context {
    constructor(base, args) {
        this.base = base;
        this.args = args;
    }

    async newPage() {
        const {sessionId} = await command(this.base, 'POST', '/session', {capabilities: {alwaysMatch: {
            'webkitgtk:browserOptions': {args: ['--automation', ...this.args]}}}}, 60);
        this.session = `${this.base}/session/${sessionId}`;
        const page = new Page(this.session);
        await page.call('POST', '/timeouts', {script: 120000});
        return page;
    }

    async close() {
        if (this.session) await command(this.session, 'DELETE', '');
    }
}

// A display of its own, whose number Xvfb chooses and tells on a pipe:
// xvfb-run -a, started by others at the same moment, may take one that
// another's Xvfb holds, and lose it when that one ends.
function display(log) {
    return new Promise((resolve, reject) => {
        const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'],
            {detached: true, stdio: ['ignore', log, log, 'pipe']});
        let told = '';
        xvfb.stdio[3].on('data', (data) => {
            told += data;
            if (told.endsWith('\n')) resolve({xvfb, name: `:${told.trim()}`});
        });
        xvfb.on('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
    });
}

// A proxy that takes every request to this computer, at the port asked,
// which is how the browser finds escola.test here: WebKitGTK has no
// setting that maps a name to an address. A server that does not answer
// is a connection lost, as it would be without the proxy.
function proxy_to_here() {
    const proxy = http.createServer((request, response) => {
        const asked = new URL(request.url);
        const forwarded = http.request({host: '127.0.0.1', port: asked.port || 80, method: request.method,
            path: asked.pathname + asked.search, headers: request.headers}, (answer) => {
            response.writeHead(answer.statusCode, answer.headers);
            answer.pipe(response);
        });
        forwarded.on('error', () => response.destroy());
        request.pipe(forwarded);
    });
    return new Promise((resolve) => proxy.listen(0, '127.0.0.1', () => resolve(proxy)));
}

// The driver, on a display of its own; args are MiniBrowser's, for every
// context (--dark-mode, say). A context may be started with a user agent
// of its own, and with escola.test at this computer. WEBKIT_LOG names a
// file for what the driver and its browsers print.
async function launch(args = []) {
    const port = await free_port();
    const log = fs.openSync(process.env.WEBKIT_LOG ?? '/dev/null', 'a');
    const {xvfb, name} = await display(log);
    const driver = spawn('WebKitWebDriver', [`--port=${port}`],
        {detached: true, stdio: ['ignore', log, log], env: {...process.env, DISPLAY: name}});
    const proxy = await proxy_to_here();
    const close = async () => {
        for (const child of [driver, xvfb]) if (running(child)) process.kill(-child.pid);
        proxy.close();
        proxy.closeAllConnections();
    };
    const base = `http://127.0.0.1:${port}`;
    const deadline = Date.now() + 20000;
    for (;;) {
        try {
            if ((await command(base, 'GET', '/status')).ready) break;
        } catch (e) {
            if (Date.now() > deadline) {
                await close();
                throw new Error(`WebKitWebDriver did not start: ${e.message}`);
            }
        }
        await pause(100);
    }
    const options = ({user_agent, names_here}) => [...(user_agent ? [`--user-agent=${user_agent}`] : []),
        ...(names_here ? [`--proxy=http://127.0.0.1:${proxy.address().port}`] : [])];
    return {base, createBrowserContext: async (asked = {}) => new Context(base, [...args, ...options(asked)]), close};
}

module.exports = {launch, display, running};
