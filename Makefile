# Two commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: setup release run test asan bench clean

setup:
	./scripts/setup.sh

release: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVENTARIS_TESTS=OFF
	cmake --build build -j $(JOBS)

run: release
	./build/ventaris

asan: release
	cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DVENTARIS_SANITIZE=ON \
	  -DVENTARIS_RELEASE_BINARY=$(CURDIR)/build/ventaris
	cmake --build build/asan -j $(JOBS)

test: asan
	cd build/asan && ctest --output-on-failure -j $(JOBS)

bench: release
	./scripts/run-benchmarks.sh

clean:
	rm -rf build
