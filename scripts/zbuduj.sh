#!/usr/bin/env bash
# Configures and builds one of the builds of CMakePresets.json: $PRESET
# ("normal" unless told), in its own folder or in $BUILD_DIR. $CMAKE_ARGS go
# to the configuration; $CMAKE_BUILD_PARALLEL_LEVEL limits the jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakiety.sh
PRESET=${PRESET:-normal}
if [ -n "${BUILD_DIR:-}" ]; then
  cmake --preset "$PRESET" -B "$BUILD_DIR" ${CMAKE_ARGS:-}
  cmake --build "$BUILD_DIR"
else
  cmake --preset "$PRESET" ${CMAKE_ARGS:-}
  cmake --build --preset "$PRESET"
fi
