# clang-tidy, one file a run: clang-tidy 14's va_list check loses track of
# va_start after the first file of a run. The platform files of other
# builds are not in this one.
needs tidy "${tests[@]}" clang-tidy:clang-tidy

step_tidy() {
    built_tests
    git ls-files 'console/*.cpp' 'exercises/*.cpp' 'menu/*.cpp' 'programs/*.cpp' |
        grep -vE '^console/(windows|web)\.cpp$' | xargs -n 1 -P 4 clang-tidy -p build/default --quiet
}
