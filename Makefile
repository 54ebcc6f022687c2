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

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	@rm -rf $(BUILD)
