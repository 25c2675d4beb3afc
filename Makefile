# The two entry points: `make run` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
ARGS ?=
# Keeps the shared compiler cache from filling the disk.
export CCACHE_MAXSIZE ?= 12G

.PHONY: run test server-check bench format format-check naming-check deps build-app build-test build-bench

deps:
	bash scripts/install-deps.sh

build-app: deps
	cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_TESTS=OFF
	cmake --build build/app -j $(JOBS)

# A data folder without a save starts from a returning player's save (five zones, two employees), since a
# new game cannot build anything yet; NEW_GAME=1 starts a new game instead.
SEED_SAVE ?= tests/salon/game/fixtures/ReturningPlayerSave.json
run: build-app
	$(if $(NEW_GAME),,./build/app/app/salon-seed-save $(SEED_SAVE) $(ARGS))
	./build/app/app/salon $(ARGS)

build-test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSALON_SANITIZE=ON -DSALON_TESTS=ON
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)

# The server tests once more without sanitizers: the system HTTP library is not instrumented, so a unit
# built with other definitions than its own shows the memory it corrupts only here.
server-check: deps
	cmake -S . -B build/server-check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_TESTS=ON
	cmake --build build/server-check -j $(JOBS) --target server_tests
	cd build/server-check && ctest --output-on-failure -j $(JOBS) -L '^server_tests(\.threads)?$$'

# Every test that starts a thread (the local server's request threads, the job workers, the worker threads
# of threaded tasks, the log written from many threads) runs under ThreadSanitizer, which fails on the first
# race. Only the executables holding such tests are built; their labels "<executable>.threads" pick the
# tests.
TSAN_TESTS = platform_tests core_tests data_tests modules_tests salon_game_tests window_tests server_tests
.PHONY: test-threads-tsan test-server-tsan
test-threads-tsan: deps
	cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSALON_SANITIZE_THREAD=ON -DSALON_TESTS=ON
	cmake --build build/tsan -j $(JOBS) --target $(TSAN_TESTS)
	cd build/tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
		ctest --output-on-failure -j $(JOBS) -L '\.threads$$'

# The former name of the run above.
test-server-tsan: test-threads-tsan

build-bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSALON_TESTS=OFF -DSALON_BENCH=ON
	cmake --build build/bench -j $(JOBS)

bench: build-bench
	cmake --build build/bench --target run_benchmarks

# Every C++ source of the repository, formatted with its .clang-format (through xargs: the list is longer
# than one command line takes).
LIST_SOURCES = git ls-files -z '*.h' '*.cpp'

format:
	@$(LIST_SOURCES) | xargs -0 clang-format -i

format-check:
	@$(LIST_SOURCES) | xargs -0 clang-format --dry-run -Werror && \
		echo "format-check: $$($(LIST_SOURCES) | tr -cd '\0' | wc -c) files formatted"

# The naming rule of .clang-tidy on the C++ files changed since the commit in .ci/naming-base, with the
# compile database of the test build (`make build-test` configures it).
naming-check:
	@JOBS=$(JOBS) bash scripts/naming-check.sh
