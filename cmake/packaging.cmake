# What the programs install besides themselves, and the packages: a Debian
# package and an RPM on Linux, a tarball from the portable build, a zip and
# an installer on Windows; the web build's site and zip are web/'s.
set(CPACK_PACKAGE_CONTACT "Exercicios maintainers <maintainers@exercicios.invalid>"
    CACHE STRING "Maintainer contact written into the packages")

# The manual page of a program, in English or in Portuguese (language ""
# or pt): its path in the build. The page takes the project's version, the
# parts that every page of its language shares (man/shared.1.in, a part
# ".\" part name" there as @MAN_NAME@), every other page in its SEE ALSO
# (@MAN_SEE_ALSO@), and in the menus' page their codes (MENU_CODES,
# MENU_LINES). A program may share another's page (MANUAL in
# cmake/programs.cmake).
function(manual_page program language path)
    set(page ${program_${program}_manual})
    set(shared_file ${PROJECT_SOURCE_DIR}/man/${language}/shared.1.in)
    file(READ ${shared_file} rest)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shared_file})
    set(mark "\n.\\\" part ")
    string(LENGTH "${mark}" mark_length)
    string(FIND "${rest}" "${mark}" at)
    while(at GREATER -1)
        math(EXPR at "${at} + ${mark_length}")
        string(SUBSTRING "${rest}" ${at} -1 rest)
        string(FIND "${rest}" "\n" end)
        string(SUBSTRING "${rest}" 0 ${end} part)
        string(TOUPPER ${part} part)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${rest}" ${end} -1 rest)
        string(FIND "${rest}" "${mark}" at)
        string(SUBSTRING "${rest}" 0 ${at} MAN_${part})
        string(REGEX REPLACE "\n$" "" MAN_${part} "${MAN_${part}}")
    endwhile()
    set(see_also "")
    foreach(other IN LISTS programs)
        set(reference ".BR ${program_${other}_manual} (1)")
        if(NOT program_${other}_manual STREQUAL page AND NOT reference IN_LIST see_also)
            list(APPEND see_also "${reference}")
        endif()
    endforeach()
    list(JOIN see_also ",\n" MAN_SEE_ALSO)
    set(built ${PROJECT_BINARY_DIR}/manual/${language}/${page}.1)
    configure_file(${PROJECT_SOURCE_DIR}/man/${language}/${page}.1 ${built} @ONLY)
    set(${path} ${built} PARENT_SCOPE)
endfunction()

