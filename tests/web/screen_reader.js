// The page heard through a screen reader: Orca, on a desktop session of its
// own (Xvfb, a D-Bus session bus and the accessibility bus), with Chromium
// and Firefox in windows on it. Orca writes what it says to its debug log,
// and that is what is checked: each answer is heard as its echo and what
// follows it, never with what was said before, and the end of a program,
// a result, an error or a menu's goodbye, is heard whole, with the end's
// status after it, and nothing said after it cuts it short.
//
//   node tests/web/screen_reader.js build/web/site
//
// ENGINES=firefox runs one engine alone; ORCA_LOG keeps Orca's log there.
'use strict';
const assert = require('assert');
const {execFileSync, spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {display, running} = require('./webkit');

const site = path.resolve(process.argv[2]);
const npm = path.resolve(site, '..', 'npm', 'node_modules');
const puppeteer = require(path.join(npm, 'puppeteer-core'));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'screen-reader-'));
const orca_log = process.env.ORCA_LOG ?? path.join(scratch, 'orca.log');
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const children = [];

function start(command, args, env, extra = []) {
    const child = spawn(command, args, {detached: true, env, stdio: ['ignore', 'ignore', 'ignore', ...extra]});
    children.push(child);
    return child;
}

// A session bus, whose address the daemon tells on a pipe. It starts no
// services of its own accord: the desktop's portals, which the browsers
// would have it start, would outlive the check.
const bus_settings = `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=${scratch}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`;
function session_bus(env) {
    const settings = path.join(scratch, 'bus.conf');
    fs.writeFileSync(settings, bus_settings);
    return new Promise((resolve, reject) => {
        const bus = start('dbus-daemon', [`--config-file=${settings}`, '--nofork', '--print-address=3'], env, ['pipe']);
        let told = '';
        bus.stdio[3].on('data', (data) => {
            told += data;
            if (told.endsWith('\n')) resolve(told.trim());
        });
        bus.on('exit', (code) => reject(new Error(`dbus-daemon ended with ${code}`)));
    });
}

// Orca writes its log through a buffer; run with the file line-buffered,
// each line is there as soon as it is said. With no speech server Orca
// logs what it says but not whether it cuts short what it was saying: that
// goes into the log just before each utterance.
const orca_line_buffered = `
import builtins, runpy, sys
log, real_open = sys.argv[1], builtins.open
def open_log(name, mode='r', *args, **kwargs):
    if name == log and 'w' in mode:
        return real_open(name, mode, buffering=1)
    return real_open(name, mode, *args, **kwargs)
builtins.open = open_log
from orca import debug, speech
speak = speech._speak
def speak_logged(text, acss, interrupt):
    debug.println(debug.LEVEL_INFO, 'SPEECH INTERRUPTS: %s' % bool(interrupt), True)
    speak(text, acss, interrupt)
speech._speak = speak_logged
sys.argv = ['orca', '--replace', '-u', sys.argv[2], '--debug-file', log]
runpy.run_path('/usr/bin/orca', run_name='__main__')
`;

