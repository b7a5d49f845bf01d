// The programs to install, where the page is published with its packages
// beside it: those for the visitor's system first, from what the browser
// tells of it, and every package, with its size and SHA-256, one click
// away. The list comes from packages.js, a script and not a fetch, so that
// it loads from a file as from a server; the site alone has an empty one,
// and the section stays hidden.
'use strict';

// What each package is for, by the end of its name, and the system that
// takes it, in the order the page lists them.
const kinds = [
    {ending: '-win64.exe', system: 'windows', what: 'Windows: o instalador, que põe os programas no menu Iniciar'},
    {ending: '-win64.zip', system: 'windows', what: 'Windows: um zip, para extrair numa pasta, sem instalar'},
    {ending: '_amd64.deb', system: 'linux-x86-64', what: 'Debian 12, Ubuntu 22.04 e mais recentes (x86-64)'},
    {ending: '.x86_64.rpm', system: 'linux-x86-64', what: 'Fedora e RHEL (x86-64)'},
    {ending: '-linux-x86_64.tar.gz', system: 'linux-x86-64', what: 'Qualquer Linux x86-64, sem instalar'},
    {ending: '_arm64.deb', system: 'linux-arm64', what: 'Raspberry Pi OS de 64 bits, Debian e Ubuntu em arm64'},
    {ending: '.aarch64.rpm', system: 'linux-arm64', what: 'Fedora e RHEL em ARM de 64 bits'},
    {ending: '-linux-aarch64.tar.gz', system: 'linux-arm64', what: 'Qualquer Linux em ARM de 64 bits, sem instalar'},
    {ending: '_armhf.deb', system: 'linux-armhf', what: 'Raspberry Pi OS de 32 bits (Raspberry Pi 2 e seguintes)'},
    {ending: '-linux-armhf.tar.gz', system: 'linux-armhf', what: 'Qualquer Linux em ARMv7 de 32 bits, sem instalar'},
    {ending: '-web.zip', system: null, what: 'Esta página num zip, para abrir sem servidor nem rede'},
];

// The systems whose packages suit the visitor, best first; none for a
// phone, a Chromebook, a Mac or what the browser does not tell. A 64-bit
// ARM kernel may run a 32-bit system, so that one is offered both.
async function visitor_systems() {
    const data = navigator.userAgentData;
    if (data?.platform) {
        if (data.platform === 'Windows') return ['windows'];
        if (data.platform !== 'Linux' || data.mobile) return [];
        const {architecture, bitness} = await data.getHighEntropyValues(['architecture', 'bitness']).catch(() => ({}));
        if (architecture === 'arm') return bitness === '32' ? ['linux-armhf'] : ['linux-arm64', 'linux-armhf'];
        if (architecture === 'x86' && bitness === '64') return ['linux-x86-64'];
    }
    const agent = navigator.userAgent;
    if (/Android|iPhone|iPad|iPod|CrOS/.test(agent)) return [];
    if (/Windows/.test(agent)) return ['windows'];
    if (!/Linux/.test(agent)) return [];
    if (/aarch64|arm64/.test(agent)) return ['linux-arm64', 'linux-armhf'];
    if (/armv[78]/.test(agent)) return ['linux-armhf'];
    return /x86_64|amd64/.test(agent) ? ['linux-x86-64'] : [];
}

const system_names = {'windows': 'Windows', 'linux-x86-64': 'Linux, x86-64', 'linux-arm64': 'Linux, ARM',
    'linux-armhf': 'Linux, ARM'};

const number = new Intl.NumberFormat('pt-PT', {maximumFractionDigits: 1});
function size_of(bytes) {
    if (bytes < 1000) return `${bytes} bytes`;
    return bytes < 1e6 ? `${number.format(bytes / 1e3)} kB` : `${number.format(bytes / 1e6)} MB`;
}

function element(tag, text = '', properties = {}) {
    const made = Object.assign(document.createElement(tag), properties);
    made.textContent = text;
    return made;
}

// A package as a list item: its link, what it is for, its size (the bytes
// in the data element's value) and its SHA-256.
function item(offered) {
    const li = element('li');
    li.append(element('a', offered.name, {href: offered.name, download: offered.name}), element('br'),
        offered.kind ? `${offered.kind.what}, ` : '', element('data', size_of(offered.size), {value: offered.size}),
        element('br'), 'SHA-256: ', element('code', offered.sha256, {className: 'sum'}));
    return li;
}

function list_of(offered) {
    const list = element('ul', '', {className: 'packages'});
    list.append(...offered.map(item));
    return list;
}

// Where the page can be installed: served over https, or from this
// computer's own address.
function installable() {
    return window.isSecureContext && location.protocol.startsWith('http');
}

async function offer(packages) {
    const order = (offered) => (offered.kind ? kinds.indexOf(offered.kind) : kinds.length);
    const known = packages.map((offered) => ({...offered, kind: kinds.find((k) => offered.name.endsWith(k.ending))}))
        .sort((a, b) => order(a) - order(b));
    const systems = await visitor_systems();
    const yours = systems.flatMap((system) => known.filter((offered) => offered.kind?.system === system));
    const first = document.getElementById('your-packages');
    if (yours.length > 0) {
        first.append(element('p', `Para este computador (${system_names[systems[0]]}):`), list_of(yours));
        if (systems.includes('linux-armhf') && systems.length > 1)
            first.append(element('p', 'Num Raspberry Pi, o comando dpkg --print-architecture diz qual dos ' +
                'dois serve: arm64 ou armhf.'));
    } else {
        first.append(element('p', 'Neste aparelho, os programas correm aqui na página: escolha um na lista ' +
            'do início da página.' + (installable() ? ' Também pode instalar a página, que depois abre sem rede: no ' +
            'menu do navegador, Instalar ou Adicionar ao ecrã principal.' : '')));
    }
    document.getElementById('every-package').prepend(list_of(known));
    document.getElementById('downloads').hidden = false;
}

if (Array.isArray(window.packages) && window.packages.length > 0) offer(window.packages);
