#!/usr/bin/env bash
# Installs what is missing, builds the game optimised (with its generated pictures and sounds)
# and opens the window. Arguments go to the game: --data-dir DIR, --seed N, --font FILE[:INDEX].
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINGXU_TESTS=OFF -DLINGXU_BENCH=OFF
cmake --build build-play -j "$(nproc)" --target lingxu
exec ./build-play/lingxu "$@"
