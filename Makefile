# The two entry points: `make run` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test deps build-app build-test

deps:
	bash scripts/install-deps.sh

build-app: deps
	cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSALON_TESTS=OFF
	cmake --build build/app -j $(JOBS)

run: build-app
	./build/app/app/salon $(ARGS)

build-test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSALON_SANITIZE=ON -DSALON_TESTS=ON
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)
