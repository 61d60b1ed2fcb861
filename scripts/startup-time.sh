#!/usr/bin/env bash
# Time to the game's first window against an empty Qt window, several starts
# of each on one X display.
#
#   scripts/startup-time.sh [-n RUNS] [-d :DISPLAY] [-b BUILD_DIR] [-p] [PROGRAM...]
#
# With -p it then gives the main thread's own CPU time in each phase of
# the start, the median of RUNS starts of each (bench/startup_phases.cpp).
#
# Without -d it starts an Xvfb of its own on a free display (the measure
# wants a display without a window manager). It builds the probe from
# scripts/startup_probe.cpp into the build folder; the game must be built.
# Further programs (an older build of the game, say) are timed alongside.
set -euo pipefail

runs=10
display=""
build=build
phases=""
while getopts "n:d:b:p" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    d) display=$OPTARG ;;
    b) build=$OPTARG ;;
    p) phases=1 ;;
    *) echo "usage: $0 [-n RUNS] [-d :DISPLAY] [-b BUILD_DIR] [-p] [PROGRAM...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

here=$(cd "$(dirname "$0")" && pwd)
game="$build/app/brellow"
[ -x "$game" ] || { echo "no $game: build the game first (make build)" >&2; exit 2; }
probe="$build/startup_probe"
if [ ! -x "$probe" ] || [ "$here/startup_probe.cpp" -nt "$probe" ]; then
  # shellcheck disable=SC2046
  c++ -std=c++20 -O2 -fPIC -Wall -Wextra -o "$probe" "$here/startup_probe.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets xcb)
fi

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "$display" ]; then
  command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install xvfb), or give -d" >&2; exit 2; }
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  xvfb_pid=$!
  read -r number <"$fifo"
  rm -f "$fifo"
  display=":$number"
fi

echo "display $display"
DISPLAY=$display QT_QPA_PLATFORM=xcb "$probe" --runs "$runs" "$game" "$@"

[ -n "$phases" ] || exit 0
program="$build/bench/brellow_startup_phases"
[ -x "$program" ] || { echo "no $program: build the game first (make build)" >&2; exit 2; }
# Each line is "phase ms  phase ms ... total ms"; the medians per phase.
median_phases() {
  awk '{ for (i = 1; i < NF; i += 2) { v[$i, NR] = $(i + 1); if (NR == 1) name[++n] = $i } }
       END {
         for (k = 1; k <= n; ++k) {
           m = 0
           for (r = 1; r <= NR; ++r) {
             x = v[name[k], r] + 0
             for (j = ++m; j > 1 && a[j - 1] > x; --j) a[j] = a[j - 1]
             a[j] = x
           }
           printf "%s %.1f  ", name[k], (m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2)
           delete a
         }
         print ""
       }'
}
game_lines=$(mktemp) empty_lines=$(mktemp)
for _ in $(seq "$runs"); do
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" 2>/dev/null >>"$game_lines"
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" --empty 2>/dev/null >>"$empty_lines"
done
echo "main thread CPU ms per phase, median of $runs starts:"
echo "  game:         $(median_phases <"$game_lines")"
echo "  empty window: $(median_phases <"$empty_lines")"
rm -f "$game_lines" "$empty_lines"
