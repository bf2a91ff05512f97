#!/usr/bin/env bash
# Builds the design file fuzzer with clang into ./build-fuzz and runs it for
# SECONDS (default 60) on a copy of the seed corpus fuzz/corpus/, so the tree
# stays as it is. Fails on any crash, sanitizer report, leak, an input that
# takes longer than 10 s, or more than 2 GB of memory; the input that did it
# is kept in build-fuzz/fuzz-findings/ and named in the output.
#
# The seed is fixed, so every run tries the same inputs in the same order and
# a longer run only goes further; a failure is always there to be found again.
#
# Inputs are limited to 4 KiB, libFuzzer's own choice for seeds this small,
# fixed here so that a larger seed added later does not change it. Each input
# then takes milliseconds, and a minute tries over ten thousand of them.
#
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
root=$(pwd)
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
  -DVORNEL_FUZZ=ON -DVORNEL_BUILD_TESTS=OFF -DVORNEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target design_file_fuzzer

corpus=$root/$build/fuzz-corpus
findings=$root/$build/fuzz-findings
work=$root/$build/fuzz-tmp
rm -rf "$corpus" "$findings" "$work"
mkdir -p "$corpus" "$findings" "$work"
cp fuzz/corpus/* "$corpus"/

# The fuzzer's per-process folder goes into the build folder, so that a run
# stopped by a crash leaves nothing behind in /tmp.
status=0
# Reports name functions and lines through the symbolizer of the same LLVM.
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
TMPDIR=$work \
ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1" \
UBSAN_OPTIONS="print_stacktrace=1" \
  "$build/fuzz/design_file_fuzzer" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 -seed=1 \
    -dict=fuzz/design.dict -artifact_prefix="$findings/" -print_final_stats=1 \
    "$corpus" || status=$?

shopt -s nullglob
found=("$findings"/*)
if [ "$status" -ne 0 ] || [ ${#found[@]} -gt 0 ]; then
  echo "fuzzing FAILED (exit $status); inputs that show it:" >&2
  for input in "${found[@]}"; do
    echo "  $input" >&2
  done
  echo "Run one again with: $build/fuzz/design_file_fuzzer INPUT" >&2
  exit 1
fi
