#!/usr/bin/env bash
# Regenerates the shipped sounds in trainer/data: the spoken letters of tools/sounds/letters.tsv
# (espeak-ng, German voice), the start-up chirp "ZIRPO.WAV" and the default click "Klick.wav".
# Needs espeak-ng and sox; the build does not, the generated files are committed.
#   tools/make_sounds.sh            regenerate everything, then list duration and peak level
#   tools/make_sounds.sh --report   only list duration and peak level of the shipped files
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$here/trainer/data
table=$here/tools/sounds/letters.tsv

rate=22050
# Dictation speaks a letter every second and a new sound cuts the previous one.
maxLetterSeconds=0.65
format=(-r "$rate" -c 1 -b 16 -e signed-integer)

report() {
  local f dur peak
  printf '%-28s %8s %8s\n' file seconds peak
  for f in "$out"/*.wav "$out"/*.WAV; do
    [ -e "$f" ] || continue
    dur=$(soxi -D "$f")
    peak=$(sox "$f" -n stat 2>&1 | awk '/Maximum amplitude/ { max = $3 } /Minimum amplitude/ { min = -$3 }
                                       END { printf "%.3f", (max > min ? max : min) }')
    printf '%-28s %8.3f %8s\n' "$(basename "$f")" "$dur" "$peak"
  done | sort -k2 -n
}

if [ "${1:-}" = "--report" ]; then
  report
  exit 0
fi

for tool in espeak-ng sox soxi; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install espeak-ng sox)" >&2; exit 1; }
done

# Repeatable mode: the same noise and dither every run, so regenerating changes no file.
sox() { command sox -R "$@"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One spoken word: trimmed of silence at both ends, sped up (pitch kept) until it fits,
# softened at the edges against clicks and normalised to -1 dBFS.
speak() {
  local text=$1 target=$2 dur factor
  espeak-ng -v de -s 175 -w "$work/raw.wav" "$text"
  sox "$work/raw.wav" "${format[@]}" "$work/trim.wav" \
    silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse
  dur=$(soxi -D "$work/trim.wav")
  factor=$(awk -v d="$dur" -v m="$maxLetterSeconds" 'BEGIN { f = d / m; printf "%.3f", (f > 1 ? f : 1) }')
  sox "$work/trim.wav" "${format[@]}" "$target" tempo -s "$factor" fade t 0.004 0 0.02 norm -1
}

count=0
while IFS=$'\t' read -r code name text; do
  case "$code" in '#'* | '') continue ;; esac
  speak "$text" "$out/$name"
  count=$((count + 1))
done <"$table"
echo "$count spoken letters written"

# The start-up greeting: three quick rising chirps, the last one longer and falling away,
# with a little room around them.
for i in 1 2 3; do
  len=0.07
  [ "$i" = 3 ] && len=0.2
  sox -n "${format[@]}" "$work/chirp$i.wav" \
    synth "$len" sine "$((1800 + i * 250))-$((3200 + i * 300))" fade q 0.01 "$len" 0.05
  sox -n "${format[@]}" "$work/gap$i.wav" trim 0 0.06
done
sox "$work/chirp1.wav" "$work/gap1.wav" "$work/chirp2.wav" "$work/gap2.wav" "$work/chirp3.wav" \
  "${format[@]}" "$out/ZIRPO.WAV" pad 0 0.12 gain -8 reverb 30 50 40 channels 1 norm -3

# The default click: a 25 ms burst of bright noise with a fast decay, like a key switch.
sox -n "${format[@]}" "$work/noise.wav" synth 0.025 whitenoise
sox -n "${format[@]}" "$work/tick.wav" synth 0.025 sine 2400
sox -m "$work/noise.wav" "$work/tick.wav" "${format[@]}" "$out/Klick.wav" \
  highpass 1500 fade q 0 0.025 0.022 norm -3

report
