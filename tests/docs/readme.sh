#!/bin/bash
# Plays the README's first story and runs each of its player commands as written, headless. Each must end by itself:
# a newcomer who copies one has no other way to stop it.
set -euo pipefail
source=$1 player=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
ln -s "$source"/{docs,examples,packages} .
mkdir -p hello/scripts/data
sed -n '/^```lua/,/^```/{/^```/!p}' "$source/README.md" >hello/scripts/data/package.lua

sed -n 's|^    build/release/storyplayer ||p' "$source/README.md" | while read -ra arguments; do
    if ! timeout 120 "$player" "${arguments[@]}" --headless </dev/null >>log 2>&1; then
        echo "failed or never ended: storyplayer ${arguments[*]}" >&2
        exit 1
    fi
done

grep -q 'Hello, world!' log
grep -q 'Thank you for coming.' log
test -s toolbox.png
! grep -E '^(warning|error): ' log
