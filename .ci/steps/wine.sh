# The Windows programs under Wine: the tables, then against the dialogs of
# the tests' build, four at a time.
needs --recommends wine "${tests[@]}" "${mingw[@]}" "${wine[@]}"

step_wine() {
    built_tests
    build mingw
    wine_prefix build/wine kept
    ctest --preset wine
    ctest --preset wine-differential
    wineserver -k
    # A server that the caller runs in a prefix of its own outlives a run of
    # this script: wineserver -k fails when there is none to end.
    own_wine_prefix build/wine-caller
    wineserver -p
    bash .ci/run --list >/dev/null
    wineserver -k
}
