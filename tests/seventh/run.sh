#!/usr/bin/env bash
# A seventh program added to a scratch clone of this commit as README's "A
# seventh program" says, by the files that it lists and no others, from
# tests/seventh/ (the greatest common divisor, menu code 3000, its row after
# the menus'): configure says what is missing while a file is, and the
# guides' test which line; then its table and its dialogs from the menus,
# its line in both menus, its place in every manual page's SEE ALSO, in the
# packages' description and on the page before the menus, and its files in
# the install; last, each row of clashes.txt stops configure, naming the
# two rows. CI's seventh step.
set -euo pipefail
cd "$(dirname "$0")/../.."
fixture=$PWD/tests/seventh scratch=$PWD/build/seventh
fail() {
    echo "seventh program: $*" >&2
    exit 1
}
listed=$(.ci/block README.md seventh-program | awk '{ print $1 }')

rm -rf "$scratch"
git clone -q . "$scratch"
cd "$scratch"
cp -r "$fixture/tree/." .
cat "$fixture/programs.cmake" >>cmake/programs.cmake
sed -i "/^| \`citytemp\` | Temperatura/r $fixture/readme_programs.md" README.md
sed -i "/^| \`citytemp\` | \`programa4\`/r $fixture/readme_routines.md" README.md
sed -i "/^  Menu dos exercícios (testmenu)\$/e cat $fixture/leia-me.txt" LEIA-ME.txt

# The files touched are those of README's list, each listed one touched.
touched=$(git status --porcelain --untracked-files=all | awk '{ print $2 }')
for file in $touched; do
    grep -qxF -e "$file" -e "$(dirname "$file")/" <<<"$listed" || fail "README does not list $file"
done
for file in $listed; do
    grep -q "^$file" <<<"$touched" || fail "README lists $file, which a seventh program does not touch"
done

for missing in man/pt/gcdcalc.1 fuzz/seeds/gcdcalc tests/dialogs/gcdcalc.cpp; do
    mv "$missing" "$missing.aside"
    if cmake --preset default >build.log 2>&1; then
        fail "configured without $missing"
    fi
    grep -q "the program gcdcalc has no" build.log || { cat build.log; fail "configure did not name $missing"; }
    mv "$missing.aside" "$missing"
done
cp LEIA-ME.txt LEIA-ME.txt.kept
sed -i '/^  Máximo divisor comum (gcdcalc)$/d' LEIA-ME.txt
if cmake -DSOURCE="$PWD" -P cmake/check_guides.cmake >guides.log 2>&1; then
    fail "the guides' test passed without gcdcalc's line in LEIA-ME.txt"
fi
grep -q '^LEIA-ME.txt:[0-9]*: the list of the programs has no line of gcdcalc:$' guides.log ||
    { cat guides.log; fail "the guides' test did not name LEIA-ME's missing line"; }
mv LEIA-ME.txt.kept LEIA-ME.txt

cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
ctest --preset default -R 'gcdcalc|Menu\.|^Guides\.|^Exercises\.'
for menu in testmenu quickmenu; do
    printf '3000 12 18\n' | "build/default/bin/$menu" >out.txt
    grep -qx '3000 - TESTAR PROGRAMA 5' out.txt || fail "$menu does not offer gcdcalc"
    grep -qx 'Bem-vindo ao programa 5.' out.txt || fail "$menu does not welcome to gcdcalc"
    grep -qx 'Maximo divisor comum: 6' out.txt || fail "$menu does not run gcdcalc"
done
for page in build/default/manual/*.1 build/default/manual/pt/*.1; do
    [[ $page == */gcdcalc.1 ]] && continue
    grep -qE '^\.BR gcdcalc \(1\),?$' "$page" || fail "$page does not name gcdcalc in its SEE ALSO"
done
for package in DEBIAN RPM; do
    sed -n "/^set(CPACK_${package}_PACKAGE_DESCRIPTION /,/\")\$/p" build/default/CPackConfig.cmake |
        tr '\n' ' ' | grep -q 'gcdcalc (Máximo divisor comum)' || fail "the $package description does not name gcdcalc"
done
cmake --preset web >/dev/null
links=build/web/program_links.html
grep -q '<a href="#gcdcalc">Máximo divisor comum (<code>gcdcalc</code>)</a>' $links || fail "no link to gcdcalc on the page"
[[ $(grep -n 'href="#gcdcalc"' $links | cut -d: -f1) -lt $(grep -n 'href="#testmenu"' $links | cut -d: -f1) ]] ||
    fail "the page lists gcdcalc after the menus"
cmake --install build/default --prefix "$scratch/staging" >/dev/null
for file in bin/gcdcalc share/man/man1/gcdcalc.1.gz share/man/pt/man1/gcdcalc.1.gz; do
    grep -qx "$scratch/staging/$file" build/default/install_manifest.txt || fail "the install has no $file"
done

# A clashing row, at the end of the file, is refused with the lines of both.
cp cmake/programs.cmake programs.cmake.kept
grep -v '^#' "$fixture/clashes.txt" | while IFS='|' read -r row shared other; do
    shared=${shared# } shared=${shared% } other=${other# }
    cp programs.cmake.kept cmake/programs.cmake
    echo "${row% }" >>cmake/programs.cmake
    if cmake --preset default >build.log 2>&1; then
        fail "configured with the clashing row ${row% }"
    fi
    at=$(wc -l <cmake/programs.cmake)
    name=${row#program(} name=${name%% *}
    theirs=$(grep -n "^program($other " programs.cmake.kept | head -1 | cut -d: -f1)
    message="cmake/programs.cmake:$at: the row of $name is refused: it has $shared, as the row of $other at line $theirs has."
    tr -s ' \n' ' ' <build.log | grep -qF "$message" || { cat build.log; fail "no message \"$message\""; }
done
mv programs.cmake.kept cmake/programs.cmake
cd - >/dev/null
