# The tests with AddressSanitizer and UndefinedBehaviorSanitizer.
needs asan "${tests[@]}"

step_asan() { cmake --workflow --preset asan; }
