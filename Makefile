# The two everyday commands: `make test` and `make example`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: fuzz build-clang deps configure-release configure-sanitize build test test-sanitize example bench format check-format check-includes clean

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

# Both fuzzers side by side, one job each, for FUZZ_SECONDS apiece under the address and
# undefined-behaviour sanitizers, from models of every kind of section. A finding is written to
# build/fuzz/findings/<target>/; once mended it belongs in fuzz/regressions/<target>/.
# A hang is an input still running after FUZZ_TIMEOUT seconds: the finest lofted section that a file
# may ask for takes a few seconds to mesh in a release build, and ten to twenty times that under
# the sanitizers.
FUZZ_SECONDS ?= 1200
FUZZ_TIMEOUT ?= 60
FUZZ_TARGETS := archive xml
# The single-byte changes of the model of every kind that `make fuzz` loads after the fuzzers.
FUZZ_DAMAGE_CHANGES ?= 100000

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target svgeom_fuzz_seeds svgeom_fuzz_damage $(addprefix svgeom_fuzz_,$(FUZZ_TARGETS))
	@build/fuzz/fuzz/svgeom_fuzz_seeds build/fuzz/seeds
	@pids=; for target in $(FUZZ_TARGETS); do \
	    mkdir -p build/fuzz/corpus/$$target build/fuzz/findings/$$target; \
	    regressions=; if [ -d fuzz/regressions/$$target ]; then regressions=fuzz/regressions/$$target; fi; \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 build/fuzz/fuzz/svgeom_fuzz_$$target build/fuzz/corpus/$$target build/fuzz/seeds/$$target $$regressions \
	        -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=1024 -malloc_limit_mb=1024 -timeout=$(FUZZ_TIMEOUT) \
	        -artifact_prefix=build/fuzz/findings/$$target/ -print_final_stats=1 \
	        >build/fuzz/$$target.log 2>&1 & pids="$$pids $$!"; \
	done; status=0; for pid in $$pids; do wait $$pid || status=1; done; \
	for target in $(FUZZ_TARGETS); do tail -n 12 build/fuzz/$$target.log; done; \
	build/fuzz/fuzz/svgeom_fuzz_damage $(FUZZ_DAMAGE_CHANGES) 2>/dev/null || status=1; exit $$status