# What each build installs besides the programs: the guide for users, in
# Portuguese, the documents and the manual pages.
if(WIN32 OR EMSCRIPTEN)
    # The guide of the Windows zip and of the web zip, which people unpack
    # on Windows too: with CR LF line ends and a UTF-8 byte-order mark, so
    # that every Windows editor, Notepad before 2019 and cmd's type among
    # them, shows it as it is.
    file(READ LEIA-ME.txt guide)
    string(REPLACE "\n" "\r\n" guide "${guide}")
    string(ASCII 239 187 191 byte_order_mark)
    file(WRITE ${PROJECT_BINARY_DIR}/LEIA-ME.txt "${byte_order_mark}${guide}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LEIA-ME.txt)
endif()
if(WIN32)
    # The licence as Notepad opens it from the folder: LICENSE.txt, CR LF.
    file(READ LICENSE licence)
    string(REPLACE "\n" "\r\n" licence "${licence}")
    file(WRITE ${PROJECT_BINARY_DIR}/LICENSE.txt "${licence}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE)
endif()
if(EMSCRIPTEN)
    set(CPACK_GENERATOR ZIP)
elseif(WIN32)
    # Beside the programs, at the top of the zip and of the installation
    # folder: what a person there reads (README.md is for developers).
    install(FILES ${PROJECT_BINARY_DIR}/LEIA-ME.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
    include(cmake/windows/installer.cmake)
    set(CPACK_GENERATOR ZIP NSIS)
elseif(PORTABLE)
    # One folder: the programs, the documents and the manual pages at its
    # top (man -M man powercalc), to run where it is unpacked.
    install(FILES README.md LEIA-ME.txt LICENSE DESTINATION .)
    foreach(language IN ITEMS "" pt)
        foreach(program IN LISTS programs)
            manual_page(${program} "${language}" page)
            install(FILES ${page} DESTINATION man/${language}/man1 RENAME ${program}.1)
        endforeach()
    endforeach()
    set(processor ${CMAKE_SYSTEM_PROCESSOR})
    if(processor STREQUAL arm)
        set(processor armhf) # the hard-float ABI, as Debian names it
    endif()
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-linux-${processor})
    set(CPACK_GENERATOR TGZ)
else()
    # Manual pages, in English and in Portuguese, and the changelog,
    # compressed as Debian has them: gzip -9, without a name or a time in the
    # header. A program that shares another's page has a link to it.
    find_program(GZIP gzip REQUIRED)
    set(all_pages "")
    foreach(language IN ITEMS "" pt)
        set(dir ${PROJECT_BINARY_DIR}/man${language})
        set(pages "")
        file(MAKE_DIRECTORY ${dir})
        foreach(program IN LISTS programs)
            manual_page(${program} "${language}" page)
            get_filename_component(name ${page} NAME)
            if(NOT name STREQUAL ${program}.1)
                file(CREATE_LINK ${name}.gz ${dir}/${program}.1.gz SYMBOLIC)
                list(APPEND pages ${dir}/${program}.1.gz)
                continue()
            endif()
            add_custom_command(OUTPUT ${dir}/${name}.gz
                COMMAND ${GZIP} -9nc ${page} > ${dir}/${name}.gz
                DEPENDS ${page} VERBATIM)
            list(APPEND pages ${dir}/${name}.gz)
            list(APPEND all_pages ${dir}/${name}.gz)
        endforeach()
        install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endforeach()
    configure_file(cmake/debian/changelog.in changelog @ONLY)
    add_custom_command(OUTPUT changelog.gz
        COMMAND ${GZIP} -9nc changelog > changelog.gz
        DEPENDS ${PROJECT_BINARY_DIR}/changelog VERBATIM)
    add_custom_target(docs ALL DEPENDS ${all_pages} changelog.gz)

    install(FILES README.md LEIA-ME.txt cmake/debian/copyright
        ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
    set(CPACK_GENERATOR DEB)
endif()

if(NOT WIN32) # the installer has its own, in Portuguese
    set(CPACK_PACKAGE_VENDOR "The exercicios authors")
endif()
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The extended description, which names every program; the first line of
# the package's is the project's.
function(named programs out)
    set(named "")
    foreach(program IN LISTS programs)
        list(APPEND named "${program} (${program_${program}_title})")
    endforeach()
    list(POP_BACK named last)
    list(JOIN named ", " named)
    if(named)
        set(named "${named} and ${last}")
    else()
        set(named ${last})
    endif()
    set(${out} "${named}" PARENT_SCOPE)
endfunction()
named("${exercises_in_menu}" exercises)
named("${menus}" menus_named)
set(description "Small interactive programs with a dialog in Portuguese, written without accents, \
each with a name in Portuguese: the exercises ${exercises}, and the menus ${menus_named}, which \
offer the exercises and run the one chosen.")
# In lines of 76 characters at most, well within the 80 of Debian's policy.
string(REPLACE " " ";" words "${description}")
set(description "")
set(line "")
foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line AND length GREATER 76)
        string(APPEND description "${line}\n")
        set(line "${word}")
    elseif(line)
        string(APPEND line " ${word}")
    else()
        set(line "${word}")
    endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}${line}
.
Answers are read as words, so they can be typed ahead or piped in, and a
decimal may be written with a point or a comma.")
set(CPACK_STRIP_FILES ON)

# The packages of another processor's build, named as Debian and RPM name
# that processor, with the C library dependency that cross_depends.cmake
# reads off the programs at packaging time. The programs build for any
# processor; only a Debian package for one without a name here is refused,
# when it is made.
set(cross_depends "")
if(CMAKE_CROSSCOMPILING AND NOT WIN32 AND NOT EMSCRIPTEN)
    set(debian_names aarch64 arm64 arm armhf i686 i386)
    list(FIND debian_names ${CMAKE_SYSTEM_PROCESSOR} at)
    if(at LESS 0)
        set(cross_depends "if(CPACK_GENERATOR STREQUAL \"DEB\")
    message(FATAL_ERROR \"no Debian name for the processor ${CMAKE_SYSTEM_PROCESSOR}\")
endif()\n")
    else()
        math(EXPR at "${at} + 1")
        list(GET debian_names ${at} CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    endif()
    set(CPACK_RPM_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
    list(TRANSFORM programs PREPEND ${PROJECT_BINARY_DIR}/bin/ OUTPUT_VARIABLE CPACK_PROGRAM_FILES)
    string(APPEND cross_depends "include(${PROJECT_SOURCE_DIR}/cmake/debian/cross_depends.cmake)\n")
endif()

# The RPM, for Fedora and RHEL: the same files as the Debian package, owning
# no folder of the system's, and the same from every build of a commit.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Applications/Education")
string(REPLACE "\n.\n" "\n\n" CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1
    /usr/share/man/pt /usr/share/man/pt/man1)
set(CPACK_RPM_SPEC_MORE_DEFINE "%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible
%define _build_id_links none
%define packager ${CPACK_PACKAGE_CONTACT}")
if(NOT WIN32)
    set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_times.cmake)
endif()

# Packages built twice from one commit are the same, byte for byte: every
# time in them is the commit's (or SOURCE_DATE_EPOCH's, when it is set), and
# the folders they hold have the same modes whatever the umask. Without such
# a time CPack makes no package, nor without the tools that a package needs
# to come out right (package_tools.cmake).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(cmake/source_date.cmake)
set(cpack_options "${cross_depends}include(\"${PROJECT_SOURCE_DIR}/cmake/package_tools.cmake\")\n")
if(source_date STREQUAL "")
    string(APPEND cpack_options "message(FATAL_ERROR [==[${source_date_missing}]==])\n")
else()
    string(APPEND cpack_options "set(ENV{SOURCE_DATE_EPOCH} ${source_date})\n")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/cpack_options.cmake "${cpack_options}")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_options.cmake)
include(CPack)
