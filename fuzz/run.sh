#!/usr/bin/env bash
# Fuzzes the programs on their standard input with AFL++, built with afl-cc
# and the sanitizers, from the dialogs in fuzz/seeds/.
#
#   fuzz/run.sh PROGRAM          fuzz one program until Ctrl-C
#   fuzz/run.sh PROGRAM SECONDS  fuzz one program for SECONDS
#   fuzz/run.sh all SECONDS      fuzz each program for SECONDS in turn
#
# Findings go to fuzz/out/PROGRAM/default/{crashes,hangs}. The script prints
# each run's figures and fails if any crash or hang was found.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: fuzz/run.sh PROGRAM|all [SECONDS]}
seconds=${2:-}
[[ $target != all || -n $seconds ]] || { echo "fuzz/run.sh all needs SECONDS" >&2; exit 2; }

for tool in afl-fuzz:afl++ afl-cc:afl++ cmake:cmake ninja:ninja-build; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "fuzz/run.sh needs ${tool%%:*} (Debian package ${tool#*:})" >&2; exit 2; }
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null
# The programs, from the build's one list of them.
mapfile -t programs <build/fuzz/programs.txt
[[ $target == all ]] || programs=("$target")

export AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0
[[ -z $seconds ]] || export AFL_NO_UI=1

stat() { awk -F' *: *' -v k="$1" '$1 == k { print $2 }' "$2"; }

mkdir -p fuzz/out
found=0
for program in "${programs[@]}"; do
    out=fuzz/out/$program
    rm -rf "$out"
    afl-fuzz -i "fuzz/seeds/$program" -o "$out" -m none -t 1000 ${seconds:+-V "$seconds"} \
        -- "build/fuzz/bin/$program" >"$out.log" 2>&1 || { cat "$out.log"; exit 1; }
    s=$out/default/fuzzer_stats
    crashes=$(stat saved_crashes "$s")
    hangs=$(stat saved_hangs "$s")
    printf '%-12s executions %9s  corpus %4s  crashes %s  hangs %s\n' "$program" \
        "$(stat execs_done "$s")" "$(stat corpus_count "$s")" "$crashes" "$hangs"
    if ((crashes + hangs > 0)); then
        found=1
        ls "$out"/default/crashes "$out"/default/hangs
    fi
done
exit $found
