#!/bin/bash
# What the trainer costs while the start-up demo types by itself: CPU time and voluntary
# context switches (each one a wake-up of a sleeping thread) per second, for the whole
# process and for each of its threads, measured from /proc over a stretch of the demo.
#
# usage: bench/idle_demo.sh <program directory> [display] [seconds] [screenshot prefix]
# The program directory holds fingrafo and its data (build/fingrafo). With a screenshot
# prefix the strip is captured before and after, to see how far the demo typed meanwhile.
set -u
dir=${1:?program directory}
disp=${2:-:79}
secs=${3:-20}
shots=${4:-}
export DISPLAY=$disp QT_QPA_PLATFORM=xcb
# A display someone else's X server holds would measure their program, not ours.
if [ -e "/tmp/.X11-unix/X${disp#:}" ]; then
    echo "display $disp is in use; choose another" >&2
    exit 1
fi

Xvfb "$disp" -screen 0 1920x1080x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
openbox >/dev/null 2>&1 & wm=$!
sleep 1
setxkbmap de
cd "$dir" || exit 1
./fingrafo >/dev/null 2>&1 & trainer=$!
cleanup() { kill "$trainer" 2>/dev/null; sleep 0.5; kill "$wm" "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }
trap cleanup EXIT
sleep 4
# The information dialog comes first; Escape leaves it without choosing a user, and the demo
# starts moving behind it.
xdotool search --name '^INFO$' windowactivate --sync >/dev/null 2>&1
xdotool key Escape
sleep 3

snapshot() {
    for t in /proc/"$trainer"/task/*; do
        printf '%s %s %s %s\n' "$(basename "$t")" "$(tr ' ' _ <"$t"/comm)" "$(cut -d' ' -f1 "$t"/schedstat)" \
            "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$t"/status)"
    done | sort
}
[ -n "$shots" ] && import -window root -crop 1500x120+100+50 "${shots}_before.png"
first=$(snapshot)
sleep "$secs"
second=$(snapshot)
[ -n "$shots" ] && import -window root -crop 1500x120+100+50 "${shots}_after.png"

join <(echo "$first") <(echo "$second") | awk -v s="$secs" '
    { cpu = ($6 - $3) / 1e6 / s; wake = ($7 - $4) / s; tc += cpu; tw += wake
      printf "  %-18s cpu %7.3f ms/s   wake-ups %6.1f/s\n", $2, cpu, wake }
    END { printf "process              cpu %7.3f ms/s   wake-ups %6.1f/s\n", tc, tw }'
