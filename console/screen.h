#pragma once

#include <string_view>

// How the dialog ends where a person is looking. On a terminal, or a Windows
// console shared with the shell that started the program, the last line is
// ended, so that the shell's prompt starts on a line of its own. A Windows
// console made for the program alone (a double-click) closes when the
// program ends: the program asks for Enter before it does. Into a pipe or a
// file, nothing is added.
struct screen_ending {
    std::string_view text; // written after the dialog
    bool wait_for_enter;   // once the text shows
};

// Decided before the first text shows, while the console's processes are
// the program's own: a process that attaches to the console later, such as
// a tool that reads the window's text, would be counted with them.
screen_ending look_at_screen();
