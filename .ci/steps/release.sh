# A release, the one command for it on any Debian 12: every package,
# build/packages with SHA256SUMS, and build/web/published, the folder to
# publish: the site with the packages and SHA256SUMS beside it. Run for a
# tag on GitHub, the tag must name the version that the packages carry.
needs release "${release[@]}"

step_release() {
    cmake --preset release >/dev/null
    if [[ ${GITHUB_REF_TYPE:-} == tag && $GITHUB_REF_NAME != "v$(version release)" ]]; then
        echo "the tag $GITHUB_REF_NAME is not v$(version release), the version of project()" >&2
        exit 1
    fi
    all_packages
    cmake --build --preset web --target published
    (cd build/web/published && sha256sum -c --quiet SHA256SUMS)
}
