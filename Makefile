# The two commands a new machine needs: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test bench soak fuzz deps build-release build-dev clean format package

deps:
	bash scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target skyroll

play: build-release
	./build/release/app/skyroll $(ARGS)

# Always from nothing: a stale build directory must not hide a broken clean build. Then the
# release build of everything but the tests (its optimiser finds warnings the debug build does
# not), and the package made from it, installed into a scratch root and run. Last, five seconds
# of fuzzing for each parser (the seeds themselves are replayed by the dev tests).
test: deps
	rm -rf build/dev
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --test-dir build/dev --output-on-failure -j $(JOBS)
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target skyroll skyroll_desktop_icon benchmarks
	cd build/release && rm -f skyroll_*.deb && cpack
	bash scripts/test-package
	JOBS=$(JOBS) bash scripts/fuzz 5

# A Debian package of the release build: build/release/skyroll_<version>_<arch>.deb.
package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target skyroll skyroll_desktop_icon
	cd build/release && rm -f skyroll_*.deb && cpack

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	bash scripts/bench

# Formats every C++ source with the repository's .clang-format; `make test` checks it.
format:
	bash scripts/format

# Every fuzz target for FUZZ_SECONDS each (clang's libFuzzer): make fuzz FUZZ_SECONDS=600
FUZZ_SECONDS ?= 180
fuzz: deps
	JOBS=$(JOBS) bash scripts/fuzz $(FUZZ_SECONDS)

# A long run of the sanitizer build with the restless autopilot: make soak HOURS=2
HOURS ?= 2
SEED ?= 1
soak: deps
	JOBS=$(JOBS) bash scripts/soak $(HOURS) $(SEED)

clean:
	rm -rf build
