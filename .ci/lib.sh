# What the steps of .ci/run share: what a step needs and its install, the
# checks that say what failed, the builds and packages, and Wine's prefixes.
# Sourced by .ci/run, from the top of the clone.

# A check: the command, run; when it fails, the run stops, saying what it
# checked.
check() { # what command...
    local what=$1
    shift
    "$@" || fail "$what"
}
fail() { # what
    echo "check failed: $1" >&2
    exit 1
}

# Two strings that must be the same; when they are not, both are shown.
same() { # what actual expected
    [[ $2 == "$3" ]] || fail "$1: $2, not $3"
}

# A program given answers, and a line of what it writes that must show: its
# status 0 too, and the dialog shown when the line is missing.
shows() { # what answers pattern command...
    local what=$1 answers=$2 pattern=$3 dialog
    shift 3
    dialog=$(printf %b "$answers" | "$@") || fail "$what: the program's status is not 0"
    grep -q -- "$pattern" <<<"$dialog" || { echo "$dialog" >&2; fail "$what"; }
}

# Every failure that no check names still says where it was.
set -E
trap '[[ $- != *e* ]] || echo "failed: $BASH_COMMAND (${BASH_SOURCE[0]}:$LINENO)" >&2' ERR

# What the steps need, by groups: for each, a file or command to look for and
# the Debian package that has it.
tests=(cmake:cmake ninja:ninja-build g++:g++ git:git /usr/include/gtest/gtest.h:libgtest-dev)
builds=(cmake:cmake ninja:ninja-build g++:g++ git:git)
mingw=(x86_64-w64-mingw32-g++:g++-mingw-w64-x86-64 rsvg-convert:librsvg2-bin icotool:icoutils)
wine=(wine:wine wine64:wine64)
web=(emcc:emscripten rsvg-convert:librsvg2-bin)
# The ARM cross compilers, which install beside each other; qemu-user runs
# what they build.
cross=(aarch64-linux-gnu-g++:g++-aarch64-linux-gnu arm-linux-gnueabihf-g++:g++-arm-linux-gnueabihf)
arm=("${cross[@]}" qemu-aarch64:qemu-user)
debian=(dpkg-shlibdeps:dpkg-dev file:file lintian:lintian hardening-check:devscripts)
rpm=(rpmbuild:rpm rpmlint:rpmlint)
release=("${builds[@]}" dpkg-shlibdeps:dpkg-dev file:file rpmbuild:rpm "${mingw[@]}" makensis:nsis
    "${web[@]}" "${cross[@]}")

# Each step's file names what the step needs, and the step installs that and
# no more. Packages come without what they recommend, but for the steps
# named with --recommends, which run browsers, Wine and a screen reader, and
# may need it (fonts, a sandbox).
declare -A needs_of recommends_of
needs() { # [--recommends] step requirement...
    local recommends=
    if [[ $1 == --recommends ]]; then
        recommends=yes
        shift
    fi
    needs_of[$1]="${*:2}"
    recommends_of[$1]=$recommends
}

