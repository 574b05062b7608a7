# The two commands of the README, plus what they are built from.
PRESET ?= dev
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench clean

run: build
	@scripts/run-program $(BUILD_DIR)

test: build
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
	build/release/bench/shell_bench

clean:
	rm -rf build
