#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET=normal scripts/zbuduj.sh
export TERVINA_DATA_DIR=${TERVINA_DATA_DIR:-$PWD/data}
exec "${BUILD_DIR:-build}/src/app/tervina-stelvar" "$@"
