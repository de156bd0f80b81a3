#!/usr/bin/env bash
# Configures and builds (extra arguments go to cmake) the editor, the CLI, the tests and the benchmarks in build/.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${SLMED_BUILD_DIR:-$ROOT/build}"
JOBS="${SLMED_JOBS:-2}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$BUILD" -j "$JOBS"
