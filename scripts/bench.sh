#!/usr/bin/env bash
# Builds the benchmarks optimised into build-rel/ and runs them: all of them, or the ones named
# (data, render, saves, ui, world). Extra Google Benchmark flags go after `--`.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

names=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  names+=("$1")
  shift
done
[ "${1:-}" = "--" ] && shift
if [ ${#names[@]} -eq 0 ]; then
  for dir in bench/*/; do names+=("$(basename "$dir")"); done
fi

targets=()
for name in "${names[@]}"; do
  if [ ! -f "bench/$name/CMakeLists.txt" ]; then
    echo "No benchmark named '$name' (one of: $(ls bench | grep -v CMakeLists | tr '\n' ' '))" >&2
    exit 2
  fi
  targets+=("bench_$name")
done

cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINGXU_TESTS=OFF
cmake --build build-rel -j "$(nproc)" --target "${targets[@]}"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for name in "${names[@]}"; do
  echo "== $name"
  "build-rel/bench/$name/bench_$name" "$@"
done
