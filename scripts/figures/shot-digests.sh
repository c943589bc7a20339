#!/bin/sh
# Prints a digest of every screenshot the picture-taking test programs leave, one line per
# picture named by its test and file (the run folders' process ids left out), so two builds'
# pictures can be compared byte for byte: scripts/figures/shot-digests.sh BUILD > digests.txt
set -eu
build=${1:-build}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
for program in e2e play tutorial extras ads desktop; do
    QUILLORA_KEEP_SHOTS=1 TMPDIR="$shots" "$build/quillora-tests-$program" >/dev/null 2>&1 ||
        echo "quillora-tests-$program failed" >&2
done
cd "$shots"
find . -name '*.png' -type f | while read -r picture; do
    name=$(printf '%s\n' "$picture" | sed -E 's|^\./quillora-([a-z0-9]+)-[0-9]+-?|\1/|')
    printf '%s %s\n' "$(sha256sum "$picture" | cut -c1-64)" "$name"
done | sort -k2
