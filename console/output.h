#pragma once

// Writes what print has gathered to standard output.
void flush_output();
