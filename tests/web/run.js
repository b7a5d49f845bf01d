// Runs a program of the web build under node, as a page would run it, with
// the process's standard streams for its host (web/run_program.js says what
// a host does):
//
//   node tests/web/run.js build/web/bin/powercalc.js
//
// It exits with the program's status. Its streams fail as a program's own
// would: a standard input that cannot be read is a read that fails, and a
// standard output that cannot be written a write that fails.
'use strict';
const fs = require('fs');
const path = require('path');
const tty = require('tty');

const create = require(path.resolve(process.argv[2]));
const run_program = require('../../web/run_program.js');

// Whether the stream fd was closed when node started: node then opens
// /dev/null in its place for reading and writing, which a shell's < or >
// does not. Where there is no /proc to ask, it was not.
function closed_at_start(fd) {
    try {
        const flags = /^flags:\s*([0-7]+)$/m.exec(fs.readFileSync(`/proc/self/fdinfo/${fd}`, 'utf8'));
        return fs.readlinkSync(`/proc/self/fd/${fd}`) === '/dev/null' && (parseInt(flags[1], 8) & 3) === 2;
    } catch {
        return false;
    }
}

// What came on standard input and is not yet taken, then its end or its
// failure. A folder, which node takes for an empty stream, cannot be read.
const pending = [];
let ended = false;
let failed = closed_at_start(0) || fs.fstatSync(0).isDirectory();
let wake = null;
if (!failed) {
    const woken = () => wake?.();
    process.stdin.on('data', (chunk) => {
        pending.push(chunk);
        woken();
    });
    process.stdin.on('end', () => {
        ended = true;
        woken();
    });
    process.stdin.on('error', () => {
        failed = true;
        woken();
    });
}

async function read(size) {
    while (pending.length === 0 && !ended && !failed) await new Promise((resolve) => (wake = resolve));
    wake = null;
    if (pending.length === 0) return failed ? null : new Uint8Array(0);
    const chunk = pending[0];
    if (chunk.length <= size) return pending.shift();
    pending[0] = chunk.subarray(size);
    return chunk.subarray(0, size);
}

// Writes all the bytes, or returns false. A descriptor that the parent left
// non-blocking may be full: node has no poll to wait in, so the wait is a
// sleep, a little longer each time that it is still full.
const pause = new Int32Array(new SharedArrayBuffer(4));
function write_all(fd, bytes) {
    for (let done = 0, ms = 1; done < bytes.length;) {
        try {
            done += fs.writeSync(fd, bytes, done);
            ms = 1;
        } catch (e) {
            if (e.code !== 'EAGAIN') return false;
            Atomics.wait(pause, 0, 0, ms);
            ms = Math.min(2 * ms, 50);
        }
    }
    return true;
}

const output_closed = closed_at_start(1);
const error_closed = closed_at_start(2);
const host = {
    read,
    write: (bytes) => !output_closed && write_all(1, bytes),
    error: (bytes) => error_closed || write_all(2, bytes),
    // Asked of the descriptor, not of process.stdout, which would make a
    // pipe non-blocking.
    isTerminal: tty.isatty(1),
};

create({host, wasmBinary: fs.readFileSync(process.argv[2].replace(/\.js$/, '.wasm'))})
    .then(run_program)
    .then((status) => process.exit(status));
