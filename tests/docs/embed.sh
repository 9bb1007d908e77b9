#!/bin/bash
# Installs the library of a build folder, and builds and runs examples/embed against it.
set -euo pipefail
source=$1 build=$2 flags=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
strict="$flags -Wall -Wextra -Werror"
cmake -S "$source/examples/embed" -B "$scratch/embed" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_CXX_FLAGS="$strict"
cmake --build "$scratch/embed"
"$scratch/embed/embed" | tee "$scratch/log"

# Its headers bring no namespace into the includer's scope, so they may come after any of the library's.
printf '#include <storyrt/story/story.hpp>\n#include "blank_engine.hpp"\n' >"$scratch/order.cpp"
# shellcheck disable=SC2086
c++ -std=c++20 $strict -I"$scratch/prefix/include" -I"$source/examples/embed" -fsyntax-only "$scratch/order.cpp"

# The look-at trigger, a component of the runtime, let the story say hello.
grep -q 'Hello from the story.' "$scratch/log"
! { ldd "$scratch/embed/embed"; cat "$scratch"/prefix/lib*/cmake/storyrt/*; } | grep -iE 'SDL2|\b(lib)?lua'
