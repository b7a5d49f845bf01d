# The release build installed, its Debian package linted and unpacked, the
# manual pages checked, and the RPM installed into a scratch root.
needs packages "${builds[@]}" "${debian[@]}" "${rpm[@]}" groff:groff-base mandoc:mandoc

step_packages() {
    build release
    rm -rf build/staging
    cmake --install build/release --prefix build/staging
    ls build/staging/bin
    packages release DEB RPM
    deb_checked release amd64
    local count root pages dir page warnings rpm rpm_root
    count=$(wc -l <build/release/programs.txt)
    root=build/deb-root
    shows "the Debian package's testmenu leaves at 1" '1\n' 'A sair do programa' "$root/usr/bin/testmenu"
    for page in man/*.1 man/pt/*.1; do
        warnings=$(groff -ww -z -man "$page" 2>&1; mandoc -T lint "$page" 2>&1)
        [[ -z $warnings ]] || { echo "$warnings" >&2; fail "groff and mandoc find nothing to say of $page"; }
    done
    pages=$(sed 's/$/.1.gz/' build/release/programs.txt | sort | tr '\n' ' ')
    for dir in man1 pt/man1; do
        same "the Debian package's manual pages in $dir" "$(ls "$root/usr/share/man/$dir" | sort | tr '\n' ' ')" \
            "$pages"
    done
    check "powercalc's manual page names the version" grep -q "exercicios $(version release)" \
        <(zcat "$root/usr/share/man/man1/powercalc.1.gz" | head -1)
    check "the Debian package holds LEIA-ME.txt" test -f "$root/usr/share/doc/exercicios/LEIA-ME.txt"

    rpm_checked release x86_64
    rpm=build/release/exercicios-$(version release)-1.x86_64.rpm
    rpm_root=$PWD/build/rpm-root
    rm -rf "$rpm_root" && mkdir -p "$rpm_root"
    rpm --root "$rpm_root" --initdb
    # The scratch root holds no C library package for the package to need.
    rpm --root "$rpm_root" -i --nodeps "$rpm" 2>/dev/null
    same "the programs that the RPM installs" "$(rpm --root "$rpm_root" -ql exercicios | grep -c '^/usr/bin/')" \
        "$count"
    shows "the RPM's energyclass reads 0,5" '0,5\n' 'Classe energetica: A' "$rpm_root/usr/bin/energyclass"
}
