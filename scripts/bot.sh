#!/usr/bin/env bash
# The balance bot over ten seeds (or the seeds given), in the optimised build: per seed the game
# year in which the journey reached each map (- never), when it ended (+ alive at the cap) and its
# level, and how long a sensible player that stays on the first map and an idle one lasted.
# Options after the seeds go to the game (e.g. --bot-years 300).
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=()
while [[ $# -gt 0 && "$1" != --* ]]; do seeds+=("$1"); shift; done
[[ ${#seeds[@]} -gt 0 ]] || seeds=(1 2 3 4 5 6 7 8 9 10)

if [[ -z "${LINGXU_BOT_NO_BUILD:-}" ]]; then
  cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINGXU_TESTS=OFF \
    -DLINGXU_BENCH=OFF >/dev/null
  cmake --build build-play -j "$(nproc)" --target lingxu >/dev/null
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for seed in "${seeds[@]}"; do
  ./build-play/lingxu --headless --bot --seed "$seed" "$@" >"$out/$seed.txt" &
done
wait

{
  printf 'seed\tmap0\tmap1\tmap2\tmap3\tmap4\tmap5\tmap6\tmap7\tend\tlevel\tfirst-map\tidle\n'
  for seed in "${seeds[@]}"; do grep '^table' "$out/$seed.txt" | cut -f2-; done
} | column -t -s $'\t'
echo "(game years; map columns: arrival; end: + alive at the cap; first-map: a sensible player that never travels; idle: rests only)"
