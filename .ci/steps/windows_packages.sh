# The Windows zip's contents; the installer's texts; the installer silently
# under Wine: installed, run from its shortcut, its Apps entry and version
# resource, uninstalled without a trace; as a school's scripts use it: an
# upgrade that finds the folder of the installation before it, a silent
# uninstall that has finished when it returns, twenty uninstalls and
# installs in a row, and a teacher's folder above the installation left.
needs --recommends windows_packages "${builds[@]}" "${mingw[@]}" "${wine[@]}" makensis:nsis unzip:unzip

# The parts of the step below see its locals: the packages, the files that
# an installation holds, the installation's folder and its Start-menu folder.
step_windows_packages() {
    local zip installer files folder menu
    packages mingw
    zip=build/mingw/exercicios-$(version mingw)-win64.zip
    installer=build/mingw/exercicios-$(version mingw)-win64.exe
    files=$(printf '%s\n' LEIA-ME.txt LICENSE.txt $(sed 's|.*|&.exe|' build/mingw/programs.txt) |
        sort | tr '\n' ' ')
    windows_zip_checked
    installer_texts_checked
    # The installer's and the uninstaller's ends are waited for with
    # wineserver -w, which a server kept running would hold up.
    rm -rf build/wine-installer
    wine_prefix build/wine-installer
    folder="$WINEPREFIX/drive_c/Program Files/Exercicios"
    menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Exercícios"
    installed_and_uninstalled
    teachers_folder_kept
    uninstalled_and_installed_twenty_times
    uninstall_with_a_program_open
    wineserver -k 2>/dev/null || true
}

# A registry key, exported as UTF-16 whatever the code page, one value a
# line; nothing if there is none. By default, the Apps list's entry.
registry_key() { # [key]
    rm -f "$WINEPREFIX/key.reg"
    wine reg export "${1:-HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Exercicios}" \
        "$WINEPREFIX/key.reg" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/key.reg" | tr -d '\r'
}

# The files of an installation folder, one line, sorted.
installed_files() { # folder
    ls "$1" | sort | tr '\n' ' '
}

# A version resource's strings, as Explorer's Properties show them.
version_strings() { # exe
    wrestool -x --raw -t16 "$1" | iconv -c -f UTF-16LE -t UTF-8 | tr -d '\0'
}

# Runs a cmd script of Windows lines, as a school's scripts do; its status.
cmd_script() { # lines...
    printf '%s\r\n' '@echo off' "$@" >"$WINEPREFIX/drive_c/script.cmd"
    wine cmd /c 'C:\script.cmd' </dev/null
}

# The installer run silently, and waited for.
install_silently() { # [argument...]
    wine "$installer" /S "$@" </dev/null
    wineserver -w
}

# The zip: the programs, the guide and the licence, each with CR LF.
windows_zip_checked() {
    same "the files of $zip" "$(cmake -E tar tf "$zip" | sed 's|^[^/]*/||' | grep -v '/$' | sort | tr '\n' ' ')" \
        "$files"
    guide_for_windows "$zip"
    check "LICENSE.txt in $zip ends its lines with CR LF" grep -q $'\r$' <(unzip -p "$zip" '*/LICENSE.txt' | head -1)
}

# The installer's texts, as makensis reads them: Portugal's own, none of
# the Brazilian forms of NSIS's stock Portuguese, none of CPack's English.
installer_texts_checked() {
    local script
    script=$(makensis -PPO build/mingw/_CPack_Packages/win64/NSIS/project.nsi)
    check "the installer's texts say \"A extrair: \"" grep -q '^LangString ^Extract .* "A extrair: "$' <<<"$script"
    if grep -E 'Instalando|Desinstalando|Criando|Concluindo|Você|Tecle|Bem vindo|Install Options|is already installed' \
        <<<"$script"; then
        fail "the installer's texts are all the Portuguese of Portugal"
    fi
}

