# The portable tarball: static-pie programs, alone in a chroot and against
# the dialogs of the tests' build.
needs portable "${tests[@]}"

step_portable() {
    built_tests
    packages portable
    tarball_checked portable x86_64
    local jail=build/jail
    rm -rf "$jail" && mkdir -p "$jail"
    cp build/portable-unpacked/*/testmenu "$jail/"
    shows "the tarball's testmenu alone in a chroot runs citytemp" '2000 Lisboa Porto 10\n' \
        'classificacao suficiente' chroot "$jail" /testmenu
    ctest --preset portable
}
