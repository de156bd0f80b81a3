#!/usr/bin/env bash
# Start-up to the first paint: the editor against a bare QMainWindow program
# (bench/BareWindow.cpp), RUNS starts of each, alternating, under one virtual
# display. Prints both medians and their ratio, the peak memory (RSS) of each,
# and the editor's with a bundled project and with a project at the model's
# full capacity (the one the benchmarks build), to the first paint and over a
# whole run closed in order. Figures only, checked against
# nothing.
#   bash bench/startup.sh [BIN_DIR]      (default build/bin; SLMED_STARTUP_RUNS, default 10)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BIN="$(cd "${1:-$ROOT/build/bin}" && pwd)"
RUNS="${SLMED_STARTUP_RUNS:-10}"

if [ -z "${SLMED_STARTUP_UNDER_XVFB:-}" ]; then
    # Drawn on the virtual display, whatever platform the caller's environment
    # names (the test script names the offscreen one for the window tests).
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb SLMED_STARTUP_UNDER_XVFB=1 \
        SLMED_STARTUP_RUNS="$RUNS" bash "$0" "$BIN"
fi

for program in slmed slmed_bare_window slmed_bench; do
    [ -x "$BIN/$program" ] || { echo "startup.sh: $BIN/$program is not built" >&2; exit 1; }
done

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# A scratch copy of the bundled program directory: the editor keeps its desktop
# state and recent projects there, and the build's own copy stays as shipped.
BUNDLED="$WORK/bundled"
mkdir -p "$BUNDLED"
for entry in "$BIN"/*; do
    case "$(basename "$entry")" in
    slmed | slmed-cli | slmed_* | *_tests) ;;
    *) cp -r "$entry" "$BUNDLED/" ;;
    esac
done

# A program directory like the bundled one whose first game asks for every slot
# the model has, and the full-capacity project the benchmarks save.
PROGRAM="$WORK/program"
mkdir -p "$PROGRAM"
for entry in "$BIN"/*; do
    case "$(basename "$entry")" in
    Data) cp -r "$entry" "$PROGRAM/Data" ;;
    slmed | slmed-cli | slmed_* | *_tests) ;;
    *) ln -s "$entry" "$PROGRAM/$(basename "$entry")" ;;
    esac
done
sed -e 's/^MaxSystem=.*/MaxSystem=30/' -e 's/^MaxMission=.*/MaxMission=11/' \
    -e 's/^MaxShipSlot=.*/MaxShipSlot=61/' -e 's/^MaxFlightPlan=.*/MaxFlightPlan=25/' \
    -e 's/^MaxWeypoint=.*/MaxWeypoint=25/' \
    "$BIN/Data/Profiles/sl1.ini" >"$PROGRAM/Data/Profiles/full.ini"
sed -i 's/^CfgIni0=.*/CfgIni0=Profiles\\full.ini/' "$PROGRAM/Data/games.ini"
TMPDIR="$WORK" "$BIN/slmed_bench" --benchmark_filter='^BM_ProjectLineScan$' \
    --benchmark_min_time=0.01 >/dev/null 2>&1
FULL="$WORK/slmed_bench/project_full.ini"

export SLMED_QUIT_AFTER_PAINT=1
python3 - "$BIN" "$RUNS" "$PROGRAM" "$FULL" "$BUNDLED" <<'PY'
import os, statistics, subprocess, sys, time

bin_dir, runs, program, full, bundled = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
editor = [os.path.join(bin_dir, "slmed"), "--program-dir", bundled]
bare = [os.path.join(bin_dir, "slmed_bare_window")]

def run(cmd):
    """Wall milliseconds from the start to the exit after the first paint."""
    start = time.perf_counter()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (time.perf_counter() - start) * 1000

def peak_mb(cmd, ending="1"):
    """Peak RSS of one start, in a process of its own: the children's peak only grows.
    ending "1" leaves at the first paint; "close" closes in order, as a user would."""
    out = subprocess.run([sys.executable, "-c",
        "import resource,subprocess,sys;"
        "subprocess.run(sys.argv[1:],stdout=subprocess.DEVNULL,stderr=subprocess.DEVNULL);"
        "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)"] + cmd,
        check=True, capture_output=True, text=True,
        env=dict(os.environ, SLMED_QUIT_AFTER_PAINT=ending)).stdout
    return int(out) / 1024

run(editor), run(bare)  # warm the file cache
times = {"editor": [], "bare": []}
for _ in range(runs):
    times["editor"].append(run(editor))
    times["bare"].append(run(bare))
e, b = statistics.median(times["editor"]), statistics.median(times["bare"])
print(f"start-up to first paint, median of {runs}: editor {e:.0f} ms, bare QMainWindow {b:.0f} ms, "
      f"ratio {e / b:.2f}")
module = os.path.join(bundled, "Data", "Projects", "sl1_module.ini")
peaks = {
    "editor, no project": peak_mb(editor),
    "editor, bundled project": peak_mb(editor + ["--game", "0", module]),
    "editor, full-capacity project": peak_mb([editor[0], "--program-dir", program, "--game", "0", full]),
    "bare QMainWindow": peak_mb(bare),
}
for name, mb in peaks.items():
    print(f"peak RSS to the first paint, {name}: {mb:.0f} MB")
print(f"peak RSS ratio to the first paint, editor with the bundled project / bare: "
      f"{peaks['editor, bundled project'] / peaks['bare QMainWindow']:.2f}")
# A whole run, closed in order: the bare program's peak comes as it tears down.
closed = {"editor, bundled project": peak_mb(editor + ["--game", "0", module], "close"),
          "bare QMainWindow": peak_mb(bare, "close")}
for name, mb in closed.items():
    print(f"peak RSS of a whole run closed in order, {name}: {mb:.0f} MB")
print(f"peak RSS ratio of a whole run, editor with the bundled project / bare: "
      f"{closed['editor, bundled project'] / closed['bare QMainWindow']:.2f}")
PY
