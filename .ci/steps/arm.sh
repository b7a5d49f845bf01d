# The ARM programs and the big-endian IBM Z ones under qemu-user, which
# runs both: the tables on 64-bit ARM and on IBM Z, then each against the
# dialogs of the tests' build, in four shards each.
needs arm "${tests[@]}" "${arm[@]}" s390x-linux-gnu-g++:g++-s390x-linux-gnu

step_arm() {
    built_tests
    build arm64
    build armhf
    build s390x
    ctest --preset arm64
    ctest --preset arm64-differential
    ctest --preset armhf-differential
    ctest --preset s390x
    ctest --preset s390x-differential
}
