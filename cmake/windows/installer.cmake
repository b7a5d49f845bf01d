# The Windows installer (NSIS): into Program Files\Exercicios, a Start-menu
# folder with a shortcut a program, named for what it does, and one to the
# guide; the uninstaller, and an entry in the Apps list with the name, the
# version, an icon and the size. Built by Debian's nsis, 64-bit and Unicode.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Exercicios)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Exercicios)
set(CPACK_NSIS_PACKAGE_NAME Exercicios)
set(CPACK_NSIS_DISPLAY_NAME Exercicios)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME testmenu.exe)
set(CPACK_NSIS_UNINSTALL_NAME Desinstalar)
# A 64-bit installer, and no file times kept in it: the same from every
# build of a commit.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\nSetDateSave off\n!include FileFunc.nsh")
set(CPACK_PACKAGE_EXECUTABLES "")
foreach(program IN LISTS programs)
    program_facts(${program} library description)
    list(APPEND CPACK_PACKAGE_EXECUTABLES ${program} "${description} (${program})")
endforeach()
set(CPACK_NSIS_MENU_LINKS LEIA-ME.txt "Leia-me")
# The size in the Apps list, in KiB, of what was installed. (No quotes nor
# ${...} here: CPack's two passes over the text would mangle them.)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [[
  !insertmacro GetSizeCall $INSTDIR /S=0K $0 $1 $2
  WriteRegDWORD SHCTX Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Exercicios EstimatedSize $0
]])
