# Each program fuzzed for 20 seconds. afl-cc is Clang's, whose sanitizers'
# runtime comes apart.
needs fuzz "${builds[@]}" afl-fuzz:afl++ \
    /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.asan-x86_64.a:libclang-rt-14-dev

step_fuzz() { fuzz/run.sh all 20; }
