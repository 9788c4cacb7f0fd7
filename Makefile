# The two commands of the README: `make run` builds and runs the example program,
# `make test` builds and runs every test. Both first install what is missing. `make bench` builds
# and runs the benchmarks (bench/run), which are never part of the tests. `make fuzz N=10000
# SEED=...` runs a differential campaign of N generated programs (tests/fuzz/README.md); `make
# mutate N=10000 SEED=...` a campaign of N damaged class files (tests/mutate/campaign.py).
BUILD ?= build
JOBS ?= $(shell nproc)

N ?= 1000

.PHONY: setup build run test bench fuzz mutate

setup:
	bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@if [ -x $(BUILD)/cjvm ] && [ -d $(BUILD)/examples ]; then \
	  $(BUILD)/cjvm -cp $(BUILD)/examples Hello; \
	else echo "built; cjvm is not part of this build yet"; fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

bench: build
	bench/run $(BUILD)

fuzz: build
	python3 tests/fuzz/campaign.py --build $(BUILD) -n $(N) $(if $(SEED),--seed $(SEED)) \
	  --jobs $(JOBS) $(FUZZ_ARGS)

mutate: build
	python3 tests/mutate/campaign.py --build $(BUILD) -n $(N) $(if $(SEED),--seed $(SEED)) --jobs $(JOBS)
