#!/usr/bin/env bash
# Measures the programs against bench/baseline.c, a plain C program with stdio
# that holds the same dialogs, against the floor (bench/floor.c: the same
# bytes read and written in 64 KiB blocks, nothing parsed) and the hand-tuned
# peer (bench/tuned.c), and beside the other peers a user would pick instead
# (the same dialogs with iostream and in Python 3), and prints tables of
# instruction counts (valgrind's callgrind: repeatable) and wall times
# (hyperfine: indicative). Last, it compares the tables of bench/README.md's
# latest figures with the ones it printed.
#
#   bench/run.sh          the full benchmark
#   bench/run.sh --smoke  the smallest sizes only, one timed run each; wall
#                         times are reported there, never judged
set -euo pipefail
cd "$(dirname "$0")/.."

smoke=false
[[ ${1:-} == --smoke ]] && smoke=true

# Debian's Python, the one a user of the packages has, not one that a
# version manager puts first on PATH. The peer runs without the site
# module (-S), which it needs not: the .pth files that the machine's other
# packages put in dist-packages run at each start, and would move its
# figures with what else is installed.
python=/usr/bin/python3
for tool in valgrind:valgrind hyperfine:hyperfine strace:strace $python:python3; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "bench/run.sh needs ${tool%%:*} (Debian package ${tool#*:})" >&2; exit 2; }
done

cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
bin=build/release/bin
peers=build/release/bench
baseline=$peers/baseline
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the run prints, kept to be compared with bench/README.md at the end.
exec 3>&1 > >(tee "$work/printed")
printed_by=$!

# Instructions that a run executes, start-up and libraries included, in an
# environment of its own: the loader's work grows with the caller's
# environment (tens of thousands of instructions between a bare one and a
# shell's), which would move every figure with the machine it runs on.
instructions() { # input command...
    local input=$1
    shift
    env -i PATH=/usr/bin:/bin valgrind --tool=callgrind --vgdb=no --callgrind-out-file=/dev/null \
        "$@" <"$input" 2>&1 >/dev/null | awk '/Collected :/ { print $NF }'
}

# Mean wall time of a run in milliseconds.
wall_ms() { # input command...
    local input=$1 runs=30
    shift
    $smoke && runs=1
    [[ $(wc -c <"$input") -gt 100000 ]] && runs=5
    hyperfine -N --style none --warmup 1 --runs $runs --input "$input" \
        --export-csv "$work/t.csv" -- "$*" >/dev/null 2>&1 ||
        hyperfine --style none --warmup 1 --runs $runs --export-csv "$work/t.csv" \
            -- "$* < $input" >/dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.2f", $2 * 1000 }' "$work/t.csv"
}

# Rows whose instruction ratio misses its target; the script fails if any do.
missed=()
meets() { awk -v r="$1" -v goal="${2#<= }" 'BEGIN { exit !(r <= goal) }'; }

# A peer's dialog must be the program's, byte for byte, on the same answers.
same_dialog() { # name input program peer-command...
    local name=$1 input=$2 program=$3
    shift 3
    cmp -s <("$bin/$program" <"$input") <("$@" "$program" <"$input") ||
        missed+=("$name: the dialog of ${*##*/} is not the program's")
}

# n bytes of a pattern over and over, after a prefix and before a suffix.
run_of() { # n pattern prefix suffix
    awk -v n="$1" -v p="$2" -v a="$3" -v z="$4" 'BEGIN {
        s = p; while (length(s) < 65536) s = s s
        printf "%s", a
        for (; n >= length(s); n -= length(s)) printf "%s", s
        printf "%s%s\n", substr(s, 1, n), z }'
}

row() { # name instructions reference-instructions ms reference-ms target
    awk -v n="$1" -v i="$2" -v ri="$3" -v t="$4" -v rt="$5" -v goal="$6" 'BEGIN {
        printf "| %-34s | %12d | %6.3f | %8s | %6.2f | %s |\n", n, i, i / ri, t, t / rt, goal }'
    [[ $6 == "(none)" ]] ||
        meets "$(awk -v i="$2" -v ri="$3" 'BEGIN { print i / ri }')" "$6" || missed+=("$1")
}

