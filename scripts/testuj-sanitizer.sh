#!/usr/bin/env bash
# Builds with the address and undefined-behaviour sanitizers into
# build-sanitizer/ and runs the whole test suite there.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-sanitizer BUILD_TYPE=Debug CMAKE_ARGS="-DTERVINA_SANITIZE=ON" scripts/zbuduj.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitizer --output-on-failure --parallel "$(nproc)" --timeout 900
