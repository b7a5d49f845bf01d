#!/usr/bin/env bash
# Screenshots of every page of the Windows installer and of its uninstaller,
# as a person goes through them, to look at: the installer of a build runs
# under Wine in Xvfb, moved on with the keys a person would press.
#
#   tests/windows/installer_screenshots.sh [BUILD [FOLDER]]
#
# BUILD is build/mingw after its cpack, FOLDER build/installer-screenshots.
# Debian: wine, xvfb, xauth, xdotool, imagemagick, locales. Wine's own
# buttons and dialogs (Sim, Não, Procurar pasta) speak the language of the
# locale, as Windows's speak the system's: here pt_PT, made in FOLDER. The
# finished install moves on to the last page at once; the installer's
# details list is shown by a copy of it, built from the same script, that
# waits. Slow and made to be looked at: not part of CI.
set -euo pipefail
if [[ ${1:-} != --inside ]]; then
    build=$(realpath "${1:-build/mingw}")
    out=$(realpath -m "${2:-build/installer-screenshots}")
    rm -rf "$out" && mkdir -p "$out/locale"
    localedef -i pt_PT -f UTF-8 "$out/locale/pt_PT.UTF-8"
    export LOCPATH=$out/locale WINEDEBUG=-all WINEPREFIX=$out/wineprefix
    exec env LC_ALL=pt_PT.UTF-8 xvfb-run -a -s '-screen 0 1024x768x24' bash "$0" --inside "$build" "$out"
fi
build=$2
out=$3
installer=$(ls "$build"/exercicios-*-win64.exe)
waiting=$out/waiting.exe
makensis -V1 -DMUI_FINISHPAGE_NOAUTOCLOSE "$build"/_CPack_Packages/win64/NSIS/project.nsi \
    "-XOutFile $waiting" >/dev/null
wineboot -i >/dev/null 2>&1 </dev/null
# Wine draws the windows' frames and titles itself, with no window manager.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
trap 'wineserver -k' EXIT

# The visible windows, and the one that came up since those given.
windows() { xdotool search --onlyvisible --name . 2>/dev/null | sort; }
new_window() { # windows before
    local now count
    for count in $(seq 100); do
        now=$(comm -13 <(printf '%s\n' "$1") <(windows) | tail -1)
        [[ -z $now ]] || { echo "$now"; return; }
        sleep 0.2
    done
    echo "no new window" >&2
    exit 1
}
# The keys, to a window; then what the screen shows, as NAME.png, once it
# has drawn.
press() { # window key...
    xdotool windowfocus --sync "$1"
    xdotool key --delay 100 "${@:2}"
    sleep 1.5
}
shot() { # name
    sleep 1
    import -window root -trim +repage "$out/$1.png"
    echo "$out/$1.png"
}
# A program started, and its window.
started() { # program
    local before
    before=$(windows)
    wine "$1" </dev/null >/dev/null 2>&1 &
    new_window "$before"
}

window=$(started "$installer")
shot 01-boas-vindas
before=$(windows)
press "$window" Escape
box=$(new_window "$before")
shot 02-cancelar
press "$box" Escape
press "$window" Return
shot 03-licenca
press "$window" Return
shot 04-pasta
before=$(windows)
press "$window" alt+p
browse=$(new_window "$before")
shot 05-procurar-pasta
press "$browse" Escape
press "$window" Return
shot 06-menu-iniciar
press "$window" Return
sleep 3
shot 07-concluido
press "$window" Return
wineserver -w

# The same pages, and the install's end with its details.
window=$(started "$waiting")
press "$window" Return Return Return Return
sleep 3
shot 08-instalado
press "$window" alt+d Home
shot 09-instalado-detalhes
press "$window" Page_Down Page_Down
shot 10-instalado-detalhes
press "$window" End
shot 11-instalado-detalhes
press "$window" Return
press "$window" Return
wineserver -w

window=$(started 'C:\Program Files\Exercicios\Desinstalar.exe')
shot 12-desinstalar
press "$window" Return
sleep 3
shot 13-desinstalado
press "$window" alt+d Home
shot 14-desinstalado-detalhes
press "$window" End
shot 15-desinstalado-detalhes
press "$window" Return
wineserver -w
