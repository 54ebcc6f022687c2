# The two commands of the README: `make run` and `make test`.
BUILD := build
INSTALL := $(BUILD)/install
JOBS ?= $(shell nproc)
# The test programs and benchmarks are built only for `make test` and `make bench`;
# `make run` turns them off and `make build` keeps what the build folder was last given.
TESTS ?=
run: TESTS := OFF
test bench: TESTS := ON

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		$(if $(TESTS),-DWOOFINCH_BUILD_TESTS=$(TESTS)) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@[ -f $(INSTALL)/kennel/kennel_db.wfd ] || $(INSTALL)/kennel-initdb $(INSTALL)
	@$(INSTALL)/regsvr /s $(INSTALL)/libkennel.so
	@cd $(INSTALL) && ./woofinch

test: build
	@cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# Every benchmark runs to its end; the run fails when any of them failed.
bench: build
	@status=0; for b in $(BUILD)/bench/bench_*; do \
		[ -f "$$b" ] && [ -x "$$b" ] || continue; \
		$$b || { echo "$$b failed"; status=1; }; \
	done; exit $$status

clean:
	@rm -rf $(BUILD)
