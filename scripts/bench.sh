#!/usr/bin/env bash
# Builds the benchmarks optimised into build-rel/ and runs them: all of them, or the ones named
# (data, frames, idle, memory, render, saves, start, ui, world). Extra Google Benchmark flags go
# after `--`. The window benchmarks (frames, idle, memory, start) run the game under a private X
# server: Xvfb is installed for them when missing (as root; otherwise the command is printed).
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

needs_x=0
for name in "${names[@]}"; do
  case "$name" in frames | idle | memory | start) needs_x=1 ;; esac
done
if [ "$needs_x" = 1 ] && ! command -v Xvfb >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The window benchmarks need Xvfb. Install it as root with:" >&2
    echo "  apt-get update && apt-get install -y xvfb" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xvfb ||
    { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xvfb; }
fi

cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DLINGXU_TESTS=OFF
cmake --build build-rel -j "$(nproc)" --target "${targets[@]}"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for name in "${names[@]}"; do
  echo "== $name"
  "build-rel/bench/$name/bench_$name" "$@"
done
