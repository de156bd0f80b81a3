#!/usr/bin/env bash
# Builds the editor and starts it on the bundled program directory.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/build.sh"
exec "${SLMED_BUILD_DIR:-$ROOT/build}/bin/slmed" "$@"
