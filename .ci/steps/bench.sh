# The benchmark at its smallest sizes.
needs bench "${builds[@]}" valgrind:valgrind hyperfine:hyperfine strace:strace /usr/bin/python3:python3

step_bench() { bench/run.sh --smoke; }
