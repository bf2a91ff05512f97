#!/usr/bin/env bash
# Builds the benchmarks optimised into ./build-bench and runs them; the
# figures in docs/performance.md come from this. Arguments go to every
# benchmark program, e.g. --benchmark_filter='/1000$' for the 1,000-face
# designs only. Run it on a machine that does nothing else meanwhile.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORNEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target bench_structure bench_pattern bench_export bench_cutting bench_check \
  bench_live_check bench_hostile

for program in bench_structure bench_pattern bench_export bench_cutting bench_check bench_live_check bench_hostile; do
  "$build/bench/$program" "$@"
done
