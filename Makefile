JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 5
SOURCES = $(shell find src tests bench fuzz examples -name '*.[ch]pp' 2>/dev/null)

.PHONY: run build test sanitize fuzz bench docs tidy format check-format packages clean

build: build/release/build.ninja
	cmake --build --preset release --target storyplayer

run: build
	build/release/storyplayer play packages/hearthway --input packages/hearthway/demo.jsonl --workdir build/run

test: build/release/build.ninja
	cmake --build --preset release
	ctest --preset release -j $(JOBS)

sanitize: build/sanitize/build.ninja
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

fuzz: build/fuzz/build.ninja
	cmake --build --preset fuzz
	fuzz/run $(FUZZ_SECONDS)

bench: build/release/build.ninja
	cmake --build --preset release --target storyrt_bench
	build/release/bench/storyrt_bench

docs: build
	build/release/storyplayer vocabulary | tools/vocabulary-reference >docs/vocabulary.md

tidy: build/release/build.ninja
	run-clang-tidy -quiet -j $(JOBS) -p build/release '$(CURDIR)/src/'

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@tools/install-packages

clean:
	rm -rf build

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
