# The tests with Clang.
needs clang "${tests[@]}" clang++:clang

step_clang() { cmake --workflow --preset clang; }
