#pragma once

// Which copy of an exercise's dialog runs: the one of the exercise's own
// program, or the one that a menu runs.
enum class run_mode { standalone, from_menu };

void programa1(run_mode mode); // power
void programa2(run_mode mode); // energy class
void programa3(run_mode mode); // parity sequence
void programa4(run_mode mode); // city temperature

// Tells the user that an answer could not be read.
void invalid_input();
