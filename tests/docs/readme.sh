#!/bin/bash
# Plays the README's first story and runs each of its player commands, headless.
set -euo pipefail
source=$1 player=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
ln -s "$source"/{docs,examples,packages} .
mkdir -p hello/scripts/data
sed -n '/^```lua/,/^```/{/^```/!p}' "$source/README.md" >hello/scripts/data/package.lua

sed -n 's|^    build/release/storyplayer ||p' "$source/README.md" | while read -ra arguments; do
    [[ ${arguments[*]} == *--frames* ]] || arguments+=(--headless --frames 300)
    "$player" "${arguments[@]}" 2>&1 | tee -a log
done

grep -q 'Hello, world!' log
test -s toolbox.png
! grep -E '^(warning|error): ' log
