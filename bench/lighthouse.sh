#!/usr/bin/env bash
# Lighthouse's scores for the page, served from 127.0.0.1, on a phone
# (its default) and on a desktop: figures for bench/README.md, not limits.
#
#   bench/lighthouse.sh    after cmake --build --preset web
#
# Lighthouse comes from npm at the versions of bench/lighthouse's lock file;
# the browser is Debian's chromium, or the one CHROMIUM names. The
# overrides in its package.json pin two packages that a dependency asks for
# as "latest", so that npm ci installs what the lock file holds.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in node:nodejs npm:npm python3:python3; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "bench/lighthouse.sh needs ${tool%%:*} (Debian package ${tool#*:})" >&2; exit 2; }
done
site=$PWD/build/web/site
[[ -f $site/index.html ]] || { echo "build the page first: cmake --build --preset web" >&2; exit 2; }

tools=build/lighthouse
mkdir -p "$tools"
cp bench/lighthouse/package.json bench/lighthouse/package-lock.json "$tools/"
npm ci --ignore-scripts --no-audit --no-fund --prefix "$tools" >/dev/null

python3 -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$tools/server.log" 2>&1 &
server=$!
trap 'kill $server' EXIT
until port=$(grep -o 'port [0-9]*' "$tools/server.log" | cut -d' ' -f2) && [[ -n $port ]]; do sleep 0.1; done

flags="--headless --disable-gpu --no-first-run --disable-background-networking"
[[ $(id -u) == 0 ]] && flags+=" --no-sandbox" # Chromium will not start as root else
for form in mobile desktop; do
    preset=()
    [[ $form == desktop ]] && preset=(--preset=desktop)
    CHROME_PATH=${CHROMIUM:-/usr/bin/chromium} "$tools/node_modules/.bin/lighthouse" \
        "http://127.0.0.1:$port/index.html" "${preset[@]}" --quiet --chrome-flags="$flags" \
        --output=json --output-path="$tools/$form.json"
    node -e '
        const report = require(process.argv[1]);
        const scores = Object.values(report.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`);
        const paint = report.audits["first-contentful-paint"].displayValue;
        console.log(`${process.argv[2]}: ${scores.join(", ")}; first contentful paint ${paint}`);' \
        "$PWD/$tools/$form.json" "$form"
done
