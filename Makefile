JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests bench fuzz examples -name '*.[ch]pp' 2>/dev/null)

.PHONY: run build test sanitize bench format check-format packages clean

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

bench: build/release/build.ninja
	cmake --build --preset release --target storyrt_bench
	build/release/bench/storyrt_bench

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
