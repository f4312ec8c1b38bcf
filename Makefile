# The two commands a newcomer needs: `make play` and `make test`.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

# Leaks the system's libraries make by themselves are listed in tools/lsan.supp; ours still fail.
ifeq ($(PRESET),asan)
export LSAN_OPTIONS := suppressions=$(CURDIR)/tools/lsan.supp$(if $(LSAN_OPTIONS),:$(LSAN_OPTIONS))
endif

.PHONY: play test deps build bench clean

play: build
	./$(BUILD_DIR)/kestrowan $(ARGS)

# Without a display the tests run under a virtual one, so the window tests run too.
test: build
	@cd $(BUILD_DIR) && if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
	  xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -j $(JOBS); \
	else ctest --output-on-failure -j $(JOBS); fi

deps:
	@bash tools/install-deps.sh

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
