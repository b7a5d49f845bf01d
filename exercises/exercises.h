#pragma once

#include "exercise_table.h"

// Which copy of an exercise's dialog runs: the one of the exercise's own
// program, or the one that a menu runs.
enum class run_mode { standalone, from_menu };

// Each exercise's routine, as cmake/programs.cmake names it (programa1, the
// power, to programa4, the city temperature, and any after them).
#define DECLARE_ROUTINE(program, code, label, welcome, routine) void routine(run_mode mode);
EXERCISES(DECLARE_ROUTINE)
#undef DECLARE_ROUTINE

// Tells the user that an answer could not be read.
void invalid_input();
