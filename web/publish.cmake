# Run by the build's target published (cmake -P), and by the browser test:
# makes the folder to publish, OUT, from the site, SITE, and the packages
# with their SHA256SUMS, in PACKAGES; the site's packages.js becomes the
# list of them, which the page offers. A sum that does not match its
# package stops it: the page must show what the files are.
file(REMOVE_RECURSE ${OUT})
file(COPY ${SITE}/ DESTINATION ${OUT})
file(STRINGS ${PACKAGES}/SHA256SUMS sums)
set(list "")
foreach(line IN LISTS sums)
    string(REGEX MATCH "^([0-9a-f]+)  (.+)$" matched "${line}")
    set(sum ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    if(matched)
        file(SHA256 ${PACKAGES}/${name} actual)
    endif()
    if(NOT matched OR NOT actual STREQUAL sum)
        message(FATAL_ERROR "${PACKAGES}/SHA256SUMS: \"${line}\" is not the package's sum")
    endif()
    file(SIZE ${PACKAGES}/${name} size)
    file(COPY_FILE ${PACKAGES}/${name} ${OUT}/${name})
    string(APPEND list "    {name: '${name}', size: ${size}, sha256: '${sum}'},\n")
endforeach()
file(COPY_FILE ${PACKAGES}/SHA256SUMS ${OUT}/SHA256SUMS)
file(WRITE ${OUT}/packages.js "// The packages beside the page, from SHA256SUMS.\nwindow.packages = [\n${list}];\n")
list(LENGTH sums count)
message(STATUS "${OUT}: the site, ${count} packages and SHA256SUMS")
