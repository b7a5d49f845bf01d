#!/usr/bin/env bash
# Measures the programs against bench/baseline.c, a plain C program with stdio
# that holds the same dialogs, and prints a table of instruction counts
# (valgrind's callgrind: repeatable) and wall times (hyperfine: indicative).
#
#   bench/run.sh          the full benchmark
#   bench/run.sh --smoke  the smallest sizes only, one timed run each
set -euo pipefail
cd "$(dirname "$0")/.."

smoke=false
[[ ${1:-} == --smoke ]] && smoke=true

for tool in valgrind:valgrind hyperfine:hyperfine strace:strace; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "bench/run.sh needs ${tool%%:*} (Debian package ${tool#*:})" >&2; exit 2; }
done

cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
bin=build/release/bin
baseline=build/release/bench/baseline
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions that a run executes, start-up and libraries included.
instructions() { # input command...
    local input=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <"$input" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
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

row() { # name instructions reference-instructions ms reference-ms target
    awk -v n="$1" -v i="$2" -v ri="$3" -v t="$4" -v rt="$5" -v goal="$6" 'BEGIN {
        printf "| %-34s | %12d | %6.3f | %8s | %6.2f | %s |\n", n, i, i / ri, t, t / rt, goal }'
    meets "$(awk -v i="$2" -v ri="$3" 'BEGIN { print i / ri }')" "$6" || missed+=("$1")
}

header() {
    printf '\n%s\n\n' "$1"
    printf '| %-34s | %12s | %6s | %8s | %6s | %s |\n' case instructions ratio "ms" ratio target
    printf '|%s|%s|%s|%s|%s|%s|\n' ------------------------------------ -------------- \
        -------- ---------- -------- --------
}

echo "Machine: $(uname -m), $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)"

header "1. Start-up and a short dialog, against the same dialog in plain C (ratio to it)"
declare -A dialog=([powercalc]='2 5' [energyclass]='0.5' [paritycount]='2 4'
    [citytemp]='Lisboa Porto 10' [testmenu]='10 2 5' [quickmenu]='10 2 5')
for p in $(cat build/release/programs.txt); do
    echo "${dialog[$p]}" >"$work/$p.in"
    row "$p" "$(instructions "$work/$p.in" "$bin/$p")" \
        "$(instructions "$work/$p.in" "$baseline" "$p")" \
        "$(wall_ms "$work/$p.in" "$bin/$p")" "$(wall_ms "$work/$p.in" "$baseline" "$p")" \
        "<= 1.0"
done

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
long_dialogs() { # title program baseline-mode make-input sizes...
    local title=$1 program=$2 mode=$3 make=$4 previous=""
    shift 4
    header "$title"
    for n in "$@"; do
        $make "$n" >"$work/long.in"
        local i
        i=$(instructions "$work/long.in" "$bin/$program")
        row "$n answers" "$i" "$(instructions "$work/long.in" "$baseline" "$mode")" \
            "$(wall_ms "$work/long.in" "$bin/$program")" \
            "$(wall_ms "$work/long.in" "$baseline" "$mode")" "<= 0.35"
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
    long_dialogs "3a. Long dialogs: the menu parity chain (testmenu, code 1000)" testmenu chain menu_chain 2000
    long_dialogs "3b. Long dialogs: stand-alone parity answers (paritycount)" paritycount prompts counter_answers 10000
else
    long_dialogs "3a. Long dialogs: the menu parity chain (testmenu, code 1000)" testmenu chain menu_chain 2000 20000 200000
    long_dialogs "3b. Long dialogs: stand-alone parity answers (paritycount)" paritycount prompts counter_answers \
        10000 100000 1000000
fi

header "4. A real number of 30000 digits, against the same answer in plain C"
awk 'BEGIN { printf "0,"; for (k = 0; k < 30000; k++) printf "3"; print "" }' >"$work/energyclass.in"
awk 'BEGIN { printf "Lisboa Porto 18,"; for (k = 0; k < 30000; k++) printf "3"; print "" }' >"$work/citytemp.in"
for p in energyclass citytemp; do
    sed 's/,/./' "$work/$p.in" >"$work/$p.point.in" # the C program's scanf knows no comma
    row "$p" "$(instructions "$work/$p.in" "$bin/$p")" \
        "$(instructions "$work/$p.point.in" "$baseline" "$p")" "$(wall_ms "$work/$p.in" "$bin/$p")" \
        "$(wall_ms "$work/$p.point.in" "$baseline" "$p")" "<= 0.5"
done

digits=10000000
$smoke && digits=1000000
header "5. A real number of $digits digits, against counting its bytes with getchar_unlocked, and against plain C"
awk -v n=$digits 'BEGIN { printf "0,"; for (k = 0; k < n; k++) printf "3"; print "" }' >"$work/energyclass.in"
awk -v n=$digits 'BEGIN { printf "Lisboa Porto 18,"; for (k = 0; k < n; k++) printf "3"; print "" }' >"$work/citytemp.in"
for p in energyclass citytemp; do
    sed 's/,/./' "$work/$p.in" >"$work/$p.point.in"
    i=$(instructions "$work/$p.in" "$bin/$p")
    t=$(wall_ms "$work/$p.in" "$bin/$p")
    row "$p / byte count" "$i" "$(instructions "$work/$p.in" "$baseline" bytes)" "$t" \
        "$(wall_ms "$work/$p.in" "$baseline" bytes)" "<= 1.5"
    row "$p / plain C" "$i" "$(instructions "$work/$p.point.in" "$baseline" "$p")" "$t" \
        "$(wall_ms "$work/$p.point.in" "$baseline" "$p")" "<= 0.5"
done

# The write calls of a run, as strace counts them, and the most they may be:
# one per 4 KiB of output, and a few.
printf '\n%s\n\n' "6. Write calls with the answers piped ahead, against the output's size"
printf '| %-34s | %12s | %12s | %s |\n' case writes "output" target
printf '|%s|%s|%s|%s|\n' ------------------------------------ -------------- -------------- --------
writes() { # name input program
    strace -f -qq -e trace=write -o "$work/trace" "$3" <"$2" >"$work/out"
    local n bytes most
    n=$(grep -c 'write(' "$work/trace")
    bytes=$(wc -c <"$work/out")
    most=$((bytes / 4096 + 4))
    printf '| %-34s | %12d | %12d | <= %d |\n' "$1" "$n" "$bytes" "$most"
    ((n <= most)) || missed+=("$1")
}
counter_answers 10000 >"$work/long.in"
writes "paritycount, 10000 answers" "$work/long.in" "$bin/paritycount"
menu_chain 2000 >"$work/long.in"
writes "testmenu, chain of 2000 answers" "$work/long.in" "$bin/testmenu"

if ((${#missed[@]})); then
    printf '\nMissed the target: %s\n' "${missed[@]}" >&2
    exit 1
fi
