# clang-format on every source; every relative link of the documents leads
# to a file or folder that is there.
needs format clang-format:clang-format git:git

step_format() {
    # shellcheck disable=SC2046
    clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h' '*.c')
    links_resolve
}

# A link's path, without its #anchor, taken from the document's folder; a
# link to an address or within the document is not a path.
links_resolve() {
    local doc target broken=()
    for doc in $(git ls-files '*.md'); do
        while read -r target; do
            target=${target%%#*}
            [[ -z $target || $target == *://* || $target == mailto:* ]] && continue
            [[ -e $(dirname "$doc")/$target ]] || broken+=("$doc: $target")
        done < <(grep -o '](\([^) ]*\)' "$doc" | cut -c3- || true)
    done
    ((${#broken[@]} == 0)) || { printf '%s\n' "${broken[@]}" >&2; fail "every relative link of the documents resolves"; }
}
