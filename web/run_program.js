// Runs an instance of a program to its end and gives its status, for the
// page and for the tests' runner under node alike. main is awaited, as its
// reads wait for the host, and returns once the dialog has ended; then exit
// ends the instance. Emscripten ends a program by throwing its status.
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
