// A program of the web build talks to the world through its host, the
// object given to it as {host} when it is created: the page's terminal, or
// the tests' runner under node. The host has
//
//   read(size)    a promise of at most size bytes of the answers, as a
//                 Uint8Array: empty at the end of the answers, null if they
//                 cannot be read;
//   write(bytes)  shows bytes of the dialog; returns false if it cannot;
//   error(bytes)  shows a line of an error message;
//   isTerminal    true where a person reads the dialog as it is written.
//
// After the end of the answers, or a read that failed, a program reads no
// more; a read or a write that failed gives it status 1.

// Runs an instance of a program to its end and gives its status. main is
// awaited, as its reads wait for the host, and returns once the dialog has
// ended; then exit ends the instance. Emscripten ends a program by throwing
// its status.
async function run_program(program) {
    try {
        const status = await program.ccall('main', 'number', [], [], {async: true});
        program._exit(status);
        return status;
    } catch (e) {
        if (typeof e?.status !== 'number') throw e;
        return e.status;
    }
}

if (typeof module !== 'undefined') module.exports = run_program;
