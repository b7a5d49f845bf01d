# The six programs, each with the source of the routine that it runs, its
# name in Portuguese (the one name that the Windows Start menu, a program's
# properties, the web page, the manual pages and the guide give it), and
# what it asks and writes, as the web page says it. This is the
# one list of them: the build, the tests' build, the packages, the site, the
# fuzz and bench scripts and CI's package checks (build/*/programs.txt) all
# take it from here. A seventh program is a row here, its routine, its
# main in programs/, its manual pages, its fuzz seeds, and its rows in the
# tests and the documents.
set(program_table
    powercalc exercises/power.cpp "Potência"
    "pede uma base e um expoente e escreve a potência."
    energyclass exercises/energy_class.cpp "Classe energética"
    "pede um valor de 0 a 1 e escreve a sua classe energética, de A+ a B-."
    paritycount exercises/parity.cpp "Sequência de paridade"
    "pede a escolha de pares ou ímpares e escreve a sequência de paridade, os números de um contador ímpar."
    citytemp exercises/city_temp.cpp "Temperatura das cidades"
    "pede os nomes de duas cidades e a sua temperatura média, e escreve a pontuação e a classificação."
    testmenu menu/menu.cpp "Menu dos exercícios" "o menu dos quatro exercícios, com o código 1 para sair."
    quickmenu menu/menu.cpp "Menu rápido" "o menu dos exercícios sem o código para sair: a qualquer código que não esteja no menu, responde com a despedida.")
set(program_columns 4)

set(programs "")
set(program_list "")
list(LENGTH program_table length)
math(EXPR last "${length} - 1")
foreach(at RANGE 0 ${last} ${program_columns})
    list(GET program_table ${at} name)
    list(APPEND programs ${name})
    string(APPEND program_list "${name}\n")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/programs.txt "${program_list}")

# The library that holds a program's routine (the folder of its source),
# what the program does, and what the page says of it.
function(program_facts program library description)
    list(FIND program_table ${program} at)
    math(EXPR next "${at} + 1")
    list(GET program_table ${next} source)
    get_filename_component(folder ${source} DIRECTORY)
    set(${library} ${folder} PARENT_SCOPE)
    math(EXPR next "${at} + 2")
    list(GET program_table ${next} text)
    set(${description} ${text} PARENT_SCOPE)
    if(ARGC GREATER 3)
        math(EXPR next "${at} + 3")
        list(GET program_table ${next} text)
        set(${ARGV3} ${text} PARENT_SCOPE)
    endif()
endfunction()
