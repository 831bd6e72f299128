#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and be tested,
# when any of them is missing. Sourced by the other scripts.
set -euo pipefail

# A script that sources this and runs others that source it again checks once.
if [ -n "${TERVINA_PAKIETY_SPRAWDZONE:-}" ]; then
  return 0
fi

PAKIETY=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools
  libqt6webenginecore6-bin qt6-webchannel-dev qt6-pdf-dev qt6-qpa-plugins qt6-l10n-tools
  libgl1-mesa-dev libegl-dev
  libxml2-dev zlib1g-dev libssl-dev libcurl4-openssl-dev
  qt6-translations-l10n
  poppler-utils python3 openssl fonts-dejavu-core fonts-liberation2
  python3-pyftpdlib python3-openssl
  clang-format git
)

brakujace=()
for p in "${PAKIETY[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    brakujace+=("$p")
  fi
done

if ((${#brakujace[@]})); then
  echo "Installing: ${brakujace[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${brakujace[@]}"
fi
export TERVINA_PAKIETY_SPRAWDZONE=1
