# One-command entry points. `make run` plays, `make test` checks everything.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench format check-format clean contact-sheet validate-levels soak

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/game/quillmere

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/quillmere_bench

# The bot plays every level of the built game N times (seeds 1..N) without
# pixels and prints a table per level; it fails when a level is won in fewer
# than 20 % of its rounds (or never), or when any rule of the game breaks.
N ?= 10
validate-levels: build
	$(BUILD_DIR)/game/quillmere-driver --no-draw --bot --play all --rounds $(N) --require-wins 20 --table

# The bot plays every level in turn for SOAK_HOURS game hours (33 frames a
# second) in one process built with AddressSanitizer and UndefinedBehaviorSanitizer
# in its own build folder; it reports the speed, the violations and the peak
# memory, and fails on any violation or sanitizer report.
SOAK_BUILD_DIR ?= build-soak
SOAK_HOURS ?= 1
SOAK_FRAMES ?= $(shell echo $$(( $(SOAK_HOURS) * 33 * 3600 )))
soak: build
	@cmake -S . -B $(SOAK_BUILD_DIR) $(CMAKE_FLAGS) -DQM_SANITIZE=ON -DQM_ASSETS=OFF -DQM_BENCH=OFF >/dev/null
	@cmake --build $(SOAK_BUILD_DIR) -j $(JOBS) --target quillmere-driver
	ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  $(SOAK_BUILD_DIR)/game/quillmere-driver --game-dir $(BUILD_DIR)/game --no-draw --bot --play all \
	  --rounds 0 --max-frames $(SOAK_FRAMES) --table

contact-sheet: build
	@cmake --build $(BUILD_DIR) --target contact_sheet

FORMAT_FILES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

format:
	@clang-format -i $(FORMAT_FILES)

check-format:
	@clang-format --dry-run --Werror $(FORMAT_FILES) && echo "format: clean"

clean:
	rm -rf $(BUILD_DIR)
