#!/usr/bin/env bash
# Draws the trainer's icons and bitmaps with ImageMagick into trainer/resources/.
# Run again after changing a picture; the PNGs are committed.
set -euo pipefail
out=$(cd "$(dirname "$0")/.." && pwd)/trainer/resources
cd "$out"
light='rgb(255,255,255)'; face='rgb(192,192,192)'; shadow='rgb(128,128,128)'; dark='rgb(64,64,64)'

# 103: the status strip, 64 x 20. Raised outer edge, a sunken groove for the texts.
# Columns 0-4 and 59-63 are the ends; 6-25 are stretched across the middle.
convert -size 64x20 "xc:$face" \
  -fill none -stroke "$light" -draw "line 0,0 63,0" -draw "line 0,0 0,19" \
  -stroke "$dark" -draw "line 0,19 63,19" -draw "line 63,0 63,19" \
  -stroke "$shadow" -draw "line 3,3 60,3" -draw "line 3,3 3,16" \
  -stroke "$light" -draw "line 3,16 60,16" -draw "line 60,3 60,16" \
  -define png:color-type=2 103.png

# 102: the separator between two fields, 10 x 20: the strip's edges and a double groove.
convert -size 10x20 "xc:$face" \
  -fill none -stroke "$light" -draw "line 0,0 9,0" \
  -stroke "$dark" -draw "line 0,19 9,19" \
  -stroke "$light" -draw "line 3,3 3,16" \
  -stroke "$shadow" -draw "line 4,2 4,17" \
  -stroke "$light" -draw "line 5,2 5,17" \
  -stroke "$shadow" -draw "line 6,3 6,16" \
  -define png:color-type=2 102.png

# FINGRICO: the program icon, a key cap "F" with the home-row bump and a finger tip on it.
convert -size 64x64 xc:none \
  -fill "$dark" -stroke none -draw "roundrectangle 4,10 59,61 9,9" \
  -fill "rgb(236,236,228)" -draw "roundrectangle 4,6 57,57 9,9" \
  -fill "rgb(212,212,204)" -draw "roundrectangle 11,11 50,50 6,6" \
  -fill "rgb(30,60,140)" -font DejaVu-Sans-Bold -pointsize 34 -gravity center -annotate +0-3 "F" \
  -gravity northwest -fill "rgb(30,60,140)" -draw "roundrectangle 22,42 39,45 1,1" \
  -fill "rgb(238,190,160)" -stroke "rgb(150,90,60)" -strokewidth 2 \
  -draw "roundrectangle 40,30 62,70 10,10" \
  -fill "rgb(250,235,225)" -stroke none -draw "roundrectangle 45,34 57,44 5,5" \
  FINGRICO.png

# KEYBOARD: a small keyboard, 32 x 32.
args=(-size 32x32 xc:none -fill "$dark" -draw "roundrectangle 1,7 30,25 3,3" -fill "rgb(235,235,235)")
for row in 0 1 2; do
  y=$((10 + row * 4))
  for col in 0 1 2 3 4 5; do
    x=$((4 + col * 4 + (row % 2)))
    args+=(-draw "rectangle $x,$y $((x + 2)),$((y + 2))")
  done
done
args+=(-draw "rectangle 8,22 23,23")
convert "${args[@]}" KEYBOARD.png

echo "pictures written to $out"
