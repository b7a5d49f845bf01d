# The 32-bit x86 programs, against the dialogs of the tests' build. The
# 32-bit x86 C library and libgcc_s run what the compiler builds.
needs i386 "${tests[@]}" i686-linux-gnu-g++:g++-i686-linux-gnu /lib/ld-linux.so.2:libc6-i386 \
    /usr/lib32/libgcc_s.so.1:lib32gcc-s1

step_i386() {
    built_tests
    build i386
    ctest --preset i386
}
