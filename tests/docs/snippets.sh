#!/bin/bash
# Compiles each C++ block of the documents against the library's headers. Each block is a whole file.
set -euo pipefail
source=$1 compiler=$2 flags=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$source"
awk -v scratch="$scratch" '
    /^```cpp$/ { file = sprintf("%s/%d.cpp", scratch, ++count); printf "#line %d \"%s\"\n", FNR + 1, FILENAME >file; next }
    /^```/ && file { close(file); file = ""; next }
    file { print >file }' README.md docs/*.md

compile() { "$compiler" -std=c++20 $flags -Wall -Wextra -Werror -I"$source/src" -c "$1" -o "$1.o"; }
export -f compile
export compiler flags source
ls "$scratch"/*.cpp | xargs -P 8 -I{} bash -c 'compile {}'
echo "$(ls "$scratch"/*.o | wc -l) snippets build"
