# The warnings, for the programs and the tests alike: errors in CI. Those of
# cpp-best-practices' cmake_template, less two that find deliberate code
# alone here: GCC's -Wlogical-op takes POSIX's errno == EAGAIN || errno ==
# EWOULDBLOCK (equal on Linux) for a repeated test, and -Wdouble-promotion
# takes citytemp's percentage worked in double, as the exercise has it (and
# bench/baseline.c after it), for a slip.
add_library(warnings INTERFACE)
target_compile_options(warnings INTERFACE
    -Wall -Wextra -Wshadow -Wcast-align -Wunused -Wpedantic -Wconversion -Wsign-conversion
    -Wformat=2 -Wimplicit-fallthrough
    $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual>
    $<$<OR:$<COMPILE_LANG_AND_ID:C,GNU>,$<COMPILE_LANG_AND_ID:CXX,GNU>>:-Wmisleading-indentation
    -Wduplicated-cond -Wduplicated-branches>
    $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wuseless-cast>
    $<$<BOOL:${WARNINGS_AS_ERRORS}>:-Werror>)

# Flags that every target of the programs links PRIVATE. -Wnull-dereference
# is theirs alone: GCC 12 finds null pointers in the stream and string code
# of its C++ library that the tests inline.
add_library(project_options INTERFACE)
target_link_libraries(project_options INTERFACE warnings)
target_compile_options(project_options INTERFACE -Wnull-dereference)

target_compile_options(project_options INTERFACE
    # Nothing throws and nothing asks for a type at run time: the programs
    # need none of the C++ runtime.
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>)

# Each function in its own section, and the sections that no program calls
# left out: a program then binds at start only the C library functions that
# it uses.
target_compile_options(project_options INTERFACE -ffunction-sections -fdata-sections)
target_link_options(project_options INTERFACE -Wl,--gc-sections)

if(EMSCRIPTEN)
    # WebAssembly rounds each operation to its own type; its toolchain file
    # names an x86 processor all the same.
elseif(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(i.86|x86)$")
    # The x87 keeps float and double results in 80 bits and rounds them when
    # it likes; SSE2 rounds each operation to its own type, as on x86-64, so
    # that a score is the same on every build.
    target_compile_options(project_options INTERFACE -msse2 -mfpmath=sse)
endif()

if(EMSCRIPTEN)
    include(cmake/web.cmake)
elseif(MINGW)
    # One .exe a program, without the MinGW DLLs beside it; C99 stdio, so
    # that printf writes numbers as on the other platforms.
    target_compile_definitions(project_options INTERFACE __USE_MINGW_ANSI_STDIO=1)
    target_link_options(project_options INTERFACE -static)
else()
    # Link only the libraries that are used: a program then loads the C
    # library alone and starts as fast as a C program.
    target_link_options(project_options INTERFACE -Wl,--as-needed)
endif()

if(ENABLE_SANITIZERS)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC leaves float-to-integer overflow out of its undefined set.
        list(APPEND sanitizers -fsanitize=float-cast-overflow)
    endif()
    target_compile_options(project_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE ${sanitizers})
elseif(NOT EMSCRIPTEN)
    # The hardening flags are for native programs: emscripten's linker has
    # no canary runtime, and its module has no relocations to protect nor
    # addresses to randomise. The browser's sandbox holds it instead.
    include(cmake/hardening.cmake)
    target_link_libraries(project_options INTERFACE hardening)
endif()

if(PORTABLE)
    # The C library linked into each program, which then runs on any Linux
    # of its processor, whatever glibc it has or none, still at an address
    # of its own each run. In place of CMake's own -pie, which would win
    # over a -static-pie given in the link flags. Debian's armhf C library
    # has no start file for static-pie: there a program is static at a
    # fixed address.
    include(CheckLinkerFlag)
    check_linker_flag(CXX -static-pie HAVE_STATIC_PIE)
    if(HAVE_STATIC_PIE)
        set(CMAKE_CXX_LINK_OPTIONS_PIE -fPIE -static-pie)
    else()
        set(CMAKE_CXX_LINK_OPTIONS_PIE -fPIE -static)
    endif()
endif()
