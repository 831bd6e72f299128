#!/usr/bin/env bash
# Installs what is missing and runs every check the project has, as CI runs
# it: the source format, then the normal build with the whole test suite,
# then the build with the address and undefined-behaviour sanitizers with
# the whole suite again. Warnings are errors in both builds, so a change
# that brings one does not pass.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakiety.sh
scripts/sprawdz-format.sh
PRESET=normal scripts/testuj-preset.sh
PRESET=sanitizer scripts/testuj-preset.sh
