#!/usr/bin/env bash
# Installs what is missing, builds Vornel and runs every test; then the same
# tests under the sanitizers (scripts/sanitize.sh) and a minute of fuzzing
# (scripts/fuzz.sh). Arguments go to the first ctest run only.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh

# GL and widget tests need a display; give every test the same virtual one.
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --timeout 600 "$@")

# Then the same suite built with the address and undefined-behaviour
# sanitizers, and a minute of fuzzing of the design file reader and writers,
# then 20 seconds of 3D models made into cards.
./scripts/sanitize.sh
./scripts/fuzz.sh 60