header() {
    printf '\n%s\n\n' "$1"
    printf '| %-34s | %12s | %6s | %8s | %6s | %s |\n' case instructions ratio "ms" ratio target
    printf '|%s|%s|%s|%s|%s|%s|\n' ------------------------------------ -------------- \
        -------- ---------- -------- --------
}

echo "Machine: $(uname -m), $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)"

# Each program's short dialog, from the build's table of the programs
# (BENCH in cmake/programs.cmake). A program whose dialog the C peer does
# not hold (it ends with status 2) is measured alone, and not judged.
header "1. Start-up and a short dialog, against the same dialog in plain C (ratio to it)"
short_dialogs=$($python -c 'import json, sys
for p in json.load(open(sys.argv[1], encoding="utf-8"))["programs"]:
    print(p["name"], p["bench"])' build/release/programs.json)
while read -r p answers; do
    echo "$answers" >"$work/$p.in"
    status=0
    "$baseline" "$p" <"$work/$p.in" >/dev/null || status=$?
    if ((status == 2)); then
        printf '| %-34s | %12d |        | %8s |        | (no peer in bench/baseline.c) |\n' "$p" \
            "$(instructions "$work/$p.in" "$bin/$p")" "$(wall_ms "$work/$p.in" "$bin/$p")"
        continue
    fi
    same_dialog "$p" "$work/$p.in" "$p" "$baseline"
    row "$p" "$(instructions "$work/$p.in" "$bin/$p")" \
        "$(instructions "$work/$p.in" "$baseline" "$p")" \
        "$(wall_ms "$work/$p.in" "$bin/$p")" "$(wall_ms "$work/$p.in" "$baseline" "$p")" \
        "<= 1.0"
done <<<"$short_dialogs"

header "2. Extreme numbers in the power, against base 2 and exponent 5"
echo "2 5" >"$work/ref.in"
ref_i=$(instructions "$work/ref.in" "$bin/powercalc")
ref_t=$(wall_ms "$work/ref.in" "$bin/powercalc")
for case in "1 2147483647" "-1 2147483647" "0 2147483647" "2 2147483647"; do
    echo "$case" >"$work/x.in"
    row "base ${case% *}, exponent ${case#* }" "$(instructions "$work/x.in" "$bin/powercalc")" \
        "$ref_i" "$(wall_ms "$work/x.in" "$bin/powercalc")" "$ref_t" "<= 1.05"
done

# Long dialogs: ratios to the plain C program reading the same answers, and
# growth against the previous size (ten times the answers).
long_dialogs() { # title program make-input sizes...
    local title=$1 program=$2 make=$3 previous=""
    shift 3
    header "$title"
    for n in "$@"; do
        $make "$n" >"$work/long.in"
        same_dialog "$program, $n answers" "$work/long.in" "$program" "$baseline"
        local i
        i=$(instructions "$work/long.in" "$bin/$program")
        row "$n answers" "$i" "$(instructions "$work/long.in" "$baseline" "$program")" \
            "$(wall_ms "$work/long.in" "$bin/$program")" \
            "$(wall_ms "$work/long.in" "$baseline" "$program")" "<= 0.35"
        if [[ -n $previous ]]; then
            awk -v a="$i" -v b="$previous" \
                'BEGIN { printf "| %-34s | %12s | %6.2f |          |        | <= 11 |\n", "  growth over a tenth the answers", "", a / b }'
            meets "$(awk -v a="$i" -v b="$previous" 'BEGIN { print a / b }')" "<= 11" ||
                missed+=("growth to $n answers")
        fi
        previous=$i
    done
}

# The menu chain: code 1000, choice 1, then 3, 7, 11, ... each equal to the result.
menu_chain() { awk -v n="$1" 'BEGIN { printf "1000 1"; for (k = 0; k < n; k++) printf " %d", 3 + 4 * k; print "" }'; }
# The stand-alone sequence: each answer keeps the counter loop asking.
counter_answers() { awk -v n="$1" 'BEGIN { printf "2 3"; for (k = 1; k < n; k++) printf " 2000000000"; print "" }'; }

if $smoke; then
    long_dialogs "3a. Long dialogs: the menu parity chain (testmenu, code 1000)" testmenu menu_chain 2000
    long_dialogs "3b. Long dialogs: stand-alone parity answers (paritycount)" paritycount counter_answers 10000
else
    long_dialogs "3a. Long dialogs: the menu parity chain (testmenu, code 1000)" testmenu menu_chain 2000 20000 200000
    long_dialogs "3b. Long dialogs: stand-alone parity answers (paritycount)" paritycount counter_answers \
        10000 100000 1000000
fi

# A real number is written with a point, which the programs and every peer
# read alike, so that all read the same input.
real_answers() { # digits program
    case $2 in
    energyclass) run_of "$1" 3 0. "" ;;
    citytemp) run_of "$1" 3 "Lisboa Porto 18." "" ;;
    esac
}

