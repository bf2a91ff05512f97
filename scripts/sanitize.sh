#!/usr/bin/env bash
# Builds Vornel with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-asan and runs the test suite there, on the same kind of virtual
# display as test.sh. Any sanitizer report fails the run: a memory error,
# undefined behaviour or a leak, also in a program that a test starts and
# whose failure the test expects (the exporter exits with 1 on a damaged
# design, and so would a sanitizer). That is why address and leak reports go
# to files that are checked after the suite, and undefined behaviour aborts,
# instead of relying on exit codes.
# Arguments go to ctest. The Debian package test is left out: it checks
# packaging, not the code, and the normal suite runs it. So are the hostile
# designs: they measure how much work huge designs take, which the normal
# suite shows, and under the sanitizers they would take most of the run; the
# fuzzer puts the same code under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build-asan

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORNEL_SANITIZE=ON -DVORNEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j2

reports=$root/$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
# log_exe_name puts the program's name in each report's file name.
common="log_path=$reports/report:log_exe_name=1"
export ASAN_OPTIONS="$common:detect_leaks=1:check_initialization_order=1:strict_init_order=1"
# gcc's undefined-behaviour runtime writes to stderr whatever log_path says;
# aborting makes its report a crash that no test can take for an expected
# exit code.
export UBSAN_OPTIONS="$common:print_stacktrace=1:abort_on_error=1"
ulimit -c 0
# The GUI suites get their suppressions (tests/sanitizers/lsan-gui.supp)
# from their launcher (tests/CMakeLists.txt); everything else gets the full
# leak check but for fontconfig's own configuration block.
export LSAN_OPTIONS="$common:suppressions=$root/tests/sanitizers/lsan-fontconfig.supp:print_suppressions=0"

status=0
(cd "$build" && xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --timeout 900 -E '^(Packaging|HostileDesigns)\.' "$@") || status=$?

shopt -s nullglob
found=0
for report in "$reports"/report*; do
  echo "=== $(basename "$report")" >&2
  cat "$report" >&2
  if grep -q "ERROR: " "$report"; then
    found=$((found + 1))
  fi
done
if [ "$found" -gt 0 ]; then
  echo "$found sanitizer report(s) above" >&2
  status=1
fi
if [ "$status" -ne 0 ]; then
  echo "sanitizer suite FAILED" >&2
fi
exit "$status"
