# make run      installs what building and running need, builds, starts build/ventaris
# make test     installs the test tools as well, then builds and checks all that CI
#               checks: the optimised build, the sanitized build with every test,
#               the clang build with the unit tests, the Debian package, and the
#               browser edition in headless Chromium
# make package  builds the Debian package into build/package/
# make web      builds the browser edition into build/web/
# make bench    runs the benchmarks (after make test)
JOBS ?= $(shell nproc)

.PHONY: run test package bench clean release asan clang check-package web test-web

run:
	./scripts/setup.sh run
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVENTARIS_TESTS=OFF -DVENTARIS_BENCH=OFF
	cmake --build build -j $(JOBS)
	./build/ventaris

package:
	./scripts/setup.sh package
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVENTARIS_TESTS=OFF -DVENTARIS_BENCH=OFF
	cmake --build build -j $(JOBS) --target package

test:
	./scripts/setup.sh test
	$(MAKE) release asan clang check-package test-web

# Our own builds treat warnings as errors; a by-hand build does not.
release:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVENTARIS_TESTS=OFF -DVENTARIS_BENCH=ON \
	  -DVENTARIS_WERROR=ON
	cmake --build build -j $(JOBS)

ASAN_CONFIGURE = cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DVENTARIS_SANITIZE=ON \
	  -DVENTARIS_WERROR=ON -DVENTARIS_RELEASE_BINARY=$(CURDIR)/build/ventaris

# Every test, the window tests on the optimised program, under the sanitizers.
asan: release
	$(ASAN_CONFIGURE)
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ctest --output-on-failure -j $(JOBS)

# The unit and whole-program tests built by clang, optimised.
clang:
	cmake -S . -B build/clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
	  -DVENTARIS_BENCH=OFF -DVENTARIS_WERROR=ON
	cmake --build build/clang -j $(JOBS)
	cd build/clang && ctest --output-on-failure -j $(JOBS)

check-package: release
	./scripts/check-package.sh build

web:
	./scripts/setup-web.sh
	./scripts/build-web.sh $(JOBS)

# The browser tests compare the page with the headless backend's (sanitized build).
test-web: web
	$(ASAN_CONFIGURE)
	cmake --build build/asan -j $(JOBS) --target parity_pages
	./scripts/test-web.sh build/asan/parity_pages

bench: release
	./scripts/run-benchmarks.sh

clean:
	rm -rf build
