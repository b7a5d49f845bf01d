# The project's icon for Windows, drawn from cmake/icon.svg at the sizes that
# a Windows icon holds, the largest kept as PNG inside it (Debian:
# librsvg2-bin and icoutils). The programs, the installer, its uninstaller
# and the Apps list show it.
find_program(RSVG rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(windows_icon ${PROJECT_BINARY_DIR}/exercicios.ico)
set(icon_source ${PROJECT_SOURCE_DIR}/cmake/icon.svg)
set(icon_dir ${PROJECT_BINARY_DIR}/icon)
set(draw COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir})
set(pictures "")
foreach(size 16 24 32 48 64)
    list(APPEND draw COMMAND ${RSVG} -w ${size} -h ${size} -o ${icon_dir}/${size}.png ${icon_source})
    list(APPEND pictures ${icon_dir}/${size}.png)
endforeach()
list(APPEND draw COMMAND ${RSVG} -w 256 -h 256 -o ${icon_dir}/256.png ${icon_source})
add_custom_command(OUTPUT ${windows_icon} ${draw}
    COMMAND ${ICOTOOL} -c -o ${windows_icon} ${pictures} --raw=${icon_dir}/256.png
    DEPENDS ${icon_source}
    COMMENT "Drawing the Windows icon")
add_custom_target(windows_icon DEPENDS ${windows_icon})
