// A session of a program, and the program's host (web/run_program.js says
// what a host does): a terminal whose answers are handed over by the page
// and whose text the page shows. Each program is a script of its own,
// loaded when it is first run; its module is beside it, so that the page
// runs from a file as from a server.

// A session: the answers handed over and not yet read, as pieces of bytes
// from the one at head, offset bytes into it; an empty piece is where the
// answers were ended. What the program writes is given to shown once the
// program waits, in one piece however many writes made it.
export function new_session(name, shown) {
    const session = {name, live: true, hand_over, flush};
    let pieces = [];
    let head = 0;
    let offset = 0;
    let wake = null;
    let text = [];
    const decoder = new TextDecoder();

    // Takes up to size bytes of the answers; the end of the answers is a
    // read of its own.
    function take(size) {
        const parts = [];
        let n = 0;
        while (head < pieces.length && n < size) {
            const piece = pieces[head];
            if (piece.length === 0) {
                if (n === 0) head++;
                break;
            }
            const part = piece.subarray(offset, offset + size - n);
            parts.push(part);
            n += part.length;
            offset += part.length;
            if (offset === piece.length) {
                head++;
                offset = 0;
            }
        }
        if (head === pieces.length) {
            pieces = [];
            head = 0;
        }
        const bytes = new Uint8Array(n);
        let at = 0;
        for (const part of parts) {
            bytes.set(part, at);
            at += part.length;
        }
        return bytes;
    }

    function show(written) {
        if (text.length === 0) queueMicrotask(flush);
        text.push(written);
    }

    function flush() {
        const joined = text.join('');
        text = [];
        if (joined !== '') shown(joined);
    }

    // Text for the program to read; an empty text ends the answers.
    function hand_over(answers) {
        pieces.push(new TextEncoder().encode(answers));
        if (wake) wake();
    }

    session.host = {
        isTerminal: true,
        async read(size) {
            while (head === pieces.length) await new Promise((resolve) => (wake = resolve));
            wake = null;
            return take(size);
        },
        write(bytes) {
            show(decoder.decode(bytes, {stream: true}));
            return true;
        },
        error(bytes) {
            show(new TextDecoder().decode(bytes));
        },
    };
    return session;
}

// The programs' scripts, each loaded once: a program's script makes its
// instances, with its module beside it, fetched and compiled as it comes
// from a server; from a file, its bytes come from a script of their own.
// Each file is named for what it holds.
export function program_loader(from_a_file) {
    const loaded = {};
    return (name, script) => {
        const module = script.replace(/\.js$/, '.wasm');
        loaded[name] ??= Promise.all([add_script(script), from_a_file ? add_script(`${module}.js`) : null]).then(
            () => {
                const make = window[name];
                const bytes = from_a_file ? bytes_of(window.program_modules?.[module]) : undefined;
                if (typeof make !== 'function') throw new Error('damaged');
                return (options) => make({...options, locateFile: () => module, wasmBinary: bytes});
            },
            (e) => {
                delete loaded[name];
                throw e;
            });
        return loaded[name];
    };
}

function add_script(source) {
    return new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = source;
        script.onload = resolve;
        script.onerror = () => reject(new Error('missing'));
        document.head.append(script);
    });
}

function bytes_of(hex) {
    if (typeof hex !== 'string') throw new Error('damaged');
    const bytes = new Uint8Array(hex.length / 2);
    for (let i = 0; i < bytes.length; i++) bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
    return bytes;
}