# Installed silently: every file and shortcut, the icons and version
# resources, a program run from its shortcut, the Apps entry; then the
# uninstall that Apps runs, the uninstaller's copy in %TEMP%, waited for
# here, which leaves nothing.
installed_and_uninstalled() {
    local program exe version value entry left target
    install_silently
    for program in $(cat build/mingw/programs.txt); do
        check "$program.exe installed" test -f "$folder/$program.exe"
        check "$program's Start-menu shortcut" ls "$menu"/*"($program).lnk" >/dev/null
    done
    same "the installation folder's files" "$(installed_files "$folder")" "Desinstalar.exe $files"
    check "the Start menu's LEIA-ME and Desinstalar shortcuts, and no Uninstall" \
        test -f "$menu/LEIA-ME.lnk" -a -f "$menu/Desinstalar.lnk" -a ! -e "$menu/Uninstall.lnk"
    # The project's icon, in the installer and in each program; each program's
    # name and publisher in its version resource, which Properties show; the
    # installer's and the uninstaller's own, in Portuguese (Portugal), and
    # their manifest, DPI-aware.
    for exe in "$installer" "$folder"/*.exe; do
        check "$exe has the project's icon" grep -q 'type=group_icon' <(wrestool -l "$exe")
    done
    for program in $(cat build/mingw/programs.txt); do
        version=$(version_strings "$folder/$program.exe")
        for value in 'CompanyNameOs autores dos Exercícios' 'ProductNameExercícios'; do
            check "$program.exe's version resource has $value" grep -q "$value" <<<"$version"
        done
    done
    for exe in "$installer" "$folder/Desinstalar.exe"; do
        check "$exe's version resource is in Portuguese (Portugal)" \
            grep -q -- '--type=16 --name=1 --language=2070' <(wrestool -l "$exe")
        version=$(version_strings "$exe")
        for value in 081604b0 'CompanyNameOs autores dos Exercícios' 'ProductNameExercícios' \
            'FileDescriptionInstalador e desinstalador dos Exercícios' "ProductVersion$(version mingw)"; do
            check "$exe's version resource has $value" grep -q "$value" <<<"$version"
        done
        check "$exe's manifest is DPI-aware" grep -q '<dpiAware[^>]*>true</dpiAware>' \
            <(wrestool -x --raw -t24 "$exe")
    done
    target=$(strings -a "$menu"/*"(citytemp).lnk" | grep -x '.:\\.*\\citytemp\.exe') ||
        fail "citytemp's shortcut names citytemp.exe"
    shows "citytemp run from its shortcut" 'Lisboa Porto 10\n' 'classificacao suficiente' wine "$target"
    entry=$(registry_key)
    for value in DisplayName DisplayVersion DisplayIcon EstimatedSize UninstallString URLInfoAbout; do
        check "the Apps entry has $value" grep -qw "$value" <<<"$entry"
    done
    for value in '"DisplayName"="Exercícios"' '"Publisher"="Os autores dos Exercícios"' \
        '"InstallLocation"="C:\\\\Program Files\\\\Exercicios"' \
        '"HelpLink"="C:\\\\Program Files\\\\Exercicios\\\\LEIA-ME.txt"' '"URLInfoAbout"="https://.*"' \
        '"NoModify"=dword:00000001' '"NoRepair"=dword:00000001' '"EstimatedSize"=dword:0*[1-9a-f][0-9a-f]*'; do
        check "the Apps entry has the line $value" grep -qx "$value" <<<"$entry"
    done
    wine 'C:\Program Files\Exercicios\Desinstalar.exe' /S </dev/null
    wineserver -w
    check "the uninstall removes the folder and the Start-menu folder" test ! -e "$folder" -a ! -e "$menu"
    for left in 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Exercicios' \
        'HKLM\Software\Exercicios' 'HKLM\Software\Os autores dos Exercícios'; do
        if wine reg query "$left" >/dev/null 2>&1; then
            fail "the uninstall removes $left"
        fi
    done
}

# A teacher's folder, made before the install; the installation in it,
# with /D=, then an upgrade without it: into the same folder, one entry.
# Then the Apps entry's silent uninstall, run by a script: once it returns,
# the folder is gone, and nothing above it. Nor does the uninstall that Apps
# runs remove it.
teachers_folder_kept() {
    local escola=$WINEPREFIX/drive_c/Escola entry quiet
    mkdir -p "$escola"
    install_silently '/D=C:\Escola\Exercicios'
    install_silently
    check "an upgrade installs into the folder of the install before it" test ! -e "$folder"
    same "the upgraded folder's files" "$(installed_files "$escola/Exercicios")" "Desinstalar.exe $files"
    entry=$(registry_key)
    check "the Apps entry's InstallLocation is the /D= folder" \
        grep -qx '"InstallLocation"="C:\\\\Escola\\\\Exercicios"' <<<"$entry"
    same "the Apps entries named Exercícios" \
        "$(registry_key 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' |
            grep -cx '"DisplayName"="Exercícios"')" 1
    quiet=$(sed -n 's/^"QuietUninstallString"="\(.*\)"$/\1/p' <<<"$entry" | sed 's/\\\(.\)/\1/g')
    [[ $quiet == 'cmd.exe /c ""C:\Escola\Exercicios\Desinstalar.exe" /S _?=C:\Escola\Exercicios&& del '* ]] ||
        fail "the QuietUninstallString runs the uninstaller in place, then del: $quiet"
    cmd_script "$quiet" 'if errorlevel 1 exit /b 1' 'if exist C:\Escola\Exercicios exit /b 2' ||
        fail "the QuietUninstallString has removed the folder when it returns"
    check "the silent uninstall leaves the teacher's folder alone, and no entry nor shortcut" \
        test -d "$escola" -a ! -e "$escola/Exercicios" -a -z "$(registry_key)" -a ! -e "$menu"
    install_silently '/D=C:\Escola\Exercicios'
    wine 'C:\Escola\Exercicios\Desinstalar.exe' /S </dev/null
    wineserver -w
    check "the uninstall that Apps runs leaves the teacher's folder alone, and no entry" \
        test -d "$escola" -a ! -e "$escola/Exercicios" -a -z "$(registry_key)"
}

# The lines of LEIA-ME's script that uninstalls in place, each as LEIA-ME
# shows it.
uninstall=('"C:\Program Files\Exercicios\Desinstalar.exe" /S _?=C:\Program Files\Exercicios'
    'if errorlevel 1 exit /b 1' 'del "C:\Program Files\Exercicios\Desinstalar.exe"'
    'rd "C:\Program Files\Exercicios"')
leia_me_shows_the_uninstall() {
    local line
    for line in "${uninstall[@]}"; do
        check "LEIA-ME.txt shows the uninstall script's line $line" grep -qxF "    $line" LEIA-ME.txt
    done
}

# A script that uninstalls and installs again, twenty times, as a teacher
# updating the PCs writes it with LEIA-ME's lines: each time every file
# and shortcut is there.
uninstalled_and_installed_twenty_times() {
    local run
    leia_me_shows_the_uninstall
    install_silently
    for run in $(seq 20); do
        cmd_script "${uninstall[@]}" "\"$(winepath -w "$installer" 2>/dev/null)\" /S" 'if errorlevel 1 exit /b 2'
        wineserver -w
        # Wine under load now and then fails to start a program, which its
        # cmd does not report: a run that installed nothing at all installs
        # once more. One that lost some of the files fails.
        if [[ ! -e $folder ]]; then
            echo "run $run of uninstall and install: nothing installed; the installer again"
            install_silently
        fi
        same "run $run of uninstall and install: the folder's files" "$(installed_files "$folder")" \
            "Desinstalar.exe $files"
        same "run $run of uninstall and install: the Start menu's shortcuts" "$(ls "$menu"/*.lnk | wc -l)" \
            $(($(wc -l <build/mingw/programs.txt) + 2))
        check "run $run of uninstall and install: the Apps entry" test -n "$(registry_key)"
    done
}

# The uninstaller's status says when a file stays: a program still open.
uninstall_with_a_program_open() {
    local answers=$WINEPREFIX/answers shown=$WINEPREFIX/shown open run
    rm -f "$answers" && mkfifo "$answers"
    wine 'C:\Program Files\Exercicios\testmenu.exe' <"$answers" >"$shown" 2>/dev/null &
    exec {open}>"$answers"
    for run in $(seq 1200); do
        grep -qs 'Introduza' "$shown" && break
        sleep 0.1
    done
    check "testmenu starts from its installation" grep -qs 'Introduza' "$shown"
    if cmd_script "${uninstall[@]:0:2}"; then
        fail "the uninstaller's status says that it could not remove a program still open"
    fi
    # Wine's processes started since hold the pipe open too: the menu's exit
    # code ends it.
    echo 1 >&"$open"
    exec {open}>&-
    wait
    cmd_script "${uninstall[@]}"
    wineserver -w
    check "the uninstall after the program has ended leaves nothing" \
        test ! -e "$folder" -a ! -e "$menu" -a -z "$(registry_key)"
}
