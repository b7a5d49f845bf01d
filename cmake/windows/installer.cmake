# The Windows installer (NSIS): into Program Files\Exercicios, a Start-menu
# folder Exercícios with a shortcut a program, named for what it does, one to
# the guide and one to the uninstaller; an entry in the Apps list with the
# name, the publisher, the version, the icon and the size. Built by Debian's
# nsis, 64-bit and Unicode, in Portuguese. The installation folder and the
# registry key keep the name without its accent, as people type it in
# commands (/D=, cd) and scripts, in code pages that may lack it.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Exercicios)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Exercicios)
set(CPACK_NSIS_PACKAGE_NAME "${windows_product}")
set(CPACK_NSIS_DISPLAY_NAME "${windows_product}")
set(CPACK_PACKAGE_VENDOR "${windows_publisher}")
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
# (Portugal) its one language, from portuguese.nsh, so that every page of
# the installer and the uninstaller speaks it whatever the language of
# Windows, the template's own English texts among them; the uninstaller's
# shortcut named Desinstalar; the installer's key straight under Software,
# with no vendor's key above it to stay behind empty; and an empty folder
# that held the installation folder removed with it, as after an install
# with /D=.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
string(REGEX REPLACE "  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n" "" template "${template}")
string(REPLACE "  !insertmacro MUI_UNPAGE_INSTFILES\n"
    "  !insertmacro MUI_UNPAGE_INSTFILES\n  !include /CHARSET=UTF8 \"${CMAKE_CURRENT_LIST_DIR}/portuguese.nsh\"\n"
    template "${template}")
# The template's own texts that a person may read, each put in portuguese.nsh.
set(texts
    "Set install registry entry: '$1' to '$0'" registry_entry
    "Install Options" options_title
    "Choose options for installing @CPACK_NSIS_PACKAGE_NAME@" options_subtitle
    "@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?"
    already_installed
    "Uninstall failed." uninstall_failed)
while(texts)
    list(POP_FRONT texts english name)
    string(FIND "${template}" "${english}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CPack's NSIS template has changed: it has no text \"${english}\"")
    endif()
    string(REPLACE "${english}" "$(${name})" template "${template}")
endwhile()
string(REPLACE "Uninstall.lnk" "Desinstalar.lnk" template "${template}")
string(REPLACE "Software\\@CPACK_PACKAGE_VENDOR@\\" "Software\\" template "${template}")
string(REPLACE "  RMDir \"$INSTDIR\"\n" "  RMDir \"$INSTDIR\"\n  RMDir \"$INSTDIR\\..\"\n" template "${template}")
foreach(changed IN ITEMS portuguese.nsh Desinstalar.lnk "RMDir \"$INSTDIR\\..\"")
    string(FIND "${template}" "${changed}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CPack's NSIS template has changed: ${changed} could not be put in")
    endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/nsis/NSIS.template.in "${template}")
list(APPEND CMAKE_MODULE_PATH ${PROJECT_BINARY_DIR}/nsis)
