#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test, headless.
# Then builds the tests again with the address and undefined-behaviour
# sanitizers and runs them once more (the random-play soak among them, on the
# sanitized game). Last, builds the game with clang and runs each fuzz
# harness for a short fixed time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/check-layers.sh

bash scripts/install-deps.sh

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# Leak checking is off: the GL driver is unloaded before the process ends and
# its own allocations would be reported with no name to tell them apart.
export ASAN_OPTIONS=detect_leaks=0
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTIVANA_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs")

bash scripts/fuzz.sh 20
