#!/usr/bin/env bash
# Measures the browser edition (run by hand after `make web`): sizes, first
# frame, Go's frame rate, the main thread's share while a menu waits, and one
# integration step at N = 50 in the browser against the native Release build,
# both built here from the same timing program (bench/web/StepTiming.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/web/bench
mkdir -p "$out"
[ -f build/model/libmodel.a ] || { cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVENTARIS_TESTS=OFF >/dev/null; cmake --build build -j4 --target model; }
c++ -std=c++20 -O3 -DNDEBUG -I. bench/web/StepTiming.cpp build/model/libmodel.a -o "$out/step_native"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
em++ -std=c++20 -O3 -DNDEBUG -I. bench/web/StepTiming.cpp build/web/model/libmodel.a \
  -sENVIRONMENT=web -sFILESYSTEM=0 -o "$out/step.js"
cat > "$out/step.html" <<'HTML'
<!doctype html><meta charset="utf-8"><link rel="icon" href="data:,">
<script>var Module = { print: function (t) { console.log(t); } };</script>
<script src="step.js"></script>
HTML
node bench/web/measure.js "$PWD/$out" "$PWD/$out/step_native"
