#!/usr/bin/env bash
# Builds one preset of CMakePresets.json ($PRESET, "normal" unless told; in
# its own folder or in $BUILD_DIR) and runs the whole test suite there.
# Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
CMAKE_ARGS="-DCMAKE_COMPILE_WARNING_AS_ERROR=ON ${CMAKE_ARGS:-}" scripts/zbuduj.sh
ctest --preset "${PRESET:-normal}" ${BUILD_DIR:+--test-dir "$BUILD_DIR"} \
  --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
