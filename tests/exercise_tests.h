#pragma once

// What each exercise's file in tests/dialogs/ gives: its table of dialogs,
// which it instantiates as Exercise under its program's name, and the tests
// that walk every exercise take from it (add_exercise).
#include "harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// An exercise's table: its program run with each row's input.
class Exercise : public testing::TestWithParam<Dialog> {};

// An exercise's dialogs as a menu runs it, each row's input what follows
// the menu's code and its output what follows the welcome; and the answers
// that lead to the number that it reads last, for the differential test,
// where the menus run it too if that number is a real one.
struct ExerciseTests {
    std::string program;
    std::vector<Row> from_menu;
    std::string answers;
    bool reads_a_real = false;
};

// Adds an exercise's tests; each file in tests/dialogs/ adds its own.
bool add_exercise(const ExerciseTests &tests);

// Every exercise's tests, in the menus' order.
const std::vector<ExerciseTests> &exercises();

// The programs that are no exercise of the build's table: the menus.
std::vector<std::string> menus();

// A halfway value, which ends in 5, with its last digit one less.
inline std::string short_of(const std::string &halfway)
{
    return halfway.substr(0, halfway.size() - 1) + "4";
}
