# Run by the build (cmake -P): makes the site from the page, the terminal's
# scripts and the programs, and a zip of it, the same from every build of a
# commit: fixed modes, the files in order, and one time for them all, the
# commit's. Given: PAGE (web/), NPM (the packages' folder), PROGRAMS, SITE,
# ZIP, TOP (the zip's folder), DATE (seconds since 1970).
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/vendor ${SITE}/programs)
foreach(file index.html page.js run_program.js style.css)
    file(COPY_FILE ${PAGE}/${file} ${SITE}/${file})
endforeach()
file(COPY_FILE ${PAGE}/../LICENSE ${SITE}/LICENSE)
set(xterm ${NPM}/node_modules/@xterm/xterm)
set(pty ${NPM}/node_modules/xterm-pty)
file(COPY_FILE ${xterm}/lib/xterm.js ${SITE}/vendor/xterm.js)
file(COPY_FILE ${xterm}/css/xterm.css ${SITE}/vendor/xterm.css)
file(COPY_FILE ${xterm}/LICENSE ${SITE}/vendor/xterm.LICENSE)
file(COPY_FILE ${pty}/index.js ${SITE}/vendor/xterm-pty.js)
file(COPY_FILE ${pty}/LICENSE.txt ${SITE}/vendor/xterm-pty.LICENSE)
foreach(program IN LISTS PROGRAMS)
    get_filename_component(name ${program} NAME)
    file(COPY_FILE ${program} ${SITE}/programs/${name})
endforeach()
file(CHMOD_RECURSE ${SITE} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

get_filename_component(stage ${ZIP} DIRECTORY)
set(stage ${stage}/zip-stage)
file(REMOVE_RECURSE ${stage})
file(COPY ${SITE}/ DESTINATION ${stage}/${TOP})
file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/*)
list(SORT files)
file(REMOVE ${ZIP})
# SOURCE_DATE_EPOCH sets all of an entry's times, where --mtime would leave
# the file's own access and change times; a zip holds local times, here
# those of UTC, wherever it is built.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC SOURCE_DATE_EPOCH=${DATE}
    ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${files}
    WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${stage})
