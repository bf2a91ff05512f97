#!/usr/bin/env bash
# Installs what is missing, builds Vornel and runs it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh

# Until the desktop program is there: turn every sample design into its
# cutting pattern in all four formats.
out="out/patterns"
mkdir -p "$out"
for design in sample_data/*.vnl; do
  name="$(basename "$design" .vnl)"
  for format in svg dxf eps bmp; do
    ./build/src/cli/vornel-export "$design" "$out/$name.$format"
  done
done
echo "Cutting patterns of the samples written to $(pwd)/$out"
