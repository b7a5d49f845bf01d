// The programs to install, where the page is published with its packages
// beside it: those for the visitor's system first, from what the browser
// tells of it, and every package, with its size and SHA-256, one click
// away. The list comes from packages.js, a script and not a fetch, so that
// it loads from a file as from a server; the site alone has an empty one,
// and the section stays hidden.

// What each package is for, by the end of its name, with the oldest
// systems it installs on, and the system that takes it, in the order the
// page lists them. The DEBs and the RPMs need glibc 2.34; an older Linux
// takes the tarball, whose programs hold their C library.
const kinds = [
    {ending: '-win64.exe', system: 'windows', what: 'Windows de 64 bits: o instalador, que põe os programas no menu Iniciar'},
    {ending: '-win64.zip', system: 'windows', what: 'Windows de 64 bits: um zip, para extrair numa pasta, sem instalar'},
    {ending: '_amd64.deb', system: 'linux-x86-64', what: 'Debian 12, Ubuntu 22.04 e mais recentes, em x86-64; ' +
        'nos mais antigos, o .tar.gz de x86-64'},
    {ending: '.x86_64.rpm', system: 'linux-x86-64', what: 'Fedora 35, RHEL 9 e mais recentes, em x86-64; ' +
        'no RHEL 8 e nos mais antigos, o .tar.gz de x86-64'},
    {ending: '-linux-x86_64.tar.gz', system: 'linux-x86-64', what: 'Qualquer Linux em x86-64, antigo ou recente, ' +
        'sem instalar'},
    {ending: '_arm64.deb', system: 'linux-arm64', what: 'Raspberry Pi OS Bookworm de 64 bits, Debian 12, ' +
        'Ubuntu 22.04 e mais recentes, em arm64; nos mais antigos, o .tar.gz de aarch64'},
    {ending: '.aarch64.rpm', system: 'linux-arm64', what: 'Fedora 35, RHEL 9 e mais recentes, em ARM de 64 bits; ' +
        'nos mais antigos, o .tar.gz de aarch64'},
    {ending: '-linux-aarch64.tar.gz', system: 'linux-arm64', what: 'Qualquer Linux em ARM de 64 bits, antigo ou ' +
        'recente, sem instalar'},
    {ending: '_armhf.deb', system: 'linux-armhf', what: 'Raspberry Pi OS Bookworm de 32 bits e Debian 12 ou mais ' +
        'recentes, em armhf (Raspberry Pi 2 e seguintes); nos mais antigos, o .tar.gz de armhf'},
    {ending: '-linux-armhf.tar.gz', system: 'linux-armhf', what: 'Qualquer Linux em ARMv7 de 32 bits, antigo ou ' +
        'recente, sem instalar'},
    {ending: '-web.zip', system: null, what: 'Esta página num zip, para abrir sem servidor nem rede'},
];

