#!/usr/bin/env bash
# Installs the Debian packages Vornel needs to build, run and test.
# Quick when everything is already present: apt is only touched for missing packages.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-l10n-tools qt6-translations-l10n
  libpolyclipping-dev
  libassimp-dev assimp-testmodels
  libgl-dev libglu1-mesa-dev freeglut3-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core
  libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-16 libclang-rt-16-dev llvm-16
  xvfb xauth bsdutils
  librsvg2-bin ghostscript python3-ezdxf poppler-utils fonts-ipafont-gothic
  inkscape hp2xx
  dpkg-dev file desktop-file-utils libxml2-utils shared-mime-info libglib2.0-bin groff-base
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
