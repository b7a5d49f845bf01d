# The Windows programs in a console window, under Xvfb, in a Wine of their
# own, whose server starts with the display.
needs --recommends window "${tests[@]}" "${mingw[@]}" "${wine[@]}" xvfb-run:xvfb xauth:xauth xdotool:xdotool

step_window() {
    built_tests
    build mingw
    own_wine_prefix build/wine-window
    xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
        wineserver -p && wineboot -i >/dev/null 2>&1 </dev/null || exit 1
        ctest --preset window
        status=$?
        wineserver -k
        exit $status'
}
