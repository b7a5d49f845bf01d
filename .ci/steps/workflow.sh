# The workflows against GitHub's schema, by action-validator at the
# versions of its own lock file; it reads no network.
needs workflow npm:npm

step_workflow() {
    local tools=build/action-validator
    mkdir -p "$tools"
    cp .ci/action-validator/package.json .ci/action-validator/package-lock.json "$tools/"
    npm ci --ignore-scripts --no-audit --no-fund --prefix "$tools" >/dev/null
    local workflow
    for workflow in .github/workflows/*.yml; do
        check "$workflow validates" "$tools/node_modules/.bin/action-validator" "$workflow"
    done
}
