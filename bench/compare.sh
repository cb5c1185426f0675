#!/usr/bin/env bash
# Compares the trainer with its peers (TIPP10, Klavaro, when installed) and a bare Qt Widgets
# window under a virtual X server of its own. Every run starts each program in turn, the order
# rotating from run to run so that a slow moment of a loaded machine does not always hit the same
# program, and the table shows medians of the runs and medians of the per-run ratios to TIPP10.
#
# usage: bench/compare.sh [trainer program directory] [runs]
#   the directory holds the executable "fingrafo" (default build/fingrafo); runs default 5
# Tunable through the environment: BENCH_DISPLAY (the X display to start, :100 ... :199 by
# default), IDLE_SECONDS (4), KEYS (30), KEY_DELAY_MS (200),
# TICK_SECONDS (20; 0 leaves the tick period out), BENCH_ENGINE (the engine benchmark, by
# default ../bench/bench_engine beside the program directory), and
# BENCH_SHOTS=<folder> keeps a screenshot of every program after typing (needs imagemagick).
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
trainer_dir=$(cd "${1:-$here/build/fingrafo}" && pwd) || exit 2
runs=${2:-5}
idle_s=${IDLE_SECONDS:-4}
keys=${KEYS:-30}
delay_ms=${KEY_DELAY_MS:-200}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tastavox-bench

# One text for every program: small letters and blanks only, so every keyboard layout and
# every trainer types it alike.
text="das ist ein kurzer text zum messen der tastatur und er hat nur kleine buchstaben ohne umlaute"
[ "$keys" -lt "${#text}" ] || { echo "KEYS must stay below ${#text}" >&2; exit 2; }

for tool in Xvfb openbox xdotool setxkbmap cc c++ pkg-config; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (see tools/setup.sh)" >&2; exit 2; }
done
[ -x "$trainer_dir/fingrafo" ] || { echo "no fingrafo in $trainer_dir" >&2; exit 2; }

work=$(mktemp -d)
display=${BENCH_DISPLAY:-:$((100 + $$ % 100))}
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# CPU time in nanoseconds summed over all threads; schedstat counts to the nanosecond where
# /proc/pid/stat only counts ticks of 10 ms, far too coarse for an idle program.
# (%.0f, not %d: mawk caps %d at 2^31, about two seconds of CPU.)
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
# Context switches summed over all threads: every wake-up ends in one.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {s += $2} END {printf "%.0f", s}'
}
rss_kb() { awk '/^VmRSS/ {print $2}' /proc/"$1"/status; }
pss_kb() { awk '/^Pss:/ {print $2}' /proc/"$1"/smaps_rollup 2>/dev/null; }

results=$work/results
record() { echo "$run $1 $2 $3" >> "$results"; } # program metric value

# Samples CPU and wake-ups of the program and of the X server over $1 seconds and leaves
# ms/s and wake-ups/s of both in s_cpu, s_wake, x_cpu.
sample() {
  local secs=$1 c0 w0 x0 t0 c1 w1 x1 t1 dt
  c0=$(cpu_ns "$pid"); w0=$(switches "$pid"); x0=$(cpu_ns "$xvfb"); t0=$(date +%s%N)
  sleep "$secs"
  c1=$(cpu_ns "$pid"); w1=$(switches "$pid"); x1=$(cpu_ns "$xvfb"); t1=$(date +%s%N)
  dt=$((t1 - t0))
  s_cpu=$(awk -v a="$c0" -v b="$c1" -v t="$dt" 'BEGIN {printf "%.3f", (b - a) / t * 1000}')
  s_wake=$(awk -v a="$w0" -v b="$w1" -v t="$dt" 'BEGIN {printf "%.2f", (b - a) / (t / 1e9)}')
  x_cpu=$(awk -v a="$x0" -v b="$x1" -v t="$dt" 'BEGIN {printf "%.3f", (b - a) / t * 1000}')
}

