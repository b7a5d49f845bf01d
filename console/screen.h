#pragma once

// How the dialog ends where a person is looking. On a terminal, or a Windows
// console shared with the shell that started the program, the last line is
// ended, so that the shell's prompt starts on a line of its own. A Windows
// console made for the program alone (a double-click) closes when the
// program ends: the program asks for Enter before it does. Into a pipe or a
// file, nothing is added.
//
// look_at_screen decides, before the first text shows: a program that reads
// the window's text back is counted on the console once it attaches.
void look_at_screen();

// Ends the dialog as look_at_screen decided; print's text is written by then.
void end_on_screen();
