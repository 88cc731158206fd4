# The two everyday commands: `make test` and `make example`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: build-clang deps configure-release configure-sanitize build test test-sanitize example bench format check-format check-includes clean

deps:
	@scripts/install-deps.sh

configure-release: deps
	@cmake --preset release >/dev/null

configure-sanitize: deps
	@cmake --preset sanitize >/dev/null

build: configure-release
	@cmake --build build/release -j $(JOBS)

test: build
	@ctest --preset release -j $(JOBS)

test-sanitize: configure-sanitize
	@cmake --build build/sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

example: configure-release
	@cmake --build build/release -j $(JOBS) --target svgeom_example
	@build/release/examples/svgeom_example

bench: configure-release
	@cmake --build build/release -j $(JOBS) --target svgeom_bench
	@build/release/bench/svgeom_bench

format:
	@scripts/check-format.sh --fix

check-format: deps
	@scripts/check-format.sh

check-includes:
	@python3 scripts/check-includes.py

clean:
	@rm -rf build

# The library and its tests under clang, as a second compiler.
build-clang: deps
	@cmake --preset clang >/dev/null
	@cmake --build build/clang -j $(JOBS)
