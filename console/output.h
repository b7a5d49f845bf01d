#pragma once

// Writes what print has gathered to standard output; returns false once
// standard output has failed, and the dialog is over.
bool flush_output();

// Whether standard output has failed: then the dialog is over.
bool output_failed();

// Writes what the screen needs after the dialog and all that is left of it,
// then waits for Enter where the screen needs that; returns false if the
// dialog could not be written.
bool end_output();
