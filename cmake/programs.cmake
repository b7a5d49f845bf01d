# The programs, one row each, at the end of this file: the one list of them.
# The build, the menus, the tests' build, the packages, the site, the fuzz
# and bench scripts and CI's package checks all take them from here, through
# the lists and files that write_program_files makes.
#
# A row: the program, the source of the routine that it runs, its name in
# Portuguese (the one name that the Windows Start menu, a program's
# properties, the web page, the manual pages and the guide give it), and
# what it asks and writes, as the web page says it; then
#   ROUTINE r MENU code label welcome
#       an exercise: its routine, which the menus run under that code, after
#       the label in the menu and the welcome once it is chosen
#   BENCH answers   the short dialog that bench/run.sh times
#   MANUAL page     the manual page that it shares with another program
function(program name source title says)
    cmake_parse_arguments(PARSE_ARGV 4 row "" "ROUTINE;BENCH;MANUAL" "MENU")
    set(manual ${name})
    if(row_MANUAL)
        set(manual ${row_MANUAL})
    endif()
    set(facts source title says manual bench routine code label welcome)
    set(bench "${row_BENCH}")
    set(routine "${row_ROUTINE}")
    set(code "")
    set(label "")
    set(welcome "")
    if(row_ROUTINE)
        list(LENGTH row_MENU length)
        if(NOT length EQUAL 3)
            message(FATAL_ERROR "cmake/programs.cmake: the exercise ${name} needs MENU code label welcome")
        endif()
        list(GET row_MENU 0 code)
        list(GET row_MENU 1 label)
        list(GET row_MENU 2 welcome)
        set(exercises_in_menu ${exercises_in_menu} ${name} PARENT_SCOPE)
    endif()
    foreach(fact IN LISTS facts)
        set(program_${name}_${fact} "${${fact}}" PARENT_SCOPE)
    endforeach()
    set(programs ${programs} ${name} PARENT_SCOPE)
endfunction()

# The library that holds a program's routine (the folder of its source),
# its name in Portuguese, and what the page says of it.
function(program_facts program library title)
    get_filename_component(folder ${program_${program}_source} DIRECTORY)
    set(${library} ${folder} PARENT_SCOPE)
    set(${title} "${program_${program}_title}" PARENT_SCOPE)
    if(ARGC GREATER 3)
        set(${ARGV3} "${program_${program}_says}" PARENT_SCOPE)
    endif()
endfunction()

# The sources of the routines in a folder (exercises, menu), for its library.
function(program_sources folder sources)
    set(found "")
    foreach(program IN LISTS programs)
        get_filename_component(source ${program_${program}_source} DIRECTORY)
        if(source STREQUAL folder)
            list(APPEND found ${PROJECT_SOURCE_DIR}/${program_${program}_source})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES found)
    set(${sources} ${found} PARENT_SCOPE)
endfunction()

