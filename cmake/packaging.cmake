# What the programs install besides themselves, and the packages: a Debian
# package and a tarball on Linux, a zip on Windows.
set(programs powercalc energyclass paritycount citytemp testmenu quickmenu)
set(CPACK_PACKAGE_CONTACT "Exercicios maintainers <maintainers@exercicios.invalid>"
    CACHE STRING "Maintainer contact written into the packages")

if(WIN32)
    install(FILES README.md LICENSE DESTINATION .)
    set(CPACK_GENERATOR ZIP)
else()
    # Manual pages and the changelog, compressed as Debian has them: gzip -9,
    # without a name or a time in the header. quickmenu shares the page of
    # testmenu.
    find_program(GZIP gzip REQUIRED)
    set(pages "")
    foreach(page powercalc energyclass paritycount citytemp testmenu)
        add_custom_command(OUTPUT man/${page}.1.gz
            COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/man/${page}.1 > man/${page}.1.gz
            DEPENDS man/${page}.1 VERBATIM)
        list(APPEND pages ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
    endforeach()
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
    file(CREATE_LINK testmenu.1.gz ${PROJECT_BINARY_DIR}/man/quickmenu.1.gz SYMBOLIC)
    configure_file(cmake/debian/changelog.in changelog @ONLY)
    add_custom_command(OUTPUT changelog.gz
        COMMAND ${GZIP} -9nc changelog > changelog.gz
        DEPENDS ${PROJECT_BINARY_DIR}/changelog VERBATIM)
    add_custom_target(docs ALL DEPENDS ${pages} changelog.gz)

    install(FILES ${pages} ${PROJECT_BINARY_DIR}/man/quickmenu.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES README.md cmake/debian/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

    # A stripped install (the packages) also loses the compiler's notes in
    # .comment, as Debian's own packages do.
    if(CMAKE_OBJCOPY)
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                foreach(program ${programs})
                    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
                endforeach()
            endif()")
    endif()
    set(CPACK_GENERATOR DEB TGZ)
endif()

set(CPACK_PACKAGE_VENDOR "The exercicios authors")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The extended description; the first line of the package's is the project's.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Six small interactive programs with a dialog in Portuguese, written without
accents. powercalc raises a whole number to a power; energyclass gives the
energy class, A+ to B-, of a value from 0 to 1; paritycount steps an odd
counter against the numbers entered; citytemp scores an average temperature.
testmenu and quickmenu offer the four and run the one chosen.
.
Answers are read as words, so they can be typed ahead or piped in, and a
decimal may be written with a point or a comma.")
set(CPACK_STRIP_FILES ON)
include(CPack)
