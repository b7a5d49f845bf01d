# The programs, one row each, at the end of this file: the one list of them.
# The build, the menus, the tests' build, the packages, the manual pages,
# the site, the fuzz and bench scripts and CI's package checks all take
# them from here, through the lists and files that write_program_files
# makes.
#
# A row: the program, the source of the routine that it runs, its name in
# Portuguese (the one name that the Windows Start menu, a program's
# properties, the web page, the manual pages and the guide give it), and
# what it asks and writes, as the web page says it; then
#   EXERCISE n CODE c   an exercise, the n-th: its routine is programa<n>,
#                       which the menus run under the code c, after the
#                       label "TESTAR PROGRAMA <n>" in the menu and the
#                       welcome "Bem-vindo ao programa <n>." once it is chosen
#   BENCH answers       the short dialog that bench/run.sh times
#   MANUAL page         the manual page that it shares with another program
# A row without EXERCISE is a menu. Each row has a name, a number, a code
# and a source of its own (the menus share theirs, run_menu's); the
# exercises come first, by their numbers, wherever their rows stand.
function(program name source title says)
    cmake_parse_arguments(PARSE_ARGV 4 row "" "EXERCISE;CODE;BENCH;MANUAL" "")
    list(LENGTH programs_in_file index)
    if(NOT name MATCHES "^[a-z][a-z0-9]*$")
        row_refused(${index} ${name} "the name ${name} is not lowercase letters and digits, from a letter")
    endif()
    if(DEFINED row_EXERCISE OR DEFINED row_CODE)
        set(exercise TRUE)
    else()
        set(exercise FALSE)
    endif()
    if(row_UNPARSED_ARGUMENTS OR row_KEYWORDS_MISSING_VALUES
       OR (exercise AND NOT (DEFINED row_EXERCISE AND DEFINED row_CODE)))
        row_refused(${index} ${name} "a row is the name, the source, the title and the sentence, then for an "
            "exercise EXERCISE n CODE c, then BENCH answers and MANUAL page if it has them")
    endif()
    if(exercise AND NOT "${row_EXERCISE} ${row_CODE}" MATCHES "^[1-9][0-9]* [1-9][0-9]*$")
        row_refused(${index} ${name} "its number and its code are whole numbers from 1")
    endif()
    if(row_CODE EQUAL 1)
        row_refused(${index} ${name} "the code 1 is the one that leaves testmenu")
    endif()
    # What no other row may share with this one; the menus share a source.
    foreach(other IN LISTS programs_in_file)
        set(clash "")
        if(other STREQUAL name)
            set(clash "the name ${name}")
        elseif(source STREQUAL program_${other}_source AND (exercise OR program_${other}_number))
            set(clash "the source ${source}")
        elseif(exercise AND row_EXERCISE EQUAL "${program_${other}_number}")
            set(clash "the number ${row_EXERCISE} (the routine programa${row_EXERCISE})")
        elseif(exercise AND row_CODE EQUAL "${program_${other}_code}")
            set(clash "the code ${row_CODE}")
        endif()
        if(clash)
            list(FIND programs_in_file ${other} at)
            row_line(${at} line)
            row_refused(${index} ${name} "it has ${clash}, as the row of ${other} at line ${line} has")
        endif()
    endforeach()

    set(manual ${name})
    if(row_MANUAL)
        set(manual ${row_MANUAL})
    endif()
    set(bench "${row_BENCH}")
    set(number "")
    set(code "")
    set(routine "")
    set(label "")
    set(welcome "")
    if(exercise)
        set(number ${row_EXERCISE})
        set(code ${row_CODE})
        set(routine programa${number})
        set(label "TESTAR PROGRAMA ${number}")
        set(welcome "Bem-vindo ao programa ${number}.")
        set(exercises_by_number ${exercises_by_number} "${number} ${name}" PARENT_SCOPE)
    else()
        set(menus ${menus} ${name} PARENT_SCOPE)
    endif()
    foreach(fact IN ITEMS source title says manual bench number routine code label welcome)
        set(program_${name}_${fact} "${${fact}}" PARENT_SCOPE)
    endforeach()
    set(programs_in_file ${programs_in_file} ${name} PARENT_SCOPE)
endfunction()

# The line of this file where the row at index (from 0) starts.
function(row_line index line)
    file(READ ${CMAKE_CURRENT_FUNCTION_LIST_FILE} text)
    set(before "")
    foreach(row RANGE ${index})
        string(FIND "${text}" "\nprogram(" at)
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${text}" 0 ${at} head)
        string(SUBSTRING "${text}" ${at} -1 text)
        string(APPEND before "${head}")
    endforeach()
    string(REGEX MATCHALL "\n" ends "${before}")
    list(LENGTH ends count)
    math(EXPR count "${count} + 1")
    set(${line} ${count} PARENT_SCOPE)
endfunction()

# Stops configure at the row at index, of the program name, saying why.
function(row_refused index name)
    row_line(${index} line)
    list(JOIN ARGN "" why)
    message(FATAL_ERROR "cmake/programs.cmake:${line}: the row of ${name} is refused: ${why}.")
endfunction()

# Sets programs to the programs in order, the exercises by their numbers
# (exercises_in_menu, the menus' order) and then the menus.
macro(order_programs)
    list(SORT exercises_by_number COMPARE NATURAL)
    list(TRANSFORM exercises_by_number REPLACE "^[0-9]+ " "" OUTPUT_VARIABLE exercises_in_menu)
    set(programs ${exercises_in_menu} ${menus})
endmacro()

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

# Puts the programs in order (order_programs), checks that each has its
# files, and writes what the rest read:
#   programs.txt                 the programs' names, one a line
#   programs.json                every row's facts (the browser test, the
#                                bench and its Python peer)
#   generated/exercise_table.h   EXERCISES(X): X(program, code, label,
#                                welcome, routine) for each exercise, in the
#                                menus' order (the menu, its tests and the
#                                bench's peers in C and C++)
# and sets MENU_CODES and MENU_LINES for the menus' manual page.
function(write_program_files)
    order_programs()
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
    set(MENU_CODES "${codes}" PARENT_SCOPE)
    set(MENU_LINES "${lines}" PARENT_SCOPE)
    set(programs ${programs} PARENT_SCOPE)
    set(exercises_in_menu ${exercises_in_menu} PARENT_SCOPE)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/fuzz/seeds)
endfunction()

program(powercalc exercises/power.cpp "Potência"
    "pede uma base e um expoente e escreve a potência."
    EXERCISE 1 CODE 10 BENCH "2 5")
program(energyclass exercises/energy_class.cpp "Classe energética"
    "pede um valor de 0 a 1 e escreve a sua classe energética, de A+ a B-."
    EXERCISE 2 CODE 100 BENCH "0.5")
program(paritycount exercises/parity.cpp "Sequência de paridade"
    "pede a escolha de pares ou ímpares e escreve a sequência de paridade, os números de um contador ímpar."
    EXERCISE 3 CODE 1000 BENCH "2 4")
program(citytemp exercises/city_temp.cpp "Temperatura das cidades"
    "pede os nomes de duas cidades e a sua temperatura média, e escreve a pontuação e a classificação."
    EXERCISE 4 CODE 2000 BENCH "Lisboa Porto 10")
program(testmenu menu/menu.cpp "Menu dos exercícios" "o menu dos exercícios, com o código 1 para sair."
    BENCH "10 2 5")
program(quickmenu menu/menu.cpp "Menu rápido"
    "o menu dos exercícios sem o código para sair: a qualquer código que não esteja no menu, responde com a despedida."
    MANUAL testmenu BENCH "10 2 5")
