#!/usr/bin/env bash
# Builds the design file fuzzer with clang into ./build-fuzz and runs it for
# SECONDS (default 60) on a copy of the seed corpus fuzz/corpus/, so the tree
# stays as it is. Each input is read as a design and exported in every
# pattern format, each format once as it comes and once with a write that
# fails on purpose (see fuzz/design_file_fuzzer.cpp). Fails on any crash, sanitizer report, leak, an input that
# takes longer than 10 s, or more than 2 GB of memory; the input that did it
# is kept in build-fuzz/fuzz-findings/ and named in the output.
#
# The seed is fixed, so every run tries the same inputs in the same order and
# a longer run only goes further; a failure is always there to be found again.
#
# The time is shared by two runs on one corpus. The first two thirds go to
# inputs of at most 4 KiB, libFuzzer's own choice for seeds this small, fixed
# here so that a larger seed added later does not change it; each input then
# takes milliseconds. The last third goes on from what the first found with
# inputs of up to 64 KiB and, beside design.dict, the whole faces, loops and
# limits of fuzz/design-large.dict, which reach many faces, long loops and the
# design limits - files that mutation byte by byte seldom grows.
#
# Then the model fuzzer (fuzz/model_fuzzer.cpp) runs for MODEL_SECONDS
# (default 20) on a copy of fuzz/corpus-model/: 3D models made into cards
# with any options, each input's triangles read through assimp.
#
# Usage: scripts/fuzz.sh [SECONDS [MODEL_SECONDS]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
model_seconds=${2:-20}
root=$(pwd)
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
  -DVORNEL_FUZZ=ON -DVORNEL_BUILD_TESTS=OFF -DVORNEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target design_file_fuzzer model_fuzzer

corpus=$root/$build/fuzz-corpus
findings=$root/$build/fuzz-findings
rm -rf "$corpus" "$findings"
mkdir -p "$corpus" "$findings"
# Every pattern file is made through a save file, which pushes it to the
# disk before it replaces the old one; on a disk that takes milliseconds a
# file and would cut the inputs tried fivefold. The fuzzer's folder is
# therefore in memory where the system has such a folder, and removed
# however the run ends; elsewhere it is in the build folder.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  work=$(mktemp -d /dev/shm/vornel-fuzz-XXXXXX)
  trap 'rm -rf "$work"' EXIT
else
  work=$root/$build/fuzz-tmp
  rm -rf "$work"
  mkdir -p "$work"
fi
cp fuzz/corpus/* "$corpus"/

# libFuzzer takes one dictionary; the second run's is both files together.
large_dict=$root/$build/fuzz-large.dict
cat fuzz/design.dict fuzz/design-large.dict >"$large_dict"

# The fuzzer's per-process folder goes into the folder above, so that a run
# stopped by a crash leaves nothing behind in /tmp.
status=0
# Reports name functions and lines through the symbolizer of the same LLVM.
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
# The PDF page reads the fonts through fontconfig, which keeps a block for
# the life of the process that the leak check cannot follow (see the file).
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan-fontconfig.supp:print_suppressions=0"
fuzz() { # SECONDS MAX_LEN DICT
  TMPDIR=$work \
  ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1" \
  UBSAN_OPTIONS="print_stacktrace=1" \
    "$build/fuzz/design_file_fuzzer" \
      -max_total_time="$1" -timeout=10 -rss_limit_mb=2048 -max_len="$2" -seed=1 \
      -dict="$3" -artifact_prefix="$findings/" -print_final_stats=1 \
      "$corpus"
}
small_seconds=$(( (seconds * 2 + 2) / 3 ))
large_seconds=$(( seconds - small_seconds ))
# libFuzzer takes a time of 0 for no limit: a run given none is left out.
if [ "$small_seconds" -gt 0 ]; then
  fuzz "$small_seconds" 4096 fuzz/design.dict || status=$?
fi
# A finding stops here: the second run would only bury it.
if [ "$status" -eq 0 ] && [ "$large_seconds" -gt 0 ]; then
  fuzz "$large_seconds" 65536 "$large_dict" || status=$?
fi

# The models last, on their own corpus, while nothing was found before.
model_corpus=$root/$build/fuzz-model-corpus
rm -rf "$model_corpus"
mkdir -p "$model_corpus"
cp fuzz/corpus-model/* "$model_corpus"/
if [ "$status" -eq 0 ] && [ "$model_seconds" -gt 0 ]; then
  TMPDIR=$work \
  ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1" \
  UBSAN_OPTIONS="print_stacktrace=1" \
    "$build/fuzz/model_fuzzer" \
      -max_total_time="$model_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -seed=1 \
      -artifact_prefix="$findings/" -print_final_stats=1 \
      "$model_corpus" || status=$?
fi

shopt -s nullglob
found=("$findings"/*)
if [ "$status" -ne 0 ] || [ ${#found[@]} -gt 0 ]; then
  echo "fuzzing FAILED (exit $status); inputs that show it:" >&2
  for input in "${found[@]}"; do
    echo "  $input" >&2
  done
  echo "Run one again with: $build/fuzz/design_file_fuzzer INPUT (or model_fuzzer)" >&2
  exit 1
fi
