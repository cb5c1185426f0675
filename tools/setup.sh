#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds the program directory and then
# either starts the trainer ("run") or runs every test ("test"). The test command builds a second
# time with clang and the address and undefined-behaviour sanitizers (build-san) and runs the
# tests there again, together with a short run of every fuzz harness.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-test}
build=${TASTAVOX_BUILD_DIR:-$here/build}
san=${TASTAVOX_SAN_BUILD_DIR:-$here/build-san}

packages=(
  # compiler and build
  g++ cmake ninja-build pkg-config
  # Qt 6: widgets, sound output, tests
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins libqt6multimedia6
  libgl-dev libxkbcommon-dev libfontconfig-dev
  # sound back end of Qt Multimedia
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # metric-compatible stand-ins for "Courier New" and "Arial"
  fonts-liberation
  # benchmarks
  libbenchmark-dev
  # the installer: LZ expansion, checking and opening its menu entries
  libmspack-dev desktop-file-utils xdg-utils
  # the sanitizer and fuzz build: clang, its sanitizer and libFuzzer run-times, and the
  # symbolizer that turns their reports into file and line
  clang libclang-rt-14-dev llvm
  # a virtual X server for screenshots and start-up measurements
  xvfb xauth xdotool imagemagick x11-utils
  # bench/compare.sh: a window manager on that server and the German key map, and what its
  # window watcher is built with
  openbox x11-xkb-utils libx11-dev libxtst-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

case "$mode" in
  run)
    exec "$build/fingrafo/fingrafo"
    ;;
  test)
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
    # The two halves are timed so the cost of the sanitizer half stays visible in every log.
    main_seconds=$SECONDS
    echo "build/ done: ${main_seconds} s"
    cmake -S "$here" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DTASTAVOX_FUZZ=ON -DTASTAVOX_BENCHMARKS=OFF
    cmake --build "$san" -j "$(nproc)"
    cd "$san"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
    echo "build-san/ done: $((SECONDS - main_seconds)) s (whole run ${SECONDS} s)"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