header "4. A real number of 30000 digits, against the same answer in plain C"
for p in energyclass citytemp; do
    real_answers 30000 $p >"$work/$p.in"
    row "$p" "$(instructions "$work/$p.in" "$bin/$p")" \
        "$(instructions "$work/$p.in" "$baseline" "$p")" "$(wall_ms "$work/$p.in" "$bin/$p")" \
        "$(wall_ms "$work/$p.in" "$baseline" "$p")" "<= 0.5"
done

digits=10000000
$smoke && digits=1000000
header "5. A real number of $digits digits, against plain C and the hand-tuned peer"
for p in energyclass citytemp; do
    real_answers $digits $p >"$work/$p.in"
    same_dialog "$p, $digits digits" "$work/$p.in" "$p" "$peers/tuned"
    i=$(instructions "$work/$p.in" "$bin/$p")
    t=$(wall_ms "$work/$p.in" "$bin/$p")
    row "$p / plain C" "$i" "$(instructions "$work/$p.in" "$baseline" "$p")" "$t" \
        "$(wall_ms "$work/$p.in" "$baseline" "$p")" "<= 0.5"
    row "$p / hand-tuned" "$i" "$(instructions "$work/$p.in" "$peers/tuned" "$p")" "$t" \
        "$(wall_ms "$work/$p.in" "$peers/tuned" "$p")" "(none)"
done

# The write calls to standard output of a run, as strace counts them, and
# the most they may be: one per 64 KiB of output, and a few.
printf '\n%s\n\n' "6. Write calls with the answers piped ahead, against the output's size"
printf '| %-34s | %12s | %12s | %s |\n' case writes "output" target
printf '|%s|%s|%s|%s|\n' ------------------------------------ -------------- -------------- --------
writes() { # name input command...
    local name=$1 input=$2
    shift 2
    strace -f -qq -e trace=write -o "$work/trace" "$@" <"$input" >"$work/out"
    local n bytes most
    n=$(grep -cE '^([0-9]+ +)?write\(1,' "$work/trace")
    bytes=$(wc -c <"$work/out")
    most=$((bytes / 65536 + 4))
    printf '| %-34s | %12d | %12d | <= %d |\n' "$name" "$n" "$bytes" "$most"
    ((n <= most)) || missed+=("$name")
}
counter_answers 10000 >"$work/long.in"
writes "paritycount, 10000 answers" "$work/long.in" "$bin/paritycount"
menu_chain 2000 >"$work/long.in"
writes "testmenu, chain of 2000 answers" "$work/long.in" "$bin/testmenu"
# The web build's writes are its host's, tests/web/run.js, under node. CI's
# bench step may come without the web build: then the row is left out.
if [[ -f build/web/CMakeCache.txt ]] && command -v node >/dev/null; then
    if cmake --build --preset web >"$work/web.log" 2>&1; then
        counter_answers 10000 >"$work/long.in"
        writes "web paritycount under node, 10000" "$work/long.in" \
            node tests/web/run.js build/web/bin/paritycount.js
    else
        cat "$work/web.log" >&2
        missed+=("the web build, which failed")
    fi
else
    echo "(no row for the web build under node: build/web is not there; cmake --preset web && cmake --build --preset web)"
fi

