#!/usr/bin/env bash
# The long random-play soak, on demand: scripts/soak.sh [EVENTS] [SHARDS] [BUILD]
# (default 1000000 events in 4 shards side by side, the build in "build"; a
# sanitizer build folder works too). Every shard runs its own seeds through
# the game's --script runner and checks each run as the CI soak does; a
# progress line sums them every half minute. Each shard's log, with the
# seeds that failed and how to replay them, is BUILD/soak-N.log.
set -euo pipefail
cd "$(dirname "$0")/.."

events=${1:-1000000}
shards=${2:-4}
build=${3:-build}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

cmake --build "$build" -j3 --target reliability_tests tivana-rudod
per_shard=$(( (events + shards - 1) / shards ))
pids=()
for shard in $(seq 0 $((shards - 1))); do
  TIVANA_SOAK_EVENTS=$per_shard TIVANA_SOAK_FIRST_SEED=$((1000000 + shard * 100000)) \
    "$build/tests/reliability_tests" --gtest_filter='Soak.*' > "$build/soak-$shard.log" 2>&1 &
  pids+=($!)
done

progress() {
  local done=0 failed=0 line
  for shard in $(seq 0 $((shards - 1))); do
    line=$(grep '^soak:' "$build/soak-$shard.log" | tail -1 || true)
    [ -n "$line" ] || continue
    done=$(( done + $(sed -E 's/^soak: ([0-9]+)\/.*/\1/' <<<"$line") ))
    failed=$(( failed + $(sed -E 's/.* ([0-9]+) failed.*/\1/' <<<"$line") ))
  done
  echo "soak: $done/$events events, $failed scripts failed ($(date -u +%H:%M:%S))"
}

while kill -0 "${pids[@]}" 2>/dev/null; do
  sleep 30
  progress
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
progress
for shard in $(seq 0 $((shards - 1))); do grep '^soak:' "$build/soak-$shard.log" | tail -1; done
exit $status
