# Builds the programs as WebAssembly with Debian's emscripten (package
# emscripten): cmake --preset web. Its own toolchain file does the work.
set(emscripten_toolchain /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${emscripten_toolchain})
    message(FATAL_ERROR "emscripten is not installed: "
        "sudo apt install --no-install-recommends emscripten")
endif()
include(${emscripten_toolchain})
