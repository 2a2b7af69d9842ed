#!/usr/bin/env bash
# A picture of every screen: builds the game optimised (as scripts/play.sh does) and plays the
# screen tour tests/scenarios/截图巡览.txt offscreen, writing one PNG per step "shoot NAME" into
# the folder given (made if missing), plus 99-结束.png of the screen the tour ends on.
#   bash scripts/tour.sh FOLDER [--seed N] [--font FILE[:INDEX]] [--resources DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ "${1#-}" != "$1" ]; then
  echo "usage: bash scripts/tour.sh FOLDER [game options]" >&2
  exit 2
fi
folder=$1
shift
mkdir -p "$folder"

bash scripts/deps.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINGXU_TESTS=OFF -DLINGXU_BENCH=OFF
cmake --build build-play -j "$(nproc)" --target lingxu

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} ./build-play/lingxu \
  --screenshot "$folder/99-结束.png" --script tests/scenarios/截图巡览.txt "$@"
echo "pictures in $folder"
