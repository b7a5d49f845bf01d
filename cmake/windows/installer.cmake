# The Windows installer (NSIS): into Program Files\Exercicios, a Start-menu
# folder with a shortcut a program, named for what it does, one to the guide
# and one to the uninstaller; an entry in the Apps list with the name, the
# version, the icon and the size. Built by Debian's nsis, 64-bit and
# Unicode, in Portuguese.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Exercicios)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Exercicios)
set(CPACK_NSIS_PACKAGE_NAME Exercicios)
set(CPACK_NSIS_DISPLAY_NAME Exercicios)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME testmenu.exe)
set(CPACK_NSIS_MUI_ICON ${windows_icon})
set(CPACK_NSIS_MUI_UNIICON ${windows_icon})
set(CPACK_NSIS_UNINSTALL_NAME Desinstalar)
# A 64-bit installer, and no file times kept in it: the same from every
# build of a commit.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\nSetDateSave off\n!include FileFunc.nsh")
set(CPACK_PACKAGE_EXECUTABLES "")
foreach(program IN LISTS programs)
    program_facts(${program} library description)
    list(APPEND CPACK_PACKAGE_EXECUTABLES ${program} "${description} (${program})")
endforeach()
set(CPACK_NSIS_MENU_LINKS LEIA-ME.txt LEIA-ME)
# The size in the Apps list, in KiB, of what was installed. (No quotes nor
# ${...} here: CPack's two passes over the text would mangle them.)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [[
  !insertmacro GetSizeCall $INSTDIR /S=0K $0 $1 $2
  WriteRegDWORD SHCTX Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Exercicios EstimatedSize $0
]])

# CPack's own NSIS template, changed where it has no setting: Portuguese
# (Portugal) its one language, so that every page of the installer and the
# uninstaller speaks it whatever the language of Windows; the uninstaller's
# shortcut named Desinstalar; the installer's key straight under Software,
# with no vendor's key above it to stay behind empty; and an empty folder
# that held the installation folder removed with it, as after an install
# with /D=.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
string(REGEX REPLACE "  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n" "" template "${template}")
string(REPLACE "  !insertmacro MUI_UNPAGE_INSTFILES\n"
    "  !insertmacro MUI_UNPAGE_INSTFILES\n  !insertmacro MUI_LANGUAGE \"Portuguese\"\n" template "${template}")
string(REPLACE "Uninstall.lnk" "Desinstalar.lnk" template "${template}")
string(REPLACE "Software\\@CPACK_PACKAGE_VENDOR@\\" "Software\\" template "${template}")
string(REPLACE "  RMDir \"$INSTDIR\"\n" "  RMDir \"$INSTDIR\"\n  RMDir \"$INSTDIR\\..\"\n" template "${template}")
foreach(changed IN ITEMS "MUI_LANGUAGE \"Portuguese\"" Desinstalar.lnk "RMDir \"$INSTDIR\\..\"")
    string(FIND "${template}" "${changed}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CPack's NSIS template has changed: ${changed} could not be put in")
    endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/nsis/NSIS.template.in "${template}")
list(APPEND CMAKE_MODULE_PATH ${PROJECT_BINARY_DIR}/nsis)
