# Two entry points: `make run` and `make test`. Both install what is
# missing first, so a fresh Debian 12 machine needs nothing else.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test setup build asan-test bench bench-window format clean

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

# The headless tests again, under AddressSanitizer and UBSan.
asan-test: setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRELLOW_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure --timeout 600 -j $(JOBS)

bench: build
	./$(BUILD)/bench/brellow_bench

# The real window playing a match in real time: main-thread wake-ups, CPU
# and paints per second. On $DISPLAY (an Xvfb will do), else offscreen.
# WINDOW_ARGS="--match" plays to full time; see bench/window_match.cpp.
WINDOW_ARGS ?= --seconds 30
bench-window: build
	./$(BUILD)/bench/brellow_window_match $(WINDOW_ARGS)

format:
	find toolkit game promo assets view app tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