# Types the first $keys characters of the text at the fixed rate and records CPU per keystroke
# of the program and of the X server, each less what the same time costs without typing
# (the rates of the idle exercise measured just before).
type_and_record() {
  local name=$1 idle_cpu=$2 idle_x=$3 c0 x0 t0 c1 x1 t1
  c0=$(cpu_ns "$pid"); x0=$(cpu_ns "$xvfb"); t0=$(date +%s%N)
  xdotool type --delay "$delay_ms" "${text:0:$keys}"
  sleep 0.3 # the last key's drawing
  c1=$(cpu_ns "$pid"); x1=$(cpu_ns "$xvfb"); t1=$(date +%s%N)
  # A picture of the screen after typing shows whether every key was taken as correct.
  [ -n "${BENCH_SHOTS:-}" ] && mkdir -p "$BENCH_SHOTS" && import -window root "$BENCH_SHOTS/run$run-$name.png"
  record "$name" key_cpu "$(awk -v a="$c0" -v b="$c1" -v i="$idle_cpu" -v t=$((t1 - t0)) -v k="$keys" \
    'BEGIN {printf "%.3f", ((b - a) / 1e6 - i * t / 1e9) / k}')"
  record "$name" key_x "$(awk -v a="$x0" -v b="$x1" -v i="$idle_x" -v t=$((t1 - t0)) -v k="$keys" \
    'BEGIN {printf "%.3f", ((b - a) / 1e6 - i * t / 1e9) / k}')"
}

# Runs the steps of bench/window_watch.c against the program started at $t0 and leaves the
# milliseconds of each "show" step in the array shown. One watching process polls every 2 ms,
# the same for every program: a fresh xdotool for every look at the windows costs tens of
# milliseconds each and a start-up dialog would pay that several times.
#   show:name:REGEX, show:class:REGEX   wait for a visible window with that title or class
#   answer:REGEX                        press Return until that dialog has gone
watch() {
  local out
  out=$("$watcher" "$t0" "$pid" "$@") || { echo "$prog: $* not reached" >&2; return 1; }
  mapfile -t shown <<<"$out"
}

# The common part: launch time ($3 ms), memory 3 s after the launch, idle at the main window.
after_launch() {
  local name=$1 t_start=$2
  record "$name" window_ms "$3"
  local rest=$(( 3000 - ($(now_ms) - t_start) ))
  [ "$rest" -gt 0 ] && sleep "$(awk -v r="$rest" 'BEGIN {print r / 1000}')"
  record "$name" rss_mb "$(awk -v k="$(rss_kb "$pid")" 'BEGIN {printf "%.1f", k / 1024}')"
  record "$name" pss_mb "$(awk -v k="$(pss_kb "$pid")" 'BEGIN {printf "%.1f", k / 1024}')"
}

finish() {
  [ "$prog" = none ] && return
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  sleep 0.5 # let the X server settle before the next program
}

# --- the virtual display --------------------------------------------------------------------
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!; pids+=("$xvfb")
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
setxkbmap de
xdotool mousemove 1900 1070 # no tooltip under the pointer

# --- the programs ---------------------------------------------------------------------------
programs=(ours)

