#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (folder build-fuzz) and runs each
# for SECONDS (default 30) from its seed corpus in fuzz/corpus; a crash, a
# hang or a sanitizer report fails it, and the input that did it is left in
# build-fuzz/findings. scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVANA_FUZZ=ON > /dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_all

export ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir -p build-fuzz/findings
status=0
for harness in StoredRecordFuzz:stored_record AtlasFuzz:atlas ParticleConfigFuzz:particles PngFuzz:png \
               ScenarioScriptFuzz:script; do
  name=${harness%%:*}
  seeds=fuzz/corpus/${harness##*:}
  work=build-fuzz/corpus-$name
  mkdir -p "$work"
  echo "fuzz: $name for ${seconds}s"
  if ! "build-fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix=build-fuzz/findings/"$name"- "$work" "$seeds" > "build-fuzz/$name.log" 2>&1; then
    echo "fuzz: $name FAILED (see build-fuzz/$name.log and build-fuzz/findings)"
    tail -30 "build-fuzz/$name.log"
    status=1
  fi
  grep -E '^stat::number_of_executed_units' "build-fuzz/$name.log" || true
done
exit $status
