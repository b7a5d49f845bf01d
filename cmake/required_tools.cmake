# Stops a configure at once when a tool that the build names is not
# installed, and says which Debian package has it. Read before project()
# and by the toolchain files, before CMake looks for a compiler: a configure
# that went on without one would leave a build folder that fails in
# misleading ways until --fresh, where this leaves nothing to undo.
function(require_tool tool package)
    find_program(found "${tool}" NO_CACHE)
    if(NOT found)
        message(FATAL_ERROR "${tool} is not installed: sudo apt install ${package}")
    endif()
endfunction()

# The compilers that a preset or -D names, with the Debian package of each.
function(require_named_compilers)
    set(packages clang:clang clang++:clang afl-cc:afl++ afl-c++:afl++ gcc:gcc g++:g++)
    foreach(variable IN ITEMS CMAKE_C_COMPILER CMAKE_CXX_COMPILER)
        set(compiler "${${variable}}")
        if(compiler STREQUAL "")
            continue()
        endif()
        set(package "${compiler}")
        foreach(entry IN LISTS packages)
            string(REPLACE ":" ";" entry "${entry}")
            list(GET entry 0 name)
            if(name STREQUAL compiler)
                list(GET entry 1 package)
            endif()
        endforeach()
        require_tool("${compiler}" "${package}")
    endforeach()
    if(CMAKE_GENERATOR STREQUAL "Ninja" AND NOT CMAKE_MAKE_PROGRAM)
        require_tool(ninja ninja-build)
    endif()
endfunction()