# Ours: a lesson file whose lesson 1 types the benchmark text, a user already known so that
# the start-up dialog needs only Enter, and no posture dialog before the exercise.
ours_template=$work/ours
cp -r "$trainer_dir" "$ours_template"
rm -f "$ours_template"/*.INI "$ours_template"/*.LEK "$ours_template"/*.IDB
printf '#LEKTION 1\r\nfj\r\n \r\n \r\n \r\n%s\r\n%s\r\n!!! Datei nicht selbst ver\xe4ndern !!!  \r\n\r\n' \
  "$text" "$text" > "$ours_template/FINGRAFO.DAT"
printf '[NAME]\r\nWer=0\r\n\r\n[NAMEN]\r\nBENCH=BENCH\r\n' > "$ours_template/FINGRAFO.INI"
printf '[CMLek]\r\nVorDlg=0\r\n\r\n[Lektion]\r\nBENCH=1\r\n' > "$ours_template/BENCH.INI"

run_ours() {
  local dir=$work/run-ours
  rm -rf "$dir"; cp -r "$ours_template" "$dir"
  prog=fingrafo
  t0=$(now_ms)
  "$dir/fingrafo" >/dev/null 2>&1 &
  pid=$!
  watch 'show:name:^INFO$' 'answer:^INFO$' 'show:name:TASTAVOX - ' || return 1
  record ours first_ms "${shown[0]}"
  after_launch ours "$t0" "${shown[1]}"
  sample "$idle_s"; record ours demo_cpu "$s_cpu"; record ours demo_wake "$s_wake"
  xdotool key Escape # stops the demo; nothing moves afterwards
  sleep 0.5
  sample "$idle_s"; record ours idle_cpu "$s_cpu"; record ours idle_wake "$s_wake"
  xdotool key space  # starts the series; its announcement box follows
  watch 'show:name:^Information$' 'answer:^Information$' || return 1
  sleep 0.5
  sample "$idle_s"; record ours ex_cpu "$s_cpu"; record ours ex_wake "$s_wake"
  type_and_record ours "$s_cpu" "$x_cpu"
  finish
}

if command -v tipp10 >/dev/null && command -v sqlite3 >/dev/null; then
  programs+=(tipp10)
  # TIPP10 fills its database on the first start, which takes a minute or more; that is done
  # once and kept in the cache.
  tipp_db=$cache/tipp10v2.db
  if [ ! -s "$tipp_db" ]; then
    echo "preparing TIPP10's database once (up to a few minutes)..." >&2
    mkdir -p "$cache" "$work/tipp-first/.config/TIPP10"
    printf '[main]\ncheck_illustration=false\nlanguage_layout=de_qwertz_win\nlanguage_lesson=de_de_qwertz\n' \
      > "$work/tipp-first/.config/TIPP10/TIPP10.conf"
    HOME=$work/tipp-first tipp10 >/dev/null 2>&1 &
    pid=$!; prog=tipp10
    deadline=$(( $(now_ms) + 600000 ))
    until xdotool search --onlyvisible --class tipp10 >/dev/null 2>&1 || [ "$(now_ms)" -gt "$deadline" ]; do
      sleep 1
    done
    finish
    cp "$work/tipp-first/.local/share/TIPP10/TIPP10/tipp10v2.db" "$tipp_db.part" && mv "$tipp_db.part" "$tipp_db"
  fi
  # The benchmark text as the only own lesson, typed whole without "intelligence".
  tipp_template=$work/tipp-home
  mkdir -p "$tipp_template/.config/TIPP10" "$tipp_template/.local/share/TIPP10/TIPP10"
  printf '[main]\ncheck_illustration=false\nlanguage_layout=de_qwertz_win\nlanguage_lesson=de_de_qwertz\n' \
    > "$tipp_template/.config/TIPP10/TIPP10.conf"
  cp "$tipp_db" "$tipp_template/.local/share/TIPP10/TIPP10/tipp10v2.db"
  sqlite3 "$tipp_template/.local/share/TIPP10/TIPP10/tipp10v2.db" \
    "delete from own_content; delete from own_list;" \
    "insert into own_list (own_id, own_name, own_description, own_unit) values (1, 'Messtext', '', 0);" \
    "insert into own_content (content_text, content_lesson) values ('$text', 1);"
else
  echo "note: TIPP10 is not installed (apt-get install tipp10 libqt6sql6-sqlite sqlite3): no ratios" >&2
fi

run_tipp10() {
  local home=$work/run-tipp win x y
  rm -rf "$home"; cp -r "$tipp_template" "$home"
  prog=tipp10
  t0=$(now_ms)
  HOME=$home tipp10 >/dev/null 2>&1 &
  pid=$!
  # TIPP10 leaves WM_NAME empty, so it is found by its class.
  watch 'show:class:tipp10' || return 1
  after_launch tipp10 "$t0" "${shown[0]}"
  sample "$idle_s"; record tipp10 idle_cpu "$s_cpu"; record tipp10 idle_wake "$s_wake"
  # Tab "own lessons", the lesson, "start training": positions inside the 750x520 window.
  win=$(xdotool search --onlyvisible --class tipp10 | head -1)
  x=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {print $NF}')
  y=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/ {print $NF}')
  xdotool mousemove $((x + 214)) $((y + 41)) click 1; sleep 0.5
  xdotool mousemove $((x + 107)) $((y + 102)) click 1; sleep 0.3
  xdotool mousemove $((x + 695)) $((y + 498)) click 1; sleep 1
  xdotool mousemove 1900 1070
  xdotool key space # "press space bar to start"
  sleep 0.5
  sample "$idle_s"; record tipp10 ex_cpu "$s_cpu"; record tipp10 ex_wake "$s_wake"
  type_and_record tipp10 "$s_cpu" "$x_cpu"
  finish
}

if command -v klavaro >/dev/null; then
  programs+=(klavaro)
else
  echo "note: Klavaro is not installed: left out" >&2
fi

run_klavaro() {
  local home=$work/run-klavaro
  rm -rf "$home"; mkdir -p "$home"
  prog=klavaro
  t0=$(now_ms)
  HOME=$home klavaro >/dev/null 2>&1 &
  pid=$!
  watch 'show:name:^Klavaro - ' || return 1
  after_launch klavaro "$t0" "${shown[0]}"
  sample "$idle_s"; record klavaro idle_cpu "$s_cpu"; record klavaro idle_wake "$s_wake"
  finish
}

# The bare window, built once per Qt version and source.
bare=$cache/bare_window-$(cat "$here/bench/bare_window.cpp" <(pkg-config --modversion Qt6Widgets) | md5sum | cut -c1-12)
if [ ! -x "$bare" ]; then
  mkdir -p "$cache"
  # shellcheck disable=SC2046
  c++ -std=c++20 -O2 -fPIC -o "$bare" "$here/bench/bare_window.cpp" $(pkg-config --cflags --libs Qt6Widgets) ||
    { echo "cannot build the bare window" >&2; exit 1; }
fi
programs+=(bare)

# The window watcher, built the same way.
watcher=$cache/window_watch-$(md5sum < "$here/bench/window_watch.c" | cut -c1-12)
if [ ! -x "$watcher" ]; then
  mkdir -p "$cache"
  cc -O2 -o "$watcher" "$here/bench/window_watch.c" -lXtst -lX11 ||
    { echo "cannot build the window watcher (needs libx11-dev, libxtst-dev)" >&2; exit 1; }
fi

run_bare() {
  prog=bare
  t0=$(now_ms)
  "$bare" >/dev/null 2>&1 &
  pid=$!
  watch 'show:name:^bare$' || return 1
  after_launch bare "$t0" "${shown[0]}"
  sample "$idle_s"; record bare idle_cpu "$s_cpu"; record bare idle_wake "$s_wake"
  finish
}

# The floor of the typing rows: the same keys typed with no program on the screen. xdotool and
# the X server's own key handling cost about as much X CPU as a program's drawing, so the X row
# of a program is best read less this one.
programs+=(none)

run_none() {
  prog=none
  pid=$$ # no program: the shell's own process stands in for the CPU samples
  sample "$idle_s"
  type_and_record none 0 "$x_cpu"
  sed -i '/^[0-9]* none key_cpu /d' "$results"
}

# --- the runs -------------------------------------------------------------------------------
n=${#programs[@]}
for run in $(seq "$runs"); do
  order=()
  for i in $(seq 0 $((n - 1))); do order+=("${programs[$(( (i + run - 1) % n ))]}"); done
  echo "run $run of $runs: ${order[*]}" >&2
  for p in "${order[@]}"; do
    "run_$p" || { echo "run $run: $p failed" >&2; finish; }
  done
done

# --- the table ------------------------------------------------------------------------------
mkdir -p "$cache" && cp "$results" "$cache/last-results.txt"
echo
echo "per-run figures: $cache/last-results.txt (run program metric value)"
echo "$runs runs; medians; ratio = median over the runs of ours / TIPP10 in the same run"
echo "typing: the first $keys characters of one text, ${delay_ms} ms a key, all correct, idle exercise subtracted"
awk -v progs="${programs[*]}" '
function median(arr, cnt,   i, j, t) {
  for (i = 1; i <= cnt; i++) for (j = i + 1; j <= cnt; j++) if (arr[j] < arr[i]) { t = arr[i]; arr[i] = arr[j]; arr[j] = t }
  if (cnt == 0) return "";
  return cnt % 2 ? arr[(cnt + 1) / 2] : (arr[cnt / 2] + arr[cnt / 2 + 1]) / 2
}
{ v[$1, $2, $3] = $4; have[$2, $3] = 1; runs[$1] = 1 }
END {
  np = split(progs, p, " ")
  split("window_ms first_ms rss_mb pss_mb demo_cpu demo_wake idle_cpu idle_wake ex_cpu ex_wake key_cpu key_x", m, " ")
  label["window_ms"] = "usable main window (ms)"; goal["window_ms"] = "<= 0.75"
  label["first_ms"] = "first window (ms)"
  label["rss_mb"] = "RSS 3 s after start (MB)"; goal["rss_mb"] = "<= 0.85"
  label["pss_mb"] = "PSS 3 s after start (MB)"
  label["demo_cpu"] = "idle, main window, demo (ms/s)"; goal["demo_cpu"] = "ours <= 0.5"
  label["demo_wake"] = "  wake-ups/s, demo"; goal["demo_wake"] = "ours <= 10"
  label["idle_cpu"] = "idle, main window, still (ms/s)"
  label["idle_wake"] = "  wake-ups/s, still"; goal["idle_wake"] = "ours 0"
  label["ex_cpu"] = "idle, exercise (ms/s)"
  label["ex_wake"] = "  wake-ups/s, exercise"
  label["key_cpu"] = "CPU per keystroke (ms)"; goal["key_cpu"] = "<= 0.15"
  label["key_x"] = "X server CPU per keystroke (ms)"; goal["key_x"] = "<= 0.25"
  printf "%-33s", "metric"
  for (i = 1; i <= np; i++) printf "%10s", p[i]
  printf "%12s  %s\n", "ours/TIPP10", "goal"
  for (k = 1; k <= 12; k++) {
    key = m[k]; any = 0
    for (i = 1; i <= np; i++) if (have[p[i], key]) any = 1
    if (!any) continue
    printf "%-33s", label[key]
    for (i = 1; i <= np; i++) {
      cnt = 0; delete a
      for (r in runs) if ((r, p[i], key) in v) a[++cnt] = v[r, p[i], key]
      printf "%10s", cnt ? sprintf("%.2f", median(a, cnt)) : "-"
    }
    cnt = 0; delete a
    for (r in runs) if ((r, "ours", key) in v && (r, "tipp10", key) in v && v[r, "tipp10", key] > 0)
      a[++cnt] = v[r, "ours", key] / v[r, "tipp10", key]
    printf "%12s  %s\n", cnt ? sprintf("%.2f", median(a, cnt)) : "-", goal[key]
  }
}' "$results"
echo
case " ${programs[*]} " in *" klavaro "*) echo "Klavaro: start, memory and idle only (typing its own texts is not scripted)." ;; esac

# The running text's timer under a load of two busy processes, when the build beside the
# program directory has the engine benchmark.
engine=${BENCH_ENGINE:-$trainer_dir/../bench/bench_engine}
tick_s=${TICK_SECONDS:-20}
if [ -x "$engine" ] && [ "$tick_s" -gt 0 ]; then
  for _ in 1 2; do sh -c 'while :; do :; done' & pids+=($!); done
  echo "tick period (410 ms, ${tick_s} s, load of 2; goal: worst deviation <= 2 ms):"
  QT_QPA_PLATFORM=offscreen "$engine" --measure-tick-period "$tick_s"
else
  echo "tick period: not measured (no $engine; run bench_engine --measure-tick-period by hand)"
fi
exit 0
