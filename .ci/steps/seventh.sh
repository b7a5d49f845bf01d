# The tests' build, and the web build, whose configure writes the page's list
# of the programs.
needs seventh "${tests[@]}" "${web[@]}"

# A seventh program added to a scratch clone of this commit as README's "A
# seventh program" says, by the files that it names and no others, from
# tests/seventh/ (the greatest common divisor, menu code 3000): configure
# says what is missing while a file is; then its dialog and its table, its
# line in both menus, its link on the page and its place in the install.
step_seventh() {
    local scratch=$PWD/build/seventh fixture=$PWD/tests/seventh
    rm -rf "$scratch"
    git clone -q . "$scratch"
    cd "$scratch"
    cp -r "$fixture/tree/." .
    cat "$fixture/programs.cmake" >>cmake/programs.cmake
    cat "$fixture/exercise_test_rows.inc" >>tests/exercise_test.cpp
    sed -i "/^| \`citytemp\` | Temperatura/r $fixture/readme_programs.md" README.md
    sed -i "/^| \`citytemp\` | \`programa4\`/r $fixture/readme_routines.md" README.md
    sed -i "/^  Menu dos exercícios (testmenu)\$/e cat $fixture/leia-me.txt" LEIA-ME.txt

    # The files touched are those of README's list, each listed one touched.
    local touched listed file
    touched=$(git status --porcelain --untracked-files=all | awk '{ print $2 }')
    listed=$(awk '/^### A seventh program/ { on = 1; next } on && /^#/ { exit }
        on && /^- `/ { split($0, f, "`"); print f[2] }' README.md)
    for file in $touched; do
        grep -qxF -e "$file" -e "$(dirname "$file")/" <<<"$listed" || { echo "README does not list $file" >&2; exit 1; }
    done
    for file in $listed; do
        grep -q "^$file" <<<"$touched" || { echo "README lists $file, which a seventh program does not touch" >&2; exit 1; }
    done

    local missing
    for missing in man/pt/gcdcalc.1 fuzz/seeds/gcdcalc; do
        mv "$missing" "$missing.aside"
        if cmake --preset default >build.log 2>&1; then
            echo "configured without $missing" >&2
            exit 1
        fi
        grep -q "the program gcdcalc has no" build.log || { cat build.log; exit 1; }
        mv "$missing.aside" "$missing"
    done

    cmake --preset default >/dev/null
    cmake --build --preset default >/dev/null
    ctest --preset default -R 'gcdcalc|Menu\.'
    local menu
    for menu in testmenu quickmenu; do
        printf '3000 12 18\n' | "build/default/bin/$menu" >out.txt
        grep -qx '3000 - TESTAR PROGRAMA 5' out.txt
        grep -qx 'Bem-vindo ao programa 5.' out.txt
        grep -qx 'Maximo divisor comum: 6' out.txt
    done
    cmake --preset web >/dev/null
    grep -q '<a href="#gcdcalc">Máximo divisor comum (<code>gcdcalc</code>)</a>' build/web/program_links.html
    cmake --install build/default --prefix "$scratch/staging" >/dev/null
    for file in bin/gcdcalc share/man/man1/gcdcalc.1.gz share/man/pt/man1/gcdcalc.1.gz; do
        grep -qx "$scratch/staging/$file" build/default/install_manifest.txt
    done
    cd - >/dev/null
}
