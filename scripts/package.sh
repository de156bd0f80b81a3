#!/usr/bin/env bash
# Builds the Debian package: a Release build of the editor and the CLI in build-pkg/, then
# cpack, leaving build-pkg/slmed_VERSION_ARCH.deb.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${SLMED_PKG_BUILD_DIR:-$ROOT/build-pkg}"
JOBS="${SLMED_JOBS:-2}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSLMED_BUILD_TESTS=OFF -DSLMED_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target slmed slmed-cli
rm -f "$BUILD"/slmed_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
ls "$BUILD"/slmed_*.deb
