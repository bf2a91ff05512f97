#!/usr/bin/env bash
# Takes docs/screenshot.png: the main window with a sample design open, drawn
# on a virtual display by the program's own windows.
#
#   docs/make-screenshot.sh [DESIGN.vnl]
#
# BUILD_DIR names the build folder (default: build). The settings of the
# run live in a throw-away folder, so the user's own are neither read nor
# changed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
design="${1:-$root/sample_data/traced-step.vnl}"
output="$root/docs/screenshot.png"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target vornel-screenshot

settings="$(mktemp -d)"
trap 'rm -rf "$settings"' EXIT

XDG_CONFIG_HOME="$settings" QT_QPA_PLATFORM=xcb \
  timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/tests/vornel-screenshot" "$design" "$output"
echo "wrote $output"
