# The Windows installer (NSIS): into Program Files\Exercicios, or the folder
# of an earlier installation, a Start-menu folder Exercícios with a shortcut
# a program, named for what it does, one to the guide and one to the
# uninstaller; an entry in the Apps list with the name, the publisher, the
# version, the icon, the size, the folder, the page, the guide and the
# silent uninstall; a version resource. Built by Debian's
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
# The page's address, for the Apps list's entry (set it at configure time,
# or in the environment, to the address that the Pages site has).
set(PAGE_URL "$ENV{PAGE_URL}" CACHE STRING "The address of the project's page, for the Windows Apps list")
if(NOT PAGE_URL)
    set(PAGE_URL "https://exercicios.invalid/")
endif()
set(CPACK_NSIS_URL_INFO_ABOUT "${PAGE_URL}")
# A 64-bit installer, and no file times kept in it: the same from every
# build of a commit. An earlier installation's folder, from the registry,
# is the one proposed, silently too; /D= still wins. The version resource,
# in Portuguese (Portugal), 0x0816, which NSIS gives the uninstaller too,
# so one description says both. (Single quotes: CPack drops double ones.)
string(JOIN "\n" CPACK_NSIS_DEFINES
    "Target amd64-unicode" "SetDateSave off" "!include FileFunc.nsh"
    "InstallDirRegKey HKLM Software\\\\Exercicios ''"
    "VIProductVersion ${PROJECT_VERSION}.0"
    "VIFileVersion ${PROJECT_VERSION}.0"
    "VIAddVersionKey /LANG=2070 ProductName '${windows_product}'"
    "VIAddVersionKey /LANG=2070 CompanyName '${windows_publisher}'"
    "VIAddVersionKey /LANG=2070 FileDescription 'Instalador e desinstalador dos ${windows_product}'"
    "VIAddVersionKey /LANG=2070 FileVersion ${PROJECT_VERSION}"
    "VIAddVersionKey /LANG=2070 ProductVersion ${PROJECT_VERSION}"
    "VIAddVersionKey /LANG=2070 LegalCopyright MIT")
# Sharp on a scaled screen.
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# An installation over an earlier one (found by its Apps entry) removes it
# first, silently with /S.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_PACKAGE_EXECUTABLES "")
foreach(program IN LISTS programs)
    program_facts(${program} library description)
    list(APPEND CPACK_PACKAGE_EXECUTABLES ${program} "${description} (${program})")
endforeach()
set(CPACK_NSIS_MENU_LINKS LEIA-ME.txt LEIA-ME)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro apps_entry")

# CPack's own NSIS template, changed where it has no setting: Portuguese
# (Portugal) its one language, from portuguese.nsh, so that every page of
# the installer and the uninstaller speaks it whatever the language of
# Windows, the template's own English texts among them; the uninstaller's
# shortcut named Desinstalar; the installer's key straight under Software,
# with no vendor's key above it to stay behind empty; and installer.nsh's
# macro, which writes the Apps entry in full.
# The uninstaller removes the installation folder and nothing above it.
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
string(REPLACE "  !include Sections.nsh\n"
    "  !include Sections.nsh\n  !include /CHARSET=UTF8 \"${CMAKE_CURRENT_LIST_DIR}/installer.nsh\"\n"
    template "${template}")
# The uninstaller's status says whether it removed every file installed.
string(REPLACE "  ;Remove files we installed.\n" "  ClearErrors\n" template "${template}")
string(REPLACE "@CPACK_NSIS_DELETE_DIRECTORIES@\n"
    "@CPACK_NSIS_DELETE_DIRECTORIES@\n  IfErrors 0 +2\n    SetErrorLevel 2\n" template "${template}")
# Over an earlier installation, its uninstaller, run in place, must have
# worked, and is then removed, with its folder where the new one goes
# elsewhere (/D=); a failure is said silently too.
string(REPLACE "  ExecWait '\"$0\" /S _?=$3' ;Do not copy the uninstaller to a temp file\n\n  IfErrors uninst_failed inst\n"
    "  ExecWait '\"$0\" /S _?=$3' $4\n  IfErrors uninst_failed\n  StrCmp $4 0 0 uninst_failed\n  Delete \"$0\"\n  RMDir \"$3\"\n  Goto inst\n"
    template "${template}")
string(REPLACE "MessageBox MB_OK|MB_ICONSTOP \"$(uninstall_failed)\""
    "MessageBox MB_OK|MB_ICONSTOP \"$(uninstall_failed)\" /SD IDOK" template "${template}")
foreach(changed IN ITEMS portuguese.nsh installer.nsh Desinstalar.lnk "SetErrorLevel 2" "StrCmp $4 0" "/SD IDOK")
    string(FIND "${template}" "${changed}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CPack's NSIS template has changed: ${changed} could not be put in")
    endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/nsis/NSIS.template.in "${template}")
list(APPEND CMAKE_MODULE_PATH ${PROJECT_BINARY_DIR}/nsis)
