# The web build: its tables and the differential test under node, four
# at a time; its zip's documents; the page in Chromium, Firefox and
# WebKitGTK, and heard through Orca. npm's packages for the page come by a
# target of the build.
needs --recommends web "${tests[@]}" "${web[@]}" npm:npm unzip:unzip chromium:chromium \
    firefox-esr:firefox-esr WebKitWebDriver:webkit2gtk-driver Xvfb:xvfb xdotool:xdotool orca:orca \
    dbus-daemon:dbus /usr/libexec/at-spi-bus-launcher:at-spi2-core

step_web() {
    built_tests
    build web
    ctest --preset web
    ctest --preset web-differential
    local zip
    zip=build/web/exercicios-$(version web)-web.zip
    check "$zip holds README.md" unzip -Z1 "$zip" '*/README.md' >/dev/null
    guide_for_windows "$zip"
    cmake --build --preset web --target browser_test_packages >/dev/null
    node tests/web/browser_test.js build/web build/default/bin
    node tests/web/screen_reader.js build/web/site
}
