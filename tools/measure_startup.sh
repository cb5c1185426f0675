#!/usr/bin/env bash
# Launch-to-first-window time of the trainer under a virtual X server, several runs, median.
# usage: tools/measure_startup.sh [build dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-9}
display=:$((60 + $$ % 30))
prog=$(mktemp -d)
cp "$build/fingrafo/fingrafo" "$prog/"
cp -r "$build"/fingrafo/* "$prog/" 2>/dev/null || true
[ -f "$prog/FINGRAFO.DAT" ] || : > "$prog/FINGRAFO.DAT"
Xvfb $display -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$prog"' EXIT
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  DISPLAY=$display "$prog/fingrafo" >/dev/null 2>&1 &
  pid=$!
  # xdotool's own --sync polls twice a second; poll faster for a fair figure. The first window
  # is the main window, or the information dialog that the main window opens to choose the user.
  until DISPLAY=$display xdotool search --onlyvisible --name 'TASTAVOX|^INFO$' >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "the trainer ended early" >&2; exit 1; }
  done
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' '; echo
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print "median", a[int((NR+1)/2)], "ms"}'
