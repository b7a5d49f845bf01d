# Read by CPack for a build of another processor's programs, whose C library
# dpkg-shlibdeps cannot look up: Debian's cross compilers bring it under
# another package's name. The Debian package then needs the C library of
# the newest symbol version that a program binds, as dpkg-shlibdeps would
# say from glibc's symbols file.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(newest 0)
    foreach(program IN LISTS CPACK_PROGRAM_FILES)
        file(STRINGS ${program} versions REGEX "^GLIBC_[0-9]+(\\.[0-9]+)+$")
        foreach(version IN LISTS versions)
            string(REPLACE "GLIBC_" "" version ${version})
            if(version VERSION_GREATER newest)
                set(newest ${version})
            endif()
        endforeach()
    endforeach()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${newest})")
endif()
