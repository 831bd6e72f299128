#!/usr/bin/env bash
# Installs what is missing, builds the program and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/zbuduj.sh
BUILD_DIR=${BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 600