// What Orca has said, in order: each of its SPEECH OUTPUT entries, which
// may run over several lines of the log, its text, and whether it cut
// short what was being said (null where the log does not tell: a key's
// letter).
function utterances() {
    const log = fs.existsSync(orca_log) ? fs.readFileSync(orca_log, 'utf8') : '';
    return [...log.matchAll(/(?:SPEECH INTERRUPTS: (True|False)\n\S+ )?- SPEECH OUTPUT: '([^]*?)' ?\[?\{'established/g)]
        .map((m) => ({text: m[2].replace(/\s+/g, ' ').trim(), interrupts: m[1] === undefined ? null : m[1] === 'True'}));
}

const said = () => utterances().map((u) => u.text);

async function until(what, test, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    while (!test()) {
        if (Date.now() > deadline) throw new Error(`${what}: not said in ${seconds} s; said: ${JSON.stringify(said().slice(-8))}`);
        await pause(100);
    }
}

// Until a second has passed with nothing said.
async function quiet() {
    for (let n = said().length; ; n = said().length) {
        await pause(1000);
        if (said().length === n) return;
    }
}

// What is said from now on, once what is expected has been said and Orca
// is quiet.
async function heard_after(action, last) {
    const from = said().length;
    await action();
    await until(JSON.stringify(last), () => said().slice(from).some((s) => s.includes(last)));
    await quiet();
    return utterances().slice(from);
}

// Keys and clicks through the X server, as a person's.
const xdotool = (env, ...args) => execFileSync('xdotool', args, {env});

// A Chromium profile of its own, with these preferences.
function profile(preferences) {
    const folder = fs.mkdtempSync(path.join(scratch, 'chromium-'));
    fs.mkdirSync(path.join(folder, 'Default'));
    fs.writeFileSync(path.join(folder, 'Default', 'Preferences'), JSON.stringify(preferences));
    return folder;
}

const engines = {
    chromium: (env) => puppeteer.launch({executablePath: '/usr/bin/chromium', headless: false, env,
        // No offer to translate the page, whose bubble would take the click.
        userDataDir: profile({translate: {enabled: false}}),
        args: ['--force-renderer-accessibility', '--no-first-run', '--disable-gpu', '--window-size=1000,800',
            ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
    }),
    firefox: (env) => puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
        headless: false, env}),
};

// The text the dialog has gained since it had before, as Orca says it.
const dialog_since = async (page, before) =>
    (await page.$eval('#transcript', (t) => t.textContent)).slice(before.length).replace(/\s+/g, ' ').trim();

// citytemp, answered by keys that Orca sees pressed, as a person's: each answer is heard once as one utterance,
// its echo and what follows, and nothing that was said before; the result
// is not cut short by a focus moving; a second Enter after it says nothing
// new; and the field, left and focused again, is heard with its question.
async function check(page, env) {
    const opened = said().length;
    await page.goto('file://' + path.join(site, 'index.html') + '#citytemp');
    await until('the first question', () => said().slice(opened).some((s) => s.includes('Insira o nome de uma cidade:')));
    // A click on the dialog takes the window's focus from the address bar
    // to the page, and the page's to the field: Orca follows the focus from
    // then on.
    const clicked = said().length;
    const {x, y} = await page.evaluate(() => {
        const box = document.getElementById('terminal').getBoundingClientRect();
        return {x: Math.round(screenX + box.left + 10), y: Math.round(screenY + outerHeight - innerHeight + box.top + 10)};
    });
    xdotool(env, 'mousemove', `${x}`, `${y}`, 'click', '1');
    await until('the field', () => said().slice(clicked).includes('Focus mode'));
    await quiet();
    for (const answer of ['Lisboa', 'Porto']) {
        // Besides the dialog: the field emptied, and the letters typed,
        // which Orca may say as they come.
        const not_dialog = (s) => /^blank\.?$/.test(s) || answer.includes(s.replace(/\.$/, ''));
        const before = await page.$eval('#transcript', (t) => t.textContent);
        const heard = await heard_after(() => answered(env, answer), answer);
        assert.deepStrictEqual(heard.map((u) => u.text).filter((s) => !not_dialog(s)),
            [await dialog_since(page, before)], `${answer}: heard once, whole, and alone`);
        if (answer === 'Lisboa') {
            const left = said().length;
            xdotool(env, 'key', 'shift+Tab');
            await until('the link before the field', () => said().slice(left).some((s) => s.endsWith(' link.')));
            xdotool(env, 'key', 'Tab');
            const question = 'Insira o nome de outra cidade:';
            await until('the field again', () => said().slice(left).join(' ').includes(`Resposta entry. ${question}`));
            await quiet();
            assert.strictEqual(said().slice(left).filter((s) => s.includes(question)).length, 1,
                `the field again, its question once: ${JSON.stringify(said().slice(left))}`);
        }
    }
    await heard_to_the_end(page, env, '17', 'classificacao suficiente');
    const from = said().length;
    xdotool(env, 'key', 'Return');
    await pause(2000);
    assert.ok(said().slice(from).every((s) => !s.includes('Insira')), `a second Enter reruns nothing: ${JSON.stringify(said().slice(from))}`);
    for (const {program, first, answer, last} of endings) {
        const opened = said().length;
        await page.evaluate((program) => (location.hash = program), program);
        await until(`${program}: its first question`, () => said().slice(opened).some((s) => s.includes(first)));
        await quiet();
        await heard_to_the_end(page, env, answer, last);
    }
}

// The ends of a program besides citytemp's result: a program's first
// question, the answer typed at it and the end's last words.
const endings = [
    {program: 'energyclass', first: 'Insira um numero', answer: '0,5', last: 'Classe energetica: A'},
    {program: 'citytemp', first: 'Insira o nome de uma cidade:', answer: 'a b x', last: 'Erro! Entrada invalida.'},
    {program: 'quickmenu', first: 'Introduza a sua opcao:', answer: '5', last: 'Obrigado por utilizar o meu programa.'},
];

function answered(env, answer) {
    xdotool(env, 'type', '--delay', '40', answer);
    xdotool(env, 'key', 'Return');
}

// The last answer typed: what follows it in the dialog is heard whole, as
// one utterance with the end's status after it, and nothing said after
// that, until the next key, cuts it short.
async function heard_to_the_end(page, env, answer, last) {
    const before = await page.$eval('#transcript', (t) => t.textContent);
    const heard = await heard_after(() => answered(env, answer), last);
    const told = await page.$eval('#status', (s) => s.textContent);
    assert.match(told, /: o programa terminou\. /, `${answer}: the end's status`);
    const whole = `${await dialog_since(page, before)} ${told}`;
    const at = heard.findIndex((u) => u.text === whole);
    assert.ok(at >= 0, `${answer}: heard whole, the status after it, as ${JSON.stringify(whole)}: ` +
        JSON.stringify(heard.map((u) => u.text)));
    const cut = heard.slice(at + 1).filter((u) => u.interrupts !== false);
    assert.deepStrictEqual(cut, [], `${answer}: ${JSON.stringify(last)} cut short`);
}

async function main() {
    const log = fs.openSync(path.join(scratch, 'desktop.log'), 'a');
    const {xvfb, name} = await display(log);
    children.push(xvfb);
    const env = {...process.env, DISPLAY: name, GTK_USE_PORTAL: '0', NO_AT_BRIDGE: '0', GNOME_ACCESSIBILITY: '1'};
    env.DBUS_SESSION_BUS_ADDRESS = await session_bus(env);
    start('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately'], env);
    // Orca's settings of its own: no speech server, as what it says is read
    // from its log (a speech server with no sound to go to can hold Orca
    // up for good), no braille display to look for, and no keys said as
    // they are pressed.
    const settings = path.join(scratch, 'orca-settings');
    fs.mkdirSync(settings);
    const own = {speechServerFactory: '', enableBraille: false, enableKeyEcho: false};
    fs.writeFileSync(path.join(settings, 'user-settings.conf'), JSON.stringify({
        general: {...own, activeProfile: ['Default', 'default']},
        profiles: {default: {...own, profile: ['Default', 'default']}},
        pronunciations: {}, keybindings: {}}));
    start('/usr/bin/python3', ['-c', orca_line_buffered, orca_log, settings], env);
    await until('Orca starting', () => said().length > 0, 60);
    const failures = [];
    for (const engine of process.env.ENGINES?.split(',') ?? Object.keys(engines)) {
        const browser = await engines[engine](env);
        try {
            const [page] = await browser.pages();
            page.setDefaultTimeout(30000);
            await check(page, env);
            console.log(`ok: ${engine}: heard through Orca`);
        } catch (e) {
            failures.push(`${engine}: ${e.message}`);
        } finally {
            await browser.close();
        }
    }
    for (const failure of failures) console.error(failure);
    return failures.length === 0 ? 0 : 1;
}

main()
    .catch((e) => {
        console.error(e);
        return 1;
    })
    .then((status) => {
        for (const child of children.reverse()) if (running(child)) process.kill(-child.pid, 'SIGKILL');
        fs.rmSync(scratch, {recursive: true, force: true, maxRetries: 5});
        process.exit(status);
    });
