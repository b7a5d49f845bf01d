# The six programs, each with the source of the routine that it runs and
# what it does, in Portuguese, as the Windows Start menu and a program's
# properties name it. This is the one list of them: the build, the tests'
# build, the packages, the site and CI's package checks
# (build/*/programs.txt) all take it from here.
set(program_table
    powercalc exercises/power.cpp "Potência"
    energyclass exercises/energy_class.cpp "Classe energética"
    paritycount exercises/parity.cpp "Sequência de paridade"
    citytemp exercises/city_temp.cpp "Temperatura das cidades"
    testmenu menu/menu.cpp "Menu dos exercícios"
    quickmenu menu/menu.cpp "Menu rápido")

set(programs "")
set(program_list "")
list(LENGTH program_table length)
math(EXPR last "${length} - 1")
foreach(at RANGE 0 ${last} 3)
    list(GET program_table ${at} name)
    list(APPEND programs ${name})
    string(APPEND program_list "${name}\n")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/programs.txt "${program_list}")

# The library that holds a program's routine (the folder of its source),
# and what the program does.
function(program_facts program library description)
    list(FIND program_table ${program} at)
    math(EXPR next "${at} + 1")
    list(GET program_table ${next} source)
    get_filename_component(folder ${source} DIRECTORY)
    set(${library} ${folder} PARENT_SCOPE)
    math(EXPR next "${at} + 2")
    list(GET program_table ${next} text)
    set(${description} ${text} PARENT_SCOPE)
endfunction()
