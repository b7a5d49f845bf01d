# The six programs, each with the source of the routine that it runs. This
# is the one list of them: the build, the tests' build, the packages, the
# site and CI's package checks (build/*/programs.txt) all take it from here.
set(program_routines
    powercalc exercises/power.cpp
    energyclass exercises/energy_class.cpp
    paritycount exercises/parity.cpp
    citytemp exercises/city_temp.cpp
    testmenu menu/menu.cpp
    quickmenu menu/menu.cpp)

set(programs "")
set(program_list "")
foreach(entry IN LISTS program_routines)
    if(entry MATCHES "/")
        continue()
    endif()
    list(APPEND programs ${entry})
    string(APPEND program_list "${entry}\n")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/programs.txt "${program_list}")

# The library that holds a program's routine: the folder of its source.
function(routine_library program out)
    list(FIND program_routines ${program} at)
    math(EXPR at "${at} + 1")
    list(GET program_routines ${at} source)
    get_filename_component(folder ${source} DIRECTORY)
    set(${out} ${folder} PARENT_SCOPE)
endfunction()
