#!/usr/bin/env bash
# Installs what is missing, builds Vornel and runs it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh

# The desktop program is not there yet: show what the core does by timing the
# structure derivation on generated designs.
./build/bench/bench_structure --benchmark_min_time=0.05
