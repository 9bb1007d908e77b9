#!/bin/bash
# Fails when docs/vocabulary.md is out of date: `make docs` mends that.
set -euo pipefail
source=$1 player=$2

"$player" vocabulary | "$source/tools/vocabulary-reference" | diff "$source/docs/vocabulary.md" -
