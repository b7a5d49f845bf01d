// The site as the browser test serves it and changes it: a static server
// of a folder, copies of the site, and the site's size.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {site} = require('./builds');

// A static server of a folder, on a port of its own or the one given;
// paths in slow are answered a second late.
function serve(root, slow = new Set(), port = 0) {
    const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
        '.svg': 'image/svg+xml',
        '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
    // A file gone by the time it is answered, as a test's folder is once
    // the test is over, is not found either.
    const server = http.createServer((request, response) => {
        const name = path.normalize(new URL(request.url, 'http://x').pathname);
        const file = path.join(root, name);
        if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        setTimeout(() => {
            fs.stat(file, (error, stats) => {
                if (error) {
                    response.writeHead(404).end();
                    return;
                }
                response.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'text/plain',
                    'Last-Modified': stats.mtime.toUTCString()});
                fs.createReadStream(file).on('error', () => response.destroy()).pipe(response);
            });
        }, slow.has(name) ? 1000 : 0);
    });
    return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

// Stops a server at once, as a network gone would.
function stop(server) {
    server.close();
    server.closeAllConnections();
}

function address_of(server, hash = '') {
    return `http://127.0.0.1:${server.address().port}/index.html${hash}`;
}

// A program's script in a site's folder, whose name holds its digest.
function script_of(folder, program) {
    const script = new RegExp(`^${program}-\\w+\\.js$`);
    return 'programs/' + fs.readdirSync(path.join(folder, 'programs')).find((file) => script.test(file));
}

// A copy of the site, changed by change(folder).
function site_copy(change) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'site-'));
    fs.cpSync(site, folder, {recursive: true});
    change(folder);
    return folder;
}

function site_size() {
    let raw = 0;
    let gzipped = 0;
    const walk = (dir) => {
        for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
            const file = path.join(dir, entry.name);
            if (entry.isDirectory()) {
                walk(file);
            } else {
                const bytes = fs.readFileSync(file);
                raw += bytes.length;
                gzipped += zlib.gzipSync(bytes, {level: 9}).length;
            }
        }
    };
    walk(site);
    return {raw, gzipped};
}

module.exports = {serve, stop, address_of, script_of, site_copy, site_size};
