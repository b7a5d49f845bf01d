#pragma once

// Writes what print has gathered to standard output; returns false once
// standard output has failed, and the dialog is over.
bool flush_output();

// Names what to call when standard output fails: from then on the input is
// to be taken for ended.
void when_output_fails(void (*stop)());
