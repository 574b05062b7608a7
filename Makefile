# The two commands of the README, plus what they are built from.
PRESET ?= dev
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: help run test check build deps bench clean lint tidy layers format-check fuzz package windows windows-test \
	windows-core-test linux-parts-for-windows web run-web web-test bench-web

run: build ## build and start the program (PRESET=dev by default; without a display, 20 names from the tool)
	@scripts/run-program $(BUILD_DIR)

# The targets, each with the line after its ## (make help).
help: ## list the targets, a line each
	@echo "usage: make [TARGET] [PRESET=dev|release|asan]; make alone is make run"
	@awk 'match($$0, /^[a-z][a-z-]*:[^=]*## /) { \
	    printf "  %-24s %s\n", substr($$0, 1, index($$0, ":") - 1), substr($$0, RSTART + RLENGTH) }' $(firstword $(MAKEFILE_LIST))

# The formatting and layering checks, then every test in the development
# build, clang-tidy over that build, every test again under AddressSanitizer
# and UndefinedBehaviorSanitizer, then the web page's tests in Chromium,
# Firefox and WebKit, then every Windows test under Wine (on a fresh machine this first
# makes Qt for Windows).
test: format-check layers ## every check and test: formatting, layers, dev, clang-tidy, sanitizers, the web page, Windows
	$(MAKE) check PRESET=dev
	$(MAKE) tidy PRESET=dev
	$(MAKE) check PRESET=asan
	$(MAKE) web-test
	$(MAKE) windows-test

# The tests of one build: make check [PRESET=dev|release|asan]
check: build ## the tests of one build (PRESET=dev, release or asan)
	ctest --preset $(PRESET) --output-on-failure -j $(JOBS)

build: deps ## build one preset (PRESET=dev, release or asan; dev by default)
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) -j $(JOBS)

deps: ## install the Debian packages the build and its tests need
	@scripts/install-deps

# Benchmarks, optimised build; see docs/performance.md for the figures.
bench: ## the benchmarks, in the release build
	$(MAKE) build PRESET=release
	build/release/bench/names_bench
	build/release/bench/name_statistics_bench
	build/release/bench/cli_formats_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
	build/release/bench/shell_bench

# The Debian package, from the optimised build: build/release/ondrel-names_*.deb
package: ## the Debian package, build/release/ondrel-names_*.deb
	$(MAKE) build PRESET=release
	cmake --build --preset release --target package

clean: ## remove every build (the build/ folder)
	rm -rf build

# The project's own code is formatted as .clang-format says (part of make test).
format-check: deps ## check that the code is formatted as .clang-format says
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# What each folder may include: names/ only the standard library, the
# tool and the windows nothing of each other (scripts/check-layers).
layers: ## check what each folder includes
	@/usr/bin/python3 scripts/check-layers

# Style and static checks: the formatting, the layers and clang-tidy over the
# project's own code.
lint: format-check layers build ## the formatting, the layers and clang-tidy
	$(MAKE) tidy

# clang-tidy over a build's sources, four files a job; it skips the tests,
# the Windows-only sources (*_windows.cpp) and the web page's binding
# (web/), which only emscripten compiles.
tidy: ## clang-tidy over a build's sources (PRESET=dev by default)
	git ls-files '*.cpp' | grep -v -e '^tests/' -e '^web/' -e '_windows\.cpp$$' | \
	    xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD_DIR) --quiet

# libFuzzer runs (clang); FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 600
fuzz: ## libFuzzer runs, FUZZ_SECONDS (600) a target
	@scripts/install-deps --fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	for t in numeric_text display_form name_parser cli_arguments cli_run; do \
	    mkdir -p build/fuzz/corpus/$$t && \
	    build/fuzz/tests/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -artifact_prefix=build/fuzz/ \
	        build/fuzz/corpus/$$t tests/fuzz/corpus/$$t || exit 1; \
	done

# The web page: the core in WebAssembly (Debian's emscripten) and the site
# around it in build/web/, a folder any static host can serve. It takes the
# icons a Linux build draws, and its tests compare with that build's tool.
web: ## build the web page into build/web/
	@scripts/install-deps --web
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target web_icons ondrel-names-cli
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

# Builds the site and serves it on this machine; the address is printed.
WEB_PORT ?= 8000
run-web: web ## build the web page and serve it on this machine (WEB_PORT=8000)
	/usr/bin/python3 web/serve.py build/web --port $(WEB_PORT)

# The web page in Chromium, Firefox and WebKit, a test each, side by side (part of make test).
web-test: web ## the web page's tests in Chromium, Firefox and WebKit
	ctest --preset web -j $(JOBS)

# The web page's figures (see docs/performance.md): the core's speed in WebAssembly
# under node beside the native build's, in one run; long lists in headless
# Chromium (click to the whole list, answer times, memory) beside the
# window's Make Names; the bytes of a first visit; Lighthouse's scores on a
# phone and a desktop.
bench-web: web ## the web page's figures: the core in WebAssembly, the page in Chromium, a first visit's bytes, Lighthouse
	$(MAKE) build PRESET=release
	scripts/bench-web build/release/bench/web_core_bench build/wasm/web/web_core_bench.js
	/usr/bin/python3 bench/web_page_bench.py build/web --window build/release/bench/shell_bench
	/usr/bin/python3 bench/web_lighthouse.py build/web

# Windows, cross-built here with MinGW-w64 and run under Wine; see docs/windows.md.
# The first run makes Qt for Windows (scripts/build-qt-windows, about 20
# minutes on 2 cores) into a cache outside the tree; later runs reuse it.
# Leaves the installer build/windows/ondrel-names-<version>-setup.exe and
# the program folder build/windows/deploy.
windows: ## the Windows program and installer, cross-built (the first run makes Qt for Windows)
	@scripts/install-deps --windows
	$(MAKE) linux-parts-for-windows
	qt="$$(scripts/build-qt-windows)" && ONDREL_QT_WINDOWS="$$qt" cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	cmake --build --preset windows --target installer

# Every Windows test, under Wine: the core's and the tool's, and the real
# program and its installer in an X server of their own.
windows-test: windows ## every Windows test under Wine
	ctest --preset windows -j $(JOBS)

# The same without Qt (minutes, without the Qt build): the core, the tool,
# the font registration and their tests, under Wine.
windows-core-test: ## the Windows core, tool and font registration under Wine, without Qt
	@scripts/install-deps --windows
	$(MAKE) linux-parts-for-windows
	cmake --preset windows-core
	cmake --build --preset windows-core -j $(JOBS)
	ctest --preset windows-core -j $(JOBS)

# What the Windows build takes from a Linux build: the icons drawn from the
# SVG, and the tool and list check its tests compare with.
linux-parts-for-windows: ## what the Windows build takes from a Linux build
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target desktop_icons icon_pixels ondrel-names-cli list_check