install_missing() { # step...
    local step r package missing=() full=() bare=()
    for step in "$@"; do
        for r in ${needs_of[$step]}; do
            if [[ $r == /* ]]; then [[ -e ${r%%:*} ]] && continue
            else command -v "${r%%:*}" >/dev/null || [[ -e /usr/lib/wine/${r%%:*} ]] && continue; fi
            package=${r##*:}
            [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
            # Emscripten's libraries come prebuilt: it never needs its recommends.
            if [[ -n ${recommends_of[$step]} && $package != emscripten ]]; then
                full+=("$package")
            fi
        done
    done
    ((${#missing[@]})) || return 0
    for package in "${missing[@]}"; do
        [[ " ${full[*]} " == *" $package "* ]] || bare+=("$package")
    done
    echo "== installing ${missing[*]}"
    apt-get update -qq
    if ((${#bare[@]})); then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${bare[@]}" >/dev/null
    fi
    if ((${#full[@]})); then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${full[@]}" >/dev/null
    fi
}

# The builds that steps share, each made where a step needs it; a build
# that is there already costs a check.
build() { # preset
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}
built_tests() { build default >/dev/null; }
version() { cat "build/$1/version.txt"; } # preset

# A build's packages, made anew: those of CPack's generators named, or all
# of the build's own.
packages() { # preset [generator...]
    build "$1" >/dev/null
    rm -f "build/$1"/exercicios[-_]*.{deb,rpm,tar.gz,zip,exe}
    local generator
    if (($# == 1)); then
        (cd "build/$1" && cpack >/dev/null)
    fi
    for generator in "${@:2}"; do
        (cd "build/$1" && cpack -G "$generator" >/dev/null)
    done
}

# The ARM packages: the DEBs, the 64-bit RPM and the tarballs. Fedora and
# RHEL have no 32-bit ARM any more, so armhf has no RPM.
arm_packages() {
    packages arm64 DEB RPM
    packages armhf DEB
    packages arm64-portable
    packages armhf-portable
}

# Every package, made anew from this commit: the Linux ones of each
# processor, the Windows zip and installer, and the web zip.
all_packages() {
    packages release DEB RPM
    packages portable
    packages mingw
    rm -f build/web/exercicios-*-web.zip
    build web >/dev/null
    arm_packages
}

# The guide in a zip, as every Windows editor shows it: CR LF line ends and
# a UTF-8 byte-order mark. It is unpacked first: unzip writing into a head
# that has gone would end by SIGPIPE, and the step with it.
guide_for_windows() { # zip
    local guide=build/guide-for-windows.txt
    unzip -p "$1" '*/LEIA-ME.txt' >"$guide"
    check "LEIA-ME.txt in $1 ends its lines with CR LF" grep -q $'\r$' <(head -1 "$guide")
    same "the first bytes of LEIA-ME.txt in $1" "$(head -c 3 "$guide" | od -An -tx1)" ' ef bb bf'
}

# A build's Debian package, for the processor Debian names: its programs,
# from the build's one list of them, lint-free, unpacked into build/deb-root
# and hardened. The objdump of an x86 host cannot disassemble another
# processor's programs, which it says. Fortify checks a call only where the
# compiler cannot prove its sizes, and a program may have no such call
# (energyclass), which hardening-check takes for fortify missing: all are
# built with the same flags, so it is enough that one program shows it.
deb_checked() { # preset architecture
    local deb root checks
    deb=build/$1/exercicios_$(version "$1")_$2.deb
    dpkg-deb --info "$deb"
    same "the Architecture of $deb" "$(dpkg-deb --field "$deb" Architecture)" "$2"
    check "$deb depends on libc6 (>= 2.N) alone" grep -qx 'libc6 (>= 2\.[0-9]*)' \
        <<<"$(dpkg-deb --field "$deb" Depends)"
    same "the programs in $deb's /usr/bin" "$(dpkg-deb --contents "$deb" | grep -c '/usr/bin/.')" \
        "$(wc -l <"build/$1/programs.txt")"
    lintian --fail-on error,warning --info "$deb"
    root=build/deb-root
    rm -rf "$root"
    dpkg-deb -x "$deb" "$root"
    checks=$(hardening-check --nocfprotection --nofortify "$root"/usr/bin/* 2>/dev/null) ||
        { echo "$checks"; fail "the programs of $deb are hardened"; }
    grep -q 'Fortify Source functions: yes' <<<"$checks" ||
        { echo "$checks"; fail "a program of $deb has a fortified call"; }
}

# A build's RPM, for the processor RPM names: lint-free but for its
# signature, which needs a key that a build must not hold.
rpm_checked() { # preset architecture
    local rpm lint
    rpm=build/$1/exercicios-$(version "$1")-1.$2.rpm
    same "the architecture of $rpm" "$(rpm -qp --queryformat '%{ARCH}' "$rpm" 2>/dev/null)" "$2"
    lint=$(rpmlint "$rpm" 2>&1 || true)
    if grep ' E: ' <<<"$lint" | grep -v ' E: no-signature$'; then fail "rpmlint finds no error in $rpm"; fi
}

# A portable build's tarball, for the processor its name says, unpacked
# into build/portable-unpacked: each program, with its manual pages, needs
# no program interpreter, and so no C library; the documents are there.
tarball_checked() { # preset processor
    local name unpacked top program
    name=exercicios-$(version "$1")-linux-$2
    unpacked=build/portable-unpacked
    rm -rf "$unpacked" && mkdir -p "$unpacked"
    tar xzf "build/$1/$name.tar.gz" -C "$unpacked"
    top=$unpacked/$name
    for program in $(cat "build/$1/programs.txt"); do
        check "$name.tar.gz holds $program and its two manual pages" \
            test -x "$top/$program" -a -f "$top/man/man1/$program.1" -a -f "$top/man/pt/man1/$program.1"
        if readelf --program-headers "$top/$program" | grep -q INTERP; then
            fail "$program of $name.tar.gz needs no C library"
        fi
    done
    check "$name.tar.gz holds README.md, LEIA-ME.txt and LICENSE" \
        test -f "$top/README.md" -a -f "$top/LEIA-ME.txt" -a -f "$top/LICENSE"
}

# The Wine prefixes that the steps of this run have made. Each Wine step
# ends its own server; if a step fails first, the run ends theirs as it
# exits, and no other: a Wine that the caller runs, in another prefix, is
# left alone, and a run without a Wine step touches no Wine at all.
wine_prefixes=()
end_wine_servers() {
    local prefix
    for prefix in "${wine_prefixes[@]}"; do
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
}

# The Wine prefix of a step, the folder named, exported as WINEPREFIX.
own_wine_prefix() { # folder
    export WINEPREFIX=$PWD/$1
    wine_prefixes+=("$WINEPREFIX")
    mkdir -p "$WINEPREFIX"
}

# A Wine prefix of its own for a step, made; with "kept", one server for all
# the runs of the step, not one a run.
wine_prefix() { # folder [kept]
    own_wine_prefix "$1"
    [[ ${2:-} != kept ]] || wineserver -p
    wineboot -i >/dev/null 2>&1 </dev/null
}
