# The tests with GCC, by README's command; then the real numbers of more
# than a billion digits, once; and every test preset refuses a filter that
# matches no test, as a mistyped one would.
needs gcc "${tests[@]}"

step_gcc() {
    bash -euc "$(.ci/block README.md tests)"
    ctest --test-dir build/default -L long --output-on-failure
    local preset
    for preset in $(ctest --list-presets | awk '$1 ~ /^"/ { gsub(/"/, "", $1); print $1 }'); do
        if ctest --preset "$preset" -R '^a mistyped filter$' >/dev/null 2>&1; then
            fail "ctest --preset $preset refuses a filter that matches no test"
        fi
    done
}
