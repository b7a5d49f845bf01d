#pragma once

// Shows the menu of the exercises, reads one option code and runs the
// exercise it names. Only with_exit offers code 1 to leave; without it, any
// code that is not offered leaves with a goodbye.
void run_menu(bool with_exit);