# A text as a C or JSON string literal.
function(quoted text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Checks that each program has its files, and writes what the rest read:
#   programs.txt                 the programs' names, one a line
#   programs.json                every row's facts (the browser test, the
#                                bench and its Python peer)
#   generated/exercise_table.h   EXERCISES(X): X(program, code, label,
#                                welcome, routine) for each exercise, in the
#                                menus' order (the menu, its tests and the
#                                bench's peers in C and C++)
# and sets MENU_CODES, MENU_LINES and MENU_SEE_ALSO for the menus' manual
# pages.
function(write_program_files)
    foreach(program IN LISTS programs)
        set(needed ${program_${program}_source} programs/${program}.cpp
            man/${program_${program}_manual}.1 man/pt/${program_${program}_manual}.1)
        foreach(file IN LISTS needed)
            if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${file})
                message(FATAL_ERROR "cmake/programs.cmake: the program ${program} has no ${file}. "
                    "A program needs its routine, its main in programs/, its manual pages in man/ "
                    "and man/pt/, and its fuzz seeds in fuzz/seeds/${program}/ (README.md, Layout).")
            endif()
        endforeach()
        file(GLOB seeds ${PROJECT_SOURCE_DIR}/fuzz/seeds/${program}/*)
        if(NOT seeds)
            message(FATAL_ERROR "cmake/programs.cmake: the program ${program} has no fuzz seeds: "
                "fuzz/seeds/${program}/ needs at least one file of answers, which AFL++ starts from.")
        endif()
    endforeach()

    list(JOIN programs "\n" names)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/programs.txt CONTENT "${names}\n" @ONLY)

    set(rows "")
    set(json "")
    set(codes "")
    set(lines "")
    set(see_also "")
    foreach(program IN LISTS programs)
        set(entry "")
        foreach(fact IN ITEMS title says manual bench routine label welcome)
            quoted("${program_${program}_${fact}}" value)
            string(APPEND entry ", \"${fact}\": ${value}")
        endforeach()
        set(code "${program_${program}_code}")
        if(code STREQUAL "")
            set(code null)
        endif()
        string(APPEND json "        {\"name\": \"${program}\", \"code\": ${code}${entry}},\n")
    endforeach()
    foreach(program IN LISTS exercises_in_menu)
        quoted("${program_${program}_label}" label)
        quoted("${program_${program}_welcome}" welcome)
        string(APPEND rows " \\\n    X(${program}, ${program_${program}_code}, ${label}, ${welcome}, "
            "${program_${program}_routine})")
        string(APPEND codes ".TP\n.B ${program_${program}_code}\n.BR ${program} (1)\n")
        string(APPEND lines "${program_${program}_code} - ${program_${program}_label}\n")
        list(APPEND see_also ".BR ${program} (1)")
    endforeach()
    string(REGEX REPLACE ",\n$" "\n" json "${json}")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/programs.json
        CONTENT "{\n    \"programs\": [\n${json}    ]\n}\n" @ONLY)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/exercise_table.h CONTENT
"/* Made by cmake/programs.cmake from its rows. */
#pragma once
#define EXERCISES(X)${rows}
" @ONLY)
    string(REGEX REPLACE "\n$" "" codes "${codes}")
    string(REGEX REPLACE "\n$" "" lines "${lines}")
    list(JOIN see_also ",\n" see_also)
    set(MENU_CODES "${codes}" PARENT_SCOPE)
    set(MENU_LINES "${lines}" PARENT_SCOPE)
    set(MENU_SEE_ALSO "${see_also}" PARENT_SCOPE)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/fuzz/seeds)
endfunction()

program(powercalc exercises/power.cpp "Potência"
    "pede uma base e um expoente e escreve a potência."
    ROUTINE programa1 MENU 10 "TESTAR PROGRAMA 1" "Bem-vindo ao programa 1." BENCH "2 5")
program(energyclass exercises/energy_class.cpp "Classe energética"
    "pede um valor de 0 a 1 e escreve a sua classe energética, de A+ a B-."
    ROUTINE programa2 MENU 100 "TESTAR PROGRAMA 2" "Bem-vindo ao programa 2." BENCH "0.5")
program(paritycount exercises/parity.cpp "Sequência de paridade"
    "pede a escolha de pares ou ímpares e escreve a sequência de paridade, os números de um contador ímpar."
    ROUTINE programa3 MENU 1000 "TESTAR PROGRAMA 3" "Bem-vindo ao programa 3." BENCH "2 4")
program(citytemp exercises/city_temp.cpp "Temperatura das cidades"
    "pede os nomes de duas cidades e a sua temperatura média, e escreve a pontuação e a classificação."
    ROUTINE programa4 MENU 2000 "TESTAR PROGRAMA 4" "Bem-vindo ao programa 4." BENCH "Lisboa Porto 10")
program(testmenu menu/menu.cpp "Menu dos exercícios" "o menu dos exercícios, com o código 1 para sair."
    BENCH "10 2 5")
program(quickmenu menu/menu.cpp "Menu rápido"
    "o menu dos exercícios sem o código para sair: a qualquer código que não esteja no menu, responde com a despedida."
    MANUAL testmenu BENCH "10 2 5")
