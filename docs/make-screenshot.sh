#!/usr/bin/env bash
# Takes the README's pictures of the main window, drawn on a virtual display
# by the program's own windows: docs/screenshot.png with a sample design open,
# docs/select-faces.png with the staircase's top step selected in Select Faces
# mode, and docs/text-shape.png with a text put in front of the box step; and
# the user guide's pictures of the design check (docs/guide/check-*.png),
# each with the Design Check panel open and its first finding picked; and the
# guide's pictures of a card made from a 3D model (docs/guide/model-*.png),
# the building of Debian's assimp-testmodels made by vornel-export.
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

shoot() {
  XDG_CONFIG_HOME="$settings" QT_QPA_PLATFORM=xcb \
    timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/vornel-screenshot" "$@"
  echo "wrote $2"
}
shoot "$design" "$output"
shoot "$root/sample_data/staircase.vnl" "$root/docs/select-faces.png" --select-last
shoot "$root/sample_data/box-step.vnl" "$root/docs/text-shape.png" --text Pop
guide="$root/docs/guide"
shoot "$root/sample_data/box-step.vnl" "$guide/check-falls-out.png" --check --example falls-out
shoot "$root/sample_data/house.vnl" "$guide/check-swings.png" --check
shoot "$root/sample_data/staircase.vnl" "$guide/check-not-held.png" --check
shoot "$root/sample_data/box-step.vnl" "$guide/check-protrudes.png" --check --example protrudes
shoot "$root/sample_data/box-step.vnl" "$guide/check-too-thin.png" --check --example too-thin
shoot "$root/sample_data/box-step.vnl" "$guide/check-text.png" --text Pop --check
shoot "$root/sample_data/box-step.vnl" "$guide/check-mended.png" --text Pop --stand --check --example mended
house="/usr/share/assimp/models/IFC/AC14-FZK-Haus.ifc"
if [ -f "$house" ]; then
  cmake --build "$build" --target vornel-export
  "$build/src/cli/vornel-export" "$house" "$settings/house.vnl"
  shoot "$root/sample_data/box-step.vnl" "$guide/model-import.png" --import-model "$house"
  shoot "$settings/house.vnl" "$guide/model-card.png" --finished
  shoot "$settings/house.vnl" "$guide/model-opening.png" --finished --opening 45
fi
