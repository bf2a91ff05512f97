#!/usr/bin/env bash
# Counts the instructions of one derivation of the structure with callgrind,
# and how many of them the clipper and the tessellator take. Instruction
# counts stay steady where times on a shared machine do not; the tables of
# docs/performance.md give both. Needs valgrind (apt-get install valgrind).
#
#   scripts/instructions.sh overlapping/1000 textAndStaircase/10000
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench

if [ $# -eq 0 ]; then
  echo "usage: $0 <design>/<faces> ..." >&2
  exit 2
fi
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target bench_structure >/dev/null

out=$(mktemp)
trap 'rm -f "$out"' EXIT
printf '%-28s %14s %14s %14s %7s\n' design all clipper tessellator share
for design in "$@"; do
  valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='CardModel::rebuildStructure()' \
    "$build/bench/bench_structure" --benchmark_filter="^rebuildStructure/${design}\$" \
    --benchmark_min_time=0.000001 >/dev/null 2>&1
  # Inclusive counts of the libraries' entry points, each function once.
  callgrind_annotate --inclusive=yes "$out" 2>/dev/null | awk -v design="$design" '
    function count(s) { gsub(",", "", s); return s + 0 }
    /PROGRAM TOTALS/ { all = count($1) }
    /=>/ { next }
    /ClipperLib::Clipper::Execute\(|ClipperLib::ClipperBase::AddPaths\(|ClipperLib::ClipperOffset::(Execute|AddPaths)\(/ {
      if (!seen[$0]++) clipper += count($1)
    }
    /gluTess(EndPolygon|Vertex) \[/ { if (!seen[$0]++) glu += count($1) }
    END {
      printf "%-28s %14.0f %14.0f %14.0f %6.0f%%\n", design, all, clipper, glu, all ? 100 * (clipper + glu) / all : 0
    }'
done