# The cost of one byte more of a long answer, or of one answer more, is the
# difference between two sizes over the difference of their bytes or
# answers: start-up and the loader cancel.
small=1000000 large=10000000 small_answers=100000 large_answers=1000000
$smoke && small=100000 large=1000000 small_answers=1000 large_answers=10000
printf '\n%s\n\n' "7. The cost at the margin: instructions a byte or an answer, from $small and $large bytes, $small_answers and $large_answers answers"
printf '| %-34s | %12s | %8s | %s |\n' case instructions "a unit" target
printf '|%s|%s|%s|%s|\n' ------------------------------------ -------------- ---------- --------
margin() { # name program make-input small large target
    local name=$1 program=$2 make=$3 small=$4 large=$5 goal=$6 a b
    $make "$small" >"$work/small.in"
    $make "$large" >"$work/large.in"
    a=$(instructions "$work/small.in" "$bin/$program")
    b=$(instructions "$work/large.in" "$bin/$program")
    per=$(awk -v a="$a" -v b="$b" -v m="$small" -v n="$large" 'BEGIN { printf "%.2f", (b - a) / (n - m) }')
    printf '| %-34s | %12d | %8s | %s |\n' "$name" "$((b - a))" "$per" "$goal"
    meets "$per" "$goal" || missed+=("$name")
}
digit_run() { real_answers "$1" energyclass; }
# A city's name of n letters, most of them beyond what the program keeps.
name_run() { run_of "$1" abcdefghijklmnopqrstuvwxyz "" " Porto 10"; }
# The same with bytes below 0x21 that are not white space in it: 0x01 after
# every seven letters, 0x01 after every 1023, or NUL bytes only.
odd_every_8() { run_of "$1" $'abcdefg\001' "" " Porto 10"; }
odd_every_1024() { run_of "$1" "$(printf '%01023d' 0 | tr 0 x)"$'\001' "" " Porto 10"; }
nul_run() { head -c "$1" /dev/zero; echo " Porto 10"; }
margin "energyclass, a digit of a real" energyclass digit_run $small $large "<= 1.0"
margin "citytemp, a letter of a city name" citytemp name_run $small $large "<= 1.0"
letter=$per
odd_limit=$(awk -v l="$letter" 'BEGIN { printf "%.2f", 1.3 * l }')
margin "  with 0x01 after every 7 letters" citytemp odd_every_8 $small $large "<= $odd_limit"
margin "  with 0x01 after every 1023" citytemp odd_every_1024 $small $large "<= $odd_limit"
margin "  NUL bytes only" citytemp nul_run $small $large "<= $odd_limit"
margin "paritycount, an answer" paritycount counter_answers $small_answers $large_answers "<= 170"

# Wall times side by side, in one hyperfine run: paritycount's long dialog
# into a pipe, against the floor, which reads the same answers and writes
# the same dialog in 64 KiB blocks and parses nothing, and against the
# hand-tuned peer, each started by a shell of its own that opens the
# answers. Judged in the full run alone: at the smoke size a run takes a few
# milliseconds, mostly start-up, and on two loaded cores the ratio of two
# such times says nothing about the program. The pipe's reader, hyperfine,
# is quick: the time is the programs' own.
answers=10000000
$smoke && answers=100000
printf '\n%s\n\n' "8. paritycount's long dialog into a pipe, against the floor and the hand-tuned peer"
printf '| %-34s | %8s | %8s | %6s | %8s | %6s | %s |\n' case ms floor ratio tuned ratio target
printf '|%s|%s|%s|%s|%s|%s|%s|\n' ------------------------------------ ---------- ---------- -------- \
    ---------- -------- --------
counter_answers $answers >"$work/pipe.in"
cmp -s <("$bin/paritycount" <"$work/pipe.in") <("$peers/floor" $answers <"$work/pipe.in") ||
    missed+=("the floor's dialog is not paritycount's")
same_dialog "paritycount, $answers answers" "$work/pipe.in" paritycount "$peers/tuned"
runs=10
$smoke && runs=3
hyperfine -N --style none --output=pipe --warmup 1 --runs $runs --export-csv "$work/pipe.csv" \
    -- "sh -c 'exec $bin/paritycount < $work/pipe.in'" "sh -c 'exec $peers/floor $answers < $work/pipe.in'" \
    "sh -c 'exec $peers/tuned paritycount < $work/pipe.in'" \
    >/dev/null 2>"$work/hyperfine.log" || { cat "$work/hyperfine.log" >&2; exit 1; }
