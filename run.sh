#!/usr/bin/env bash
# Installs what is missing, builds Vornel and runs it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh

exec ./build/src/app/vornel
