// Runs a program of the web build under node, as a page would run it, with
// the process's standard streams for its host:
//
//   node tests/web/run.js build/web/bin/powercalc.js
//
// It exits with the program's status.
'use strict';
const fs = require('fs');
const path = require('path');

const create = require(path.resolve(process.argv[2]));
const run_program = require('../../web/run_program.js');

// What came on standard input and is not yet taken; an empty read is the end.
const pending = [];
let ended = false;
let wake = null;
process.stdin.on('data', (chunk) => {
    pending.push(chunk);
    if (wake) wake();
});
process.stdin.on('end', () => {
    ended = true;
    if (wake) wake();
});

async function read(size) {
    while (pending.length === 0 && !ended) await new Promise((resolve) => (wake = resolve));
    wake = null;
    if (pending.length === 0) return new Uint8Array(0);
    const chunk = pending[0];
    if (chunk.length <= size) return pending.shift();
    pending[0] = chunk.subarray(size);
    return chunk.subarray(0, size);
}

// Writes all the bytes, or returns false; node may have left the descriptor
// non-blocking.
function writeAll(fd, bytes) {
    for (let done = 0; done < bytes.length;) {
        try {
            done += fs.writeSync(fd, bytes, done);
        } catch (e) {
            if (e.code !== 'EAGAIN') return false;
        }
    }
    return true;
}

const host = {
    read,
    write: (bytes) => writeAll(1, bytes),
    error: (bytes) => writeAll(2, bytes),
    isTerminal: process.stdout.isTTY === true,
};

create({host})
    .then(run_program)
    .then((status) => process.exit(status));
