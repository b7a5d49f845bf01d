# Compares the tables of bench/README.md's "Latest figures" (the first file)
# with a run of bench/run.sh (the second): each figure that the run printed
# too, in a table of the same title and a row of the same case (a row
# indented under another is named with it), must agree. A count of
# instructions agrees within 2 per cent, as a build's code moves a little
# with its compiler and libraries; a count of write calls agrees exactly.
# Wall times are not compared. Exits 1 when a figure differs.
#
#   awk -f bench/figures.awk bench/README.md output-of-run.sh
FNR == 1 {
    file++
    title = group = ""
}
file == 1 && /^## / {
    inside = /^## Latest figures/
    next
}
file == 1 && !inside { next }
/^[0-9]+[a-z]?\. / {
    title = $0
    next
}
/^\| / && !/^\| case / {
    split($0, f, "|")
    c = f[2]
    v = f[3]
    indented = c ~ /^   /
    gsub(/^ +| +$/, "", c)
    gsub(/ /, "", v)
    if (!indented)
        group = c
    else
        c = group " / " c
    if (v !~ /^[0-9]+$/)
        next
    if (file == 1)
        readme[title SUBSEP c] = v
    else
        printed[title SUBSEP c] = v
}
END {
    for (k in readme) {
        if (!(k in printed))
            continue
        n++
        a = readme[k]
        b = printed[k]
        if (a < 1000 ? a != b : (a - b > 0.02 * a || b - a > 0.02 * a)) {
            split(k, t, SUBSEP)
            printf "bench/README.md gives %s where the run printed %s: %s, %s\n", a, b, t[1], t[2]
            wrong++
        }
    }
    printf "\n%d figures of bench/README.md compared with this run's, %d differ\n", n, wrong
    exit wrong > 0
}
