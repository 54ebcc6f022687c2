# The two commands of the README: `make run` and `make test`.
BUILD := build
INSTALL := $(BUILD)/install
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@[ -f $(INSTALL)/kennel/kennel_db.wfd ] || $(INSTALL)/kennel-initdb $(INSTALL)
	@$(INSTALL)/regsvr /s $(INSTALL)/libkennel.so
	@cd $(INSTALL) && ./woofinch

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every benchmark runs to its end; the run fails when any of them failed.
bench: build
	@status=0; for b in $(BUILD)/bench/bench_*; do \
		[ -f "$$b" ] && [ -x "$$b" ] || continue; \
		$$b || { echo "$$b failed"; status=1; }; \
	done; exit $$status

clean:
	@rm -rf $(BUILD)
