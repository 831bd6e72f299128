#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/zbuduj.sh
BUILD_DIR=${BUILD_DIR:-build}
export TERVINA_DATA_DIR=${TERVINA_DATA_DIR:-$PWD/data}
exec "$BUILD_DIR/src/app/tervina-stelvar" "$@"
