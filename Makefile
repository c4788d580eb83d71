# Two commands: `make run` and `make test`. Both install what is missing first.
# `make web` builds the browser edition; `make test-web` runs its browser tests.
JOBS ?= $(shell nproc)

.PHONY: setup release run test asan bench clean setup-web web test-web

setup:
	./scripts/setup.sh

release: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVENTARIS_TESTS=OFF
	cmake --build build -j $(JOBS)

run: release
	./build/ventaris

ASAN_CONFIGURE = cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DVENTARIS_SANITIZE=ON \
	  -DVENTARIS_RELEASE_BINARY=$(CURDIR)/build/ventaris

asan: release
	$(ASAN_CONFIGURE)
	cmake --build build/asan -j $(JOBS)

test: asan
	cd build/asan && ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-web

setup-web:
	./scripts/setup-web.sh

web: setup-web
	./scripts/build-web.sh $(JOBS)

# The browser tests compare the page with the headless backend's (sanitized build).
test-web: setup web
	$(ASAN_CONFIGURE)
	cmake --build build/asan -j $(JOBS) --target parity_pages
	./scripts/test-web.sh build/asan/parity_pages

bench: release
	./scripts/run-benchmarks.sh

clean:
	rm -rf build
