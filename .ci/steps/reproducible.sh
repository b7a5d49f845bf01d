# The install commands of docs/install.md, as written, in a fresh clone;
# then its packages, and the Windows and web ones, built there again are the
# same as this tree's, and SHA256SUMS lists them all; sources with no commit
# get no package.
needs reproducible "${release[@]}"

step_reproducible() {
    local fresh commands count package kind gathered=()
    fresh=$PWD/build/readme
    rm -rf "$fresh"
    git clone -q . "$fresh/src"
    mkdir -p "$fresh/home"
    commands=$(.ci/block docs/install.md install | grep -v '^sudo apt install')
    (cd "$fresh/src" && HOME=$fresh/home bash -euxc "$commands" >/dev/null)
    count=$(wc -l <"$fresh/src/build/release/programs.txt")
    same "the programs that the install puts in ~/.local/bin" "$(ls "$fresh/home/.local/bin" | wc -l)" "$count"
    # The same packages here, from this commit.
    all_packages
    (cd "$fresh/src" && packages mingw && build web >/dev/null && arm_packages)
    cmake -P cmake/checksums.cmake
    (cd build/packages && sha256sum -c --quiet SHA256SUMS)
    (cd "$fresh/src" && cmake -P cmake/checksums.cmake >/dev/null)
    while read -r _ package; do
        gathered+=("$package")
        check "$package is the same from both clones" cmp "build/packages/$package" "$fresh/src/build/packages/$package"
    done <build/packages/SHA256SUMS
    # A package of each kind: the DEB, the RPM and the tarball of each
    # processor, the Windows zip and installer, the web zip.
    for kind in _{amd64,arm64,armhf}.deb .{x86_64,aarch64}.rpm -linux-{x86_64,aarch64,armhf}.tar.gz \
        -win64.zip -win64.exe -web.zip; do
        check "SHA256SUMS lists a package *$kind" grep -q -- "$kind\$" <(printf '%s\n' "${gathered[@]}")
    done
    check "SHA256SUMS is the same from both clones" cmp build/packages/SHA256SUMS "$fresh/src/build/packages/SHA256SUMS"
    refused_without_commit
}

# Sources that are no clone, with no SOURCE_DATE_EPOCH, have no commit's
# time for the packages' files: CPack refuses them, saying why, rather than
# give them the build's times.
refused_without_commit() {
    local sources=$PWD/build/no-commit
    rm -rf "$sources" && mkdir -p "$sources/src"
    git archive HEAD | tar x -C "$sources/src"
    (cd "$sources/src" && env -u SOURCE_DATE_EPOCH GIT_CEILING_DIRECTORIES="$sources" \
        cmake --preset release >/dev/null)
    if (cd "$sources/src/build/release" && cpack -G TGZ >"$sources/cpack.log" 2>&1); then
        fail "CPack refuses a package without a commit's time"
    fi
    tr -s ' \n' '  ' <"$sources/cpack.log" | grep -q 'Install git (Debian: git)' ||
        { cat "$sources/cpack.log"; fail "CPack's refusal says to install git"; }
}
