#!/usr/bin/env bash
# Runs the browser tests (node's own test runner, headless Chromium) against
# build/web, with the native parity program given as the first argument.
set -euo pipefail
cd "$(dirname "$0")/.."
parity=${1:?usage: test-web.sh PARITY_PAGES_PROGRAM}
export VENTARIS_PARITY_PAGES=$(realpath "$parity")
export VENTARIS_WEB_BUILD=$PWD/build/web
cd tests/web
node --test
