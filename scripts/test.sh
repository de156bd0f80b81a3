#!/usr/bin/env bash
# Builds everything, runs the unit, GUI and end-to-end tests (headless), then
# builds the fuzz targets with clang and runs each one briefly.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${SLMED_BUILD_DIR:-$ROOT/build}"
FUZZ_BUILD="${SLMED_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
FUZZ_SECONDS="${SLMED_FUZZ_SECONDS:-5}"
JOBS="${SLMED_JOBS:-2}"

# Sources follow .clang-format (regions with "clang-format off" keep their layout).
bash "$ROOT/scripts/check-format.sh"

# The test build is checked: library assertions on, warnings are errors.
bash "$ROOT/scripts/build.sh" -DSLMED_CHECKED=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"

# The Debian package, unpacked into a scratch root: the CLI runs from it with a fresh HOME,
# the menu entry and the AppStream data are validated.
bash "$ROOT/scripts/check-package.sh"

# The benchmarks run once, briefly, so they stay built and working; their
# figures are read side by side, never checked against a clock.
if [ -x "$BUILD/bin/slmed_bench" ]; then
    "$BUILD/bin/slmed_bench" --benchmark_min_time=0.05
    SLMED_STARTUP_RUNS=3 bash "$ROOT/bench/startup.sh" "$BUILD/bin"
fi

# Every test and benchmark ran on scratch copies: the build's program directory is as shipped.
if ! diff -r "$ROOT/data" "$BUILD/bin" -x 'slmed*' -x '*_tests' -x Export -x README.md >/dev/null ||
    [ -n "$(ls -A "$BUILD/bin/Export")" ]; then
    diff -r "$ROOT/data" "$BUILD/bin" -x 'slmed*' -x '*_tests' -x Export -x README.md | head -n 20 >&2
    echo "the build's program directory was changed by a test run" >&2
    exit 1
fi

cmake -S "$ROOT/fuzz" -B "$FUZZ_BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$FUZZ_BUILD" -j "$JOBS"
for target in "$FUZZ_BUILD"/fuzz_*; do
    [ -x "$target" ] || continue
    name="$(basename "$target")"
    corpus="$ROOT/fuzz/corpus/${name#fuzz_}"
    work="$(mktemp -d)"
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "fuzzing $name for ${FUZZ_SECONDS}s"
    "$target" -max_total_time="$FUZZ_SECONDS" -max_len=4096 -print_final_stats=0 "$work" 2>&1 | tail -n 2
    rm -rf "$work"
done
echo "all tests passed"