read -r t floor_t tuned_t < <(awk -F, 'NR > 1 { printf "%s ", $4 * 1000 } END { print "" }' "$work/pipe.csv")
goal="<= 2.0"
$smoke && goal="(full run)"
awk -v n="$answers answers" -v t="$t" -v f="$floor_t" -v u="$tuned_t" -v goal="$goal" 'BEGIN {
    printf "| %-34s | %8.2f | %8.2f | %6.2f | %8.2f | %6.2f | %s |\n", n, t, f, t / f, u, t / u, goal }'
$smoke || meets "$(awk -v t="$t" -v f="$floor_t" 'BEGIN { print t / f }')" "$goal" ||
    missed+=("paritycount into a pipe, against the floor")

# The peers a user would pick instead, on the same answers, each with the
# program's own dialog byte for byte: instructions and wall time, and each
# as a multiple of the program's.
printf '\n%s\n\n' "9. The peers a user would pick instead: the same dialogs, as multiples of the program's"
printf '| %-34s | %12s | %8s | %8s | %8s |\n' case instructions times ms times
printf '|%s|%s|%s|%s|%s|\n' ------------------------------------ -------------- ---------- ---------- ----------
peer_rows() { # name program input
    local name=$1 program=$2 input=$3 i t
    i=$(instructions "$input" "$bin/$program")
    t=$(wall_ms "$input" "$bin/$program")
    printf '| %-34s | %12d | %8s | %8s | %8s |\n' "$name" "$i" 1 "$t" 1
    local peer run peers_of=("scanf and printf:$baseline" "iostream:$peers/baseline_iostream"
        "Python 3:$python -S bench/baseline.py")
    # The hand-tuned peer holds the long dialogs alone.
    [[ $program == powercalc ]] || peers_of+=("hand-tuned:$peers/tuned")
    for peer in "${peers_of[@]}"; do
        read -ra run <<<"${peer#*:}"
        same_dialog "$name" "$input" "$program" "${run[@]}"
        awk -v n="  ${peer%%:*}" -v i="$(instructions "$input" "${run[@]}" "$program")" -v ri="$i" \
            -v t="$(wall_ms "$input" "${run[@]}" "$program")" -v rt="$t" 'BEGIN {
            printf "| %-34s | %12.0f | %8.3g | %8.2f | %8.3g |\n", n, i, i / ri, t, t / rt }'
    done
}
echo "2 5" >"$work/peer.in"
peer_rows "powercalc, a short dialog" powercalc "$work/peer.in"
answers=100000
$smoke && answers=10000
counter_answers $answers >"$work/peer.in"
peer_rows "paritycount, $answers answers" paritycount "$work/peer.in"
real_answers $digits energyclass >"$work/peer.in"
peer_rows "energyclass, $digits digits" energyclass "$work/peer.in"
name_run $digits >"$work/peer.in"
peer_rows "citytemp, a $digits-letter name" citytemp "$work/peer.in"

# The figures of bench/README.md's latest tables against this run's
# (bench/figures.awk).
exec 1>&3 3>&-
wait "$printed_by"
awk -f bench/figures.awk bench/README.md "$work/printed" || missed+=("bench/README.md and this run disagree")
# The page in Chromium, from a server on 127.0.0.1, each run a first visit,
# timed side by side with a minimal page that prints the same prompt from
# plain JavaScript (bench/first_prompt.js). It needs the web build and the
# browser test's packages. Its target, at most 2 times the minimal page,
# is not met yet: the ratio is printed beside it, and not judged.
if [[ -f build/web/site/index.html && -d build/web/npm/node_modules/puppeteer-core ]] && command -v chromium >/dev/null; then
    printf '\n%s\n\n' "10. The page's first prompt (energyclass), against a minimal page that prints it, medians in ms"
    printf '| %-34s | %8s | %8s | %6s | %s |\n' case page minimal ratio target
    printf '|%s|%s|%s|%s|%s|\n' ------------------------------------ ---------- ---------- -------- --------
    if $smoke; then
        node bench/first_prompt.js build/web 5
    else
        node bench/first_prompt.js build/web 21
    fi
else
    echo "(no row for the page's first prompt: it needs build/web, its browser_test_packages, and chromium)"
fi

if ((${#missed[@]})); then
    printf '\nMissed the target: %s\n' "${missed[@]}" >&2
    exit 1
fi
