#!/usr/bin/env bash
# Installs what is missing, builds Vornel and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh

# GL and widget tests need a display; give every test the same virtual one.
cd build
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --timeout 600 "$@"
