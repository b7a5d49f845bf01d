# The page's modules joined into one classic script, which a page opened
# from a file runs in every browser (Chromium takes no module script from
# a file). Each module becomes a function's scope that returns what it
# exports, and each import a constant taken from a module before it; the
# modules are given in that order, the page's own last. A module may only
# import named functions and constants of one line from ./name.js and
# export functions and constants: anything else stops the build. The
# script leaves out the lines that are comments alone, which no string
# spans: a template literal must end on the line it begins.
cmake_policy(VERSION 3.25)
function(join_modules out)
    set(joined "// The page's modules (web/), joined into one script.\n'use strict';\n(() => {\n")
    set(done "")
    foreach(file IN LISTS ARGN)
        get_filename_component(module ${file} NAME_WE)
        file(READ ${file} text)
        string(REGEX MATCHALL "(^|\n)(import|export)[^\n;]*" statements "${text}")
        set(exports "")
        foreach(statement IN LISTS statements)
            string(STRIP "${statement}" statement)
            if(statement MATCHES "^export (async function|function|const) ([A-Za-z_][A-Za-z0-9_]*)")
                list(APPEND exports ${CMAKE_MATCH_2})
            elseif(statement MATCHES "^import {([A-Za-z0-9_, ]+)} from '\\./([a-z_]+)\\.js'$")
                set(from ${CMAKE_MATCH_2})
                string(REPLACE "," ";" names "${CMAKE_MATCH_1}")
                if(NOT from IN_LIST done)
                    message(FATAL_ERROR "${file}: ${from}.js is not joined before it")
                endif()
                foreach(name IN LISTS names)
                    string(STRIP ${name} name)
                    if(NOT name IN_LIST exports_of_${from})
                        message(FATAL_ERROR "${file}: ${from}.js exports no ${name}")
                    endif()
                endforeach()
            else()
                message(FATAL_ERROR "${file}: the page's modules cannot be joined with: ${statement}")
            endif()
        endforeach()
        string(REGEX REPLACE "`[^`\n]*`" "" outside_templates "${text}")
        if(outside_templates MATCHES "`")
            message(FATAL_ERROR "${file}: a template literal goes on past its line")
        endif()
        string(REGEX REPLACE "(^|\n)[ ]*//[^\n]*" "" text "${text}")
        string(REGEX REPLACE "(^|\n)import {([^}]*)} from '\\./([a-z_]+)\\.js';" "\\1const {\\2} = module_\\3;"
            text "${text}")
        string(REGEX REPLACE "(^|\n)export " "\\1" text "${text}")
        list(JOIN exports ", " returned)
        string(APPEND joined "const module_${module} = (() => {\n${text}return {${returned}};\n})();\n")
        set(exports_of_${module} ${exports})
        list(APPEND done ${module})
    endforeach()
    string(APPEND joined "})();\n")
    file(WRITE ${out} "${joined}")
endfunction()
