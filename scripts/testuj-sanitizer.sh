#!/usr/bin/env bash
# Builds with the address and undefined-behaviour sanitizers into
# build-sanitizer/ and runs the whole test suite there.
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET=sanitizer exec scripts/testuj-preset.sh
