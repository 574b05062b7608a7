# The two commands of the README, plus what they are built from.
PRESET ?= dev
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: run test check build deps bench clean lint format-check fuzz package

run: build
	@scripts/run-program $(BUILD_DIR)

# The formatting check, then every test, in the development build and again
# under AddressSanitizer and UndefinedBehaviorSanitizer.
test: format-check
	$(MAKE) check PRESET=dev
	$(MAKE) check PRESET=asan

# The tests of one build: make check [PRESET=dev|release|asan]
check: build
	ctest --preset $(PRESET) --output-on-failure -j $(JOBS)

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

deps:
	@scripts/install-deps

# Benchmarks, optimised build; see the README for the figures.
bench:
	$(MAKE) build PRESET=release
	build/release/bench/names_bench
	build/release/bench/name_statistics_bench
	build/release/bench/shell_bench

# The Debian package, from the optimised build: build/release/ondrel-names_*.deb
package:
	$(MAKE) build PRESET=release
	cmake --build --preset release --target package

clean:
	rm -rf build

# The project's own code is formatted as .clang-format says (part of make test).
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# Style and static checks: the formatting and clang-tidy over the project's own code.
# clang-tidy skips Windows-only sources (*_windows.cpp): they are not compiled here.
lint: build format-check
	git ls-files '*.cpp' | grep -v -e '^tests/' -e '_windows\.cpp$$' | xargs clang-tidy -p $(BUILD_DIR) --quiet

# libFuzzer runs (clang); FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 600
fuzz:
	@scripts/install-deps --fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	for t in numeric_text display_form name_parser cli_arguments cli_run; do \
	    mkdir -p build/fuzz/corpus/$$t && \
	    build/fuzz/tests/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -artifact_prefix=build/fuzz/ \
	        build/fuzz/corpus/$$t tests/fuzz/corpus/$$t || exit 1; \
	done
