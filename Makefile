# Entry points: `make run` and `make test`, `make asan-test` (every test
# under the sanitizers), `make soak` and `make fuzz`. Each installs what is
# missing first, so a fresh Debian 12 machine needs nothing else.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Debug keeps the checks of the code; -O1 makes the sanitized runs several
# times faster without hiding anything from them.
ASAN_FLAGS ?= -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DBRELLOW_SANITIZE=ON
# How long `make fuzz` fuzzes, in seconds; 0 only builds the target.
FUZZ_SECONDS ?= 60

.PHONY: run test setup build asan-build asan-test soak fuzz bench bench-window bench-beats startup-time format clean

setup:
	@bash scripts/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/brellow

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure --timeout 600 -j $(JOBS)

# The view, the pictures and the Qt tests included, on the offscreen platform.
asan-build: setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja $(ASAN_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

asan-test: asan-build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure --timeout 600 -j $(JOBS)

# Thousands of whole matches of random play under the sanitizers. Asks for
# more with SOAK_MATCHES=N, another start with SOAK_SEED=N, one run again
# with SOAK_SEED=N SOAK_RUNS=1 (also SOAK_ACTIONS, SOAK_JOBS).
soak: setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja $(ASAN_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target soak
	./$(ASAN_BUILD)/soak/soak

# The fuzz target, built with clang's libFuzzer, fuzzed for FUZZ_SECONDS
# from the seed corpus in fuzz/corpus. What it learns stays in the build
# folder; an input that finds a fault is saved there as crash-*, and
# `$(FUZZ_BUILD)/fuzz/actions_fuzz FILE` plays it again.
fuzz:
	@bash scripts/setup.sh fuzz
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	  -DCMAKE_CXX_COMPILER=clang++ -DBRELLOW_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target actions_fuzz
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/artifacts
	@if [ "$(FUZZ_SECONDS)" != 0 ]; then \
	  ./$(FUZZ_BUILD)/fuzz/actions_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=60 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/artifacts/ $(FUZZ_BUILD)/corpus fuzz/corpus; \
	fi

bench: build
	./$(BUILD)/bench/brellow_bench

# Time to the first window against an empty Qt window, on an Xvfb of its
# own (RUNS starts of each; DISPLAY_FOR_TIMING=:NN to use a display of yours),
# then the main thread's CPU time in each phase of both starts.
RUNS ?= 10
startup-time: build
	@bash scripts/setup.sh display
	bash scripts/startup-time.sh -p -n $(RUNS) -b $(BUILD) $(if $(DISPLAY_FOR_TIMING),-d $(DISPLAY_FOR_TIMING))

# The real window playing a match in real time: main-thread wake-ups, CPU
# and paints per second. On $DISPLAY (an Xvfb will do), else offscreen.
# WINDOW_ARGS="--match" plays to full time; see bench/window_match.cpp.
WINDOW_ARGS ?= --seconds 30
bench-window: build
	./$(BUILD)/bench/brellow_window_match $(WINDOW_ARGS)

# The same window beat after beat in virtual time: the main thread's CPU
# per beat, steady enough to compare two builds of the view.
bench-beats: build
	./$(BUILD)/bench/brellow_window_beats $(BEATS_ARGS)

format:
	find toolkit game promo assets view app tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
