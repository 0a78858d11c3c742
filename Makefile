# ny94: build, run and test.  `make` builds everything into build/ and lays out
# the program directory build/ny94/; `make run` starts the program; `make test`
# builds and passes every test, also under AddressSanitizer + UBSan, and runs
# the fuzz targets from a fixed seed.

BUILD      ?= build
SAN_BUILD  ?= build-san
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
FUZZ_FLAGS ?= -max_total_time=20
# The targets that start the whole program take far longer per input; they
# get their own flags in the short runs of `make test`.
FUZZ_PROGRAM_FLAGS ?= $(FUZZ_FLAGS)
FUZZ_PROGRAM_TARGETS = fuzz_program fuzz_temp_file
# A loop that reads no key is a hang: any input that takes this long fails.
FUZZ_TIMEOUT ?= 20

.PHONY: all deps run install test test-unit test-san test-fuzz fuzz fuzz-long bench clean

all: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# Installs what the build needs on a Debian machine when it is missing.
deps:
	@bash scripts/install-deps.sh

run: all
	cd $(BUILD)/ny94 && ./ny94

# Lays out a program directory of its own (PREFIX is that directory) with the
# programs and the data files.  Like the build, it replaces a delivered file
# only while it holds what was delivered: what the preparer changed stays.
PREFIX ?=
install: all
	@if [ -z "$(PREFIX)" ]; then echo "usage: make install PREFIX=DIR (DIR becomes the program directory)"; exit 2; fi
	$(BUILD)/ny94data install $(CURDIR)/data $(PREFIX) $(BUILD)/ny94/ny94 $(BUILD)/ny94/ny94tool $(BUILD)/ny94/ny94pdf

test: test-unit test-san test-fuzz

test-unit: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-san: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DNY94_SANITIZE=ON -DNY94_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		ctest --output-on-failure -j $(JOBS) -E '^tmux\.'

# The fuzz targets, built and run for a fixed number of inputs from a fixed
# seed, so the test command stays repeatable.
test-fuzz:
	$(MAKE) fuzz FUZZ_FLAGS="-seed=1 -runs=20000" FUZZ_PROGRAM_FLAGS="-seed=1 -runs=400"

# Long runs of every target, for a campaign rather than a check: ten
# minutes each unless FUZZ_MINUTES says otherwise.
FUZZ_MINUTES ?= 10
fuzz-long:
	$(MAKE) fuzz FUZZ_FLAGS="-max_total_time=$$(( $(FUZZ_MINUTES) * 60 ))" \
		FUZZ_PROGRAM_FLAGS="-max_total_time=$$(( $(FUZZ_MINUTES) * 60 ))"

# Builds the libFuzzer targets with clang (with ASan and UBSan) and runs each
# briefly, starting from its checked-in corpus (tests/fuzz/corpus/NAME/) when
# it has one; new inputs go to the build's copy of the corpus.
fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DNY94_FUZZ=ON -DNY94_BENCH=OFF -DNY94_WERROR=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@mkdir -p $(FUZZ_BUILD)/artifacts; \
	for f in $(FUZZ_BUILD)/fuzz_*; do \
	  [ -x "$$f" ] || continue; name=$$(basename "$$f"); corpus=$(FUZZ_BUILD)/corpus/$$name; \
	  mkdir -p "$$corpus"; [ -d tests/fuzz/corpus/$$name ] && cp tests/fuzz/corpus/$$name/* "$$corpus"/; \
	  flags="$(FUZZ_FLAGS)"; case " $(FUZZ_PROGRAM_TARGETS) " in *" $$name "*) flags="$(FUZZ_PROGRAM_FLAGS)";; esac; \
	  "$$f" $$flags -timeout=$(FUZZ_TIMEOUT) -artifact_prefix=$(FUZZ_BUILD)/artifacts/ "$$corpus" || exit 1; \
	done

bench: all
	$(BUILD)/ny94_bench

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
