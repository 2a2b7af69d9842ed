#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is formatted, builds with g++ under
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test with CTest, then builds
# everything with clang as well (clang rejects full-width punctuation typed into an identifier,
# which g++ accepts).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
bash scripts/format.sh --check

jobs=$(nproc)
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ \
  -DLINGXU_SANITIZE=ON -DLINGXU_WERROR=ON
cmake --build build -j "$jobs"

cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DLINGXU_WERROR=ON -DLINGXU_BENCH=OFF
cmake --build build-clang -j "$jobs"

ctest --test-dir build --output-on-failure -j "$jobs"
