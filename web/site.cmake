# Run by the build (cmake -P): makes the site from the page, its icon, the
# programs and the documents, and a zip of it, the same from every build of
# a commit: fixed modes, the files in order, and one time for them all, the
# commit's. Given: PAGE (web/), ICON (its SVG source), RSVG (rsvg-convert),
# GUIDE (LEIA-ME.txt as Windows shows it), README, LINKS (the page's list of
# the programs), MODULES (the page's modules, in the order they are
# joined), PROGRAMS, SITE, ZIP, TOP (the zip's folder), DATE (seconds since
# 1970).
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/programs)
foreach(file run_program.js packages.js style.css manifest.webmanifest)
    file(COPY_FILE ${PAGE}/${file} ${SITE}/${file})
endforeach()
include(${PAGE}/join_modules.cmake)
list(TRANSFORM MODULES PREPEND ${PAGE}/)
join_modules(${SITE}/page.js ${MODULES})
# Each program's script and its module are named for what they hold, and
# the page's link to the program names the script: a page runs the
# programs of its own version, whatever a server or a cache holds by then.
# A page opened from a file cannot fetch a module: it has its bytes, in
# hex, from a script beside it, which a page from a server never needs.
file(READ ${LINKS} PROGRAM_LINKS)
set(PROGRAM_SCRIPTS "")
foreach(program IN LISTS PROGRAMS)
    get_filename_component(name ${program} NAME_WE)
    get_filename_component(folder ${program} DIRECTORY)
    file(SHA256 ${program} script_digest)
    file(SHA256 ${folder}/${name}.wasm module_digest)
    string(SHA256 digest "${script_digest}${module_digest}")
    string(SUBSTRING ${digest} 0 12 digest)
    set(module programs/${name}-${digest}.wasm)
    file(COPY_FILE ${program} ${SITE}/programs/${name}-${digest}.js)
    file(COPY_FILE ${folder}/${name}.wasm ${SITE}/${module})
    file(READ ${folder}/${name}.wasm bytes HEX)
    file(WRITE ${SITE}/${module}.js "// ${name}'s module, for a page opened from a file.\n"
        "(self.program_modules ??= {})['${module}'] = '${bytes}';\n")
    string(REPLACE "href=\"#${name}\"" "href=\"#${name}\" data-script=\"programs/${name}-${digest}.js\""
        PROGRAM_LINKS "${PROGRAM_LINKS}")
    string(APPEND PROGRAM_SCRIPTS "${name}: 'programs/${name}-${digest}.js', ")
endforeach()
string(REGEX REPLACE ", $" "" PROGRAM_SCRIPTS "${PROGRAM_SCRIPTS}")
configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)
file(COPY_FILE ${PAGE}/../LICENSE ${SITE}/LICENSE)
file(COPY_FILE ${GUIDE} ${SITE}/LEIA-ME.txt)
file(COPY_FILE ${README} ${SITE}/README.md)
file(COPY_FILE ${ICON} ${SITE}/icon.svg)
foreach(size 192 512)
    execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -o ${SITE}/icon-${size}.png ${ICON}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The service worker keeps every file of the site that the page shows or
# runs, in a cache named for what they hold: not the README, which is the
# zip's, for developers, nor the list of the packages beside the page,
# which the folder to publish fills in and comes from the server alone.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files packages.js README.md)
list(FILTER files EXCLUDE REGEX "\\.wasm\\.js$")
list(SORT files)
set(SITE_FILES "")
set(digests "")
foreach(file IN LISTS files)
    string(APPEND SITE_FILES "'${file}', ")
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${digest} ${file}\n")
endforeach()
string(REGEX REPLACE ", $" "" SITE_FILES "${SITE_FILES}")
string(SHA256 SITE_VERSION "${digests}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
configure_file(${PAGE}/service_worker.js.in ${SITE}/service_worker.js @ONLY)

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
