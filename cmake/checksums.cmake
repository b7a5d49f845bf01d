# Gathers the packages that the builds have made into build/packages, with
# SHA256SUMS beside them, which `sha256sum -c SHA256SUMS` checks there:
#
#   cmake -P cmake/checksums.cmake
get_filename_component(build ${CMAKE_CURRENT_LIST_DIR}/../build ABSOLUTE)
file(GLOB packages LIST_DIRECTORIES false
    ${build}/*/exercicios*.deb ${build}/*/exercicios*.rpm ${build}/*/exercicios*.tar.gz
    ${build}/*/exercicios*.zip ${build}/*/exercicios*-win64.exe)
list(FILTER packages EXCLUDE REGEX "^${build}/packages/") # gathered before
set(named "")
foreach(package IN LISTS packages)
    get_filename_component(name ${package} NAME)
    list(APPEND named "${name}|${package}")
endforeach()
list(SORT named)
file(REMOVE_RECURSE ${build}/packages)
file(MAKE_DIRECTORY ${build}/packages)
set(sums "")
foreach(entry IN LISTS named)
    string(REPLACE "|" ";" entry ${entry})
    list(GET entry 0 name)
    list(GET entry 1 package)
    file(COPY_FILE ${package} ${build}/packages/${name})
    file(SHA256 ${package} sum)
    string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${build}/packages/SHA256SUMS "${sums}")
list(LENGTH named count)
message(STATUS "build/packages: ${count} packages and SHA256SUMS")
