#!/usr/bin/env bash
# Installs what is needed, builds the game and its art, and starts it in a
# window. Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target tivana-rudod
exec ./build/tivana-rudod "$@"
