# One-command entry points. `make run` plays, `make test` checks everything.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench format check-format clean contact-sheet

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

contact-sheet: build
	@cmake --build $(BUILD_DIR) --target contact_sheet

FORMAT_FILES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

format:
	@clang-format -i $(FORMAT_FILES)

check-format:
	@clang-format --dry-run --Werror $(FORMAT_FILES) && echo "format: clean"

clean:
	rm -rf $(BUILD_DIR)
