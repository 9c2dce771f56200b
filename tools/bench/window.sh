#!/usr/bin/env bash
# A race in a real window under a virtual X server with its software GL: the time from launch to the
# first picture, the frame rate at 1280x720, the CPU in cores and the peak memory. Runs it --runs times
# (3) and prints each run's figures.
#
#   tools/bench/window.sh [--build DIR] [--runs N] [bench options such as --level=ID --route=N]
set -euo pipefail

build="$(cd "$(dirname "$0")/../.." && pwd)/build"
runs=3
args=()
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) args+=("$1"); shift ;;
    esac
done
bench="$build/lumiro-bench"
[ -x "$bench" ] || { echo "window.sh: no $bench; build it first" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "window.sh: Xvfb is not installed" >&2; exit 2; }

# The server picks a free display itself and writes its number to descriptor 3.
fifo="$(mktemp -u)"
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for run in $(seq "$runs"); do
    echo "--- run $run"
    "$bench" --window --launched-at="$(date +%s.%N)" "${args[@]}"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
