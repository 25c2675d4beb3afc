# The two entry points: `make run` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
ARGS ?=
# Keeps the shared compiler cache from filling the disk.
export CCACHE_MAXSIZE ?= 6G

.PHONY: run test server-check bench format format-check deps build-app build-test build-bench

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
	cd build/server-check && ctest --output-on-failure -j $(JOBS) -L '^server_tests$$'

# The local server answers on request threads that reach the shared log: its tests run under
# ThreadSanitizer, which fails on the first race.
.PHONY: test-server-tsan
test-server-tsan: deps
	cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSALON_SANITIZE_THREAD=ON -DSALON_TESTS=ON
	cmake --build build/tsan -j $(JOBS) --target server_tests
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ./build/tsan/tests/server_tests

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