// What the browser tells of the visitor's system: Chromium's client hints
// where it gives them (over https or from this computer), else the user
// agent string, which Chromium's own makes the same on every Linux
// (x86-64) and on every Windows (64 bits). The answer: a name for the
// system, the systems whose packages suit it, best first (a 64-bit ARM
// kernel may run a 32-bit system, so that one is offered both), and what
// the page says of it; no packages for a system that takes none.
async function visitor() {
    const agent = navigator.userAgent;
    const data = navigator.userAgentData;
    const hinted = data?.platform ? await data.getHighEntropyValues(['architecture', 'bitness', 'platformVersion'])
        .catch(() => ({})) : null;
    const platform = hinted ? data.platform : '';
    const arm = hinted ? hinted.architecture === 'arm' : /aarch64|arm64|armv[78]/i.test(agent);
    const bits = hinted?.bitness || (/aarch64|arm64|x86_64|amd64|Win64|WOW64/i.test(agent) ? '64' : '');
    const touch_mac = /Macintosh/.test(agent) && navigator.maxTouchPoints > 1; // an iPad asking for a computer's page
    if (/iPhone|iPod/.test(agent)) return page_only('o iPhone', 'safari-phone');
    if (/iPad/.test(agent) || touch_mac) return page_only('o iPad', 'safari-phone');
    if (/Android/.test(agent) || platform === 'Android') return page_only('o Android', 'phone');
    if (/CrOS/.test(agent) || platform === 'Chrome OS') {
        const systems = !hinted ? ['linux-x86-64', 'linux-arm64', 'linux-armhf'] :
            arm ? (bits === '32' ? ['linux-armhf'] : ['linux-arm64', 'linux-armhf']) : ['linux-x86-64'];
        return {name: 'Chromebook', systems, debs_only: true, said: ['Num Chromebook os programas correm aqui ' +
            'na página. Com o Linux ligado (Definições, Programadores), instale o pacote DEB no terminal do ' +
            'Linux, com sudo apt install e o caminho do ficheiro.', ...(systems.length > 1 ? [tell_processors] : [])]};
    }
    if (/Windows/.test(agent) || platform === 'Windows') {
        if (arm) {
            const version = parseInt(hinted?.platformVersion ?? '', 10);
            if (version >= 13) return {name: 'Windows 11 em ARM', systems: ['windows'],
                said: ['O Windows 11 em ARM corre os programas de x64 do instalador e do zip.']};
            if (version > 0) return page_only('o Windows 10 em ARM', 'computer',
                'O instalador e o zip são de x64, que o Windows 10 em ARM não corre.');
            return {name: 'Windows em ARM', systems: ['windows'], said: [windows_on_arm]};
        }
        if (bits !== '64') return page_only('o Windows de 32 bits', 'computer',
            'O instalador e o zip são para o Windows de 64 bits.');
        return {name: 'Windows de 64 bits', systems: ['windows'], said: hinted ? [] : [windows_on_arm]};
    }
    if (/Macintosh|Mac OS X/.test(agent) || platform === 'macOS') return page_only('o macOS', 'computer');
    if (!/Linux|X11/.test(agent) && platform !== 'Linux') return page_only('', 'unknown');
    if (arm) {
        const systems = bits === '32' || /armv[78]/i.test(agent) ? ['linux-armhf'] : ['linux-arm64', 'linux-armhf'];
        return {name: 'Linux em ARM', systems, said: systems.length > 1 ? [tell_arm] : []};
    }
    if (hinted ? bits === '64' : /x86_64|amd64/.test(agent) && !/Chrome\//.test(agent))
        return {name: 'Linux em x86-64', systems: ['linux-x86-64'], said: []};
    if (hinted || /i[36]86/.test(agent)) return page_only('o Linux de 32 bits em x86', 'computer');
    return {name: 'Linux', systems: ['linux-x86-64', 'linux-arm64', 'linux-armhf'],
        said: ['Este navegador não diz qual é o processador deste computador: há um pacote para cada um.',
            tell_processors]};
}

const windows_on_arm = 'O instalador e o zip são para o Windows de 64 bits em x64: num Windows em ARM, o ' +
    'Windows 11 corre-os, o Windows 10 não. Num Windows de 32 bits, use os programas aqui na página.';
const tell_arm = 'Num Raspberry Pi, o comando dpkg --print-architecture diz qual dos dois serve: arm64 ou armhf.';
const tell_processors = 'Num terminal, o comando dpkg --print-architecture diz amd64 (x86-64), arm64 ou armhf; ' +
    'noutro Linux, uname -m diz x86_64, aarch64 ou armv7l (armhf).';

// A system with no package: the programs run on the page, which the
// browser may install, each in its own way; which, from its user agent.
function page_only(system, kind, why = '') {
    const agent = navigator.userAgent;
    const said = [why, system ? `Não há pacote para ${system}: os programas correm aqui na página.` :
        'Este navegador não diz em que sistema corre: os programas correm aqui na página, e todos os pacotes ' +
        'estão abaixo.'];
    if (installable()) {
        const safari = /Safari\//.test(agent) && !/Chrome\/|Chromium\/|CriOS|FxiOS|Edg/.test(agent);
        const firefox = /Firefox\//.test(agent);
        if (kind === 'safari-phone' || (safari && kind === 'computer' && system === 'o macOS')) {
            said.push(kind === 'safari-phone' ? 'Para a instalar, que depois abre sem rede: no Safari, Partilhar e ' +
                'depois Adicionar ao ecrã principal.' : 'Para a instalar, que depois abre sem rede: no Safari, ' +
                'Partilhar e depois Adicionar à Dock.');
        } else if (firefox && kind !== 'phone') {
            said.push('O Firefox num computador não instala páginas: abra-a aqui quando quiser.');
        } else {
            said.push('Para a instalar, que depois abre sem rede: no menu do navegador, Instalar ou Adicionar ao ' +
                'ecrã principal.');
        }
    }
    return {name: system, systems: [], said: said.filter((s) => s !== '')};
}

// A size as Portugal writes it, with a decimal comma and one decimal at
// most; not through Intl, whose first use in a page takes longer than
// all the rest of the page's script.
function size_of(bytes) {
    if (bytes < 1000) return `${bytes} bytes`;
    const [unit, tenths] = bytes < 1e6 ? ['kB', 100] : ['MB', 1e5];
    return `${String(Math.round(bytes / tenths) / 10).replace('.', ',')} ${unit}`;
}

function element(tag, text = '', properties = {}) {
    const made = Object.assign(document.createElement(tag), properties);
    made.textContent = text;
    return made;
}

// A package as a list item: its link, what it is for, its size (the bytes
// in the data element's value) and its SHA-256. The link is named by its
// file and what it is for, so that it says both where it is heard alone,
// tabbing from link to link.
function item(offered, id) {
    const li = element('li');
    const link = element('a', offered.name, {href: offered.name, download: offered.name, id});
    const what = element('span', offered.kind ? offered.kind.what : '', {id: `${id}-what`});
    link.setAttribute('aria-labelledby', `${id} ${id}-what`);
    li.append(link, element('br'), what, offered.kind ? ', ' : '',
        element('data', size_of(offered.size), {value: offered.size}),
        element('br'), 'SHA-256: ', element('code', offered.sha256, {className: 'sum'}));
    return li;
}

function list_of(offered, where) {
    const list = element('ul', '', {className: 'packages'});
    list.append(...offered.map((one, i) => item(one, `${where}-${i}`)));
    return list;
}

// Where the page can be installed: served over https, or from this
// computer's own address.
function installable() {
    return window.isSecureContext && location.protocol.startsWith('http');
}

export async function offer_downloads(packages) {
    const order = (offered) => (offered.kind ? kinds.indexOf(offered.kind) : kinds.length);
    const known = packages.map((offered) => ({...offered, kind: kinds.find((k) => offered.name.endsWith(k.ending))}))
        .sort((a, b) => order(a) - order(b));
    const {name, systems, debs_only, said} = await visitor();
    const yours = systems.flatMap((system) => known.filter((offered) => offered.kind?.system === system &&
        (!debs_only || offered.name.endsWith('.deb'))));
    const first = document.getElementById('your-packages');
    if (yours.length > 0) first.append(element('p', `Para este computador (${name}):`), list_of(yours, 'yours'));
    first.append(...said.map((text) => element('p', text)));
    document.getElementById('every-package').prepend(list_of(known, 'every'));
    document.getElementById('downloads').hidden = false;
    show_the_way();
}

// The link at the top of the page to the packages, which are below the
// fold: it takes the focus to their heading without changing the address,
// which names the program running.
function show_the_way() {
    const way = document.getElementById('to-downloads');
    const heading = document.getElementById('install');
    heading.tabIndex = -1;
    way.querySelector('a').addEventListener('click', (event) => {
        event.preventDefault();
        heading.focus();
    });
    way.hidden = false;
}

