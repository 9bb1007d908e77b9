#!/bin/bash
# Installs the library of a build folder, and builds and runs examples/embed against it.
set -euo pipefail
source=$1 build=$2 flags=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
cmake -S "$source/examples/embed" -B "$scratch/embed" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_CXX_FLAGS="$flags"
cmake --build "$scratch/embed"
"$scratch/embed/embed" | tee "$scratch/log"

grep -q 'Hello from the story.' "$scratch/log"
! { ldd "$scratch/embed/embed"; cat "$scratch"/prefix/lib*/cmake/storyrt/*; } | grep -iE 'SDL2|\b(lib)?lua'
