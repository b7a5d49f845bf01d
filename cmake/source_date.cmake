# The time that every file in a package carries, so that packages built
# twice from one commit are the same: SOURCE_DATE_EPOCH's when it is set,
# or else the last commit's. Without either, source_date is empty and
# source_date_missing says why, for the packages to refuse: with the
# build's own times they would differ from build to build.
set(source_date "$ENV{SOURCE_DATE_EPOCH}")
set(source_date_missing "")
if(source_date STREQUAL "")
    find_program(GIT git)
    set(why "git is not installed")
    if(GIT)
        execute_process(COMMAND ${GIT} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE source_date ERROR_VARIABLE why
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
    endif()
    if(source_date STREQUAL "")
        set(source_date_missing "The packages' files carry the time of git's last \
commit, and there is none (${why}). Install git (Debian: git) and build from a \
clone, or set SOURCE_DATE_EPOCH to the time they should carry, in seconds since \
1970; then configure again.")
    endif()
endif()
