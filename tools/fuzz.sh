#!/usr/bin/env bash
# Runs one fuzz harness for long:  tools/fuzz.sh NAME SECONDS [libFuzzer options ...]
# NAME is a harness of tests/fuzz/ without "_fuzz" (ini_file, lesson_store, ...). Builds the
# clang sanitizer build (build-san) when needed. New inputs go to a work corpus outside the
# repository that starts from the seed corpus; inputs that break a property land in its
# "crashes" folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
san=${TASTAVOX_SAN_BUILD_DIR:-$here/build-san}
if [ $# -lt 2 ]; then
  echo "usage: $0 NAME SECONDS [libFuzzer options ...]" >&2
  echo "harnesses: $(cd "$here/tests/fuzz" && ls ./*_fuzz.cpp | sed 's|^\./||; s|_fuzz\.cpp$||' | tr '\n' ' ')" >&2
  exit 2
fi
name=$1
seconds=$2
shift 2
if [ ! -f "$here/tests/fuzz/${name}_fuzz.cpp" ]; then
  echo "no harness tests/fuzz/${name}_fuzz.cpp" >&2
  exit 2
fi

if [ ! -f "$san/build.ninja" ]; then
  cmake -S "$here" -B "$san" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTASTAVOX_FUZZ=ON -DTASTAVOX_BENCHMARKS=OFF
fi
cmake --build "$san" --target "${name}_fuzz" -j 2

work=${TASTAVOX_FUZZ_WORK:-${XDG_CACHE_HOME:-$HOME/.cache}/tastavox-fuzz}/$name
mkdir -p "$work/corpus" "$work/crashes"
echo "work corpus: $work/corpus   findings: $work/crashes"
# The first folder receives the new inputs; the seed corpus is only read.
exec "$san/fuzz/${name}_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$work/crashes/" "$@" "$work/corpus" "$here/tests/fuzz/corpus/$name"
