#!/usr/bin/env bash
# Installs what is missing, builds the program and runs the whole test suite
# ($PRESET and $BUILD_DIR as for zbuduj.sh). Warnings are errors here, so a
# change that brings one does not pass.
set -euo pipefail
cd "$(dirname "$0")/.."
CMAKE_ARGS="-DCMAKE_COMPILE_WARNING_AS_ERROR=ON ${CMAKE_ARGS:-}" scripts/zbuduj.sh
ctest --preset "${PRESET:-normal}" ${BUILD_DIR:+--test-dir "$BUILD_DIR"} \
  --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
