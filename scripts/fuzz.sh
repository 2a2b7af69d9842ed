#!/usr/bin/env bash
# Fuzzes the save loader with libFuzzer for SECONDS (default 60): builds with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, seeds the corpus with valid
# saves, and stops at the first crash, leak or allocation above 256 MB (the input is then in
# build-fuzz/fuzz/crash-*). The corpus grows across runs.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DLINGXU_FUZZ=ON -DLINGXU_TESTS=OFF -DLINGXU_BENCH=OFF -DLINGXU_WERROR=ON
cmake --build build-fuzz -j4 --target fuzz_save_loader save_fuzz_seed

corpus=build-fuzz/fuzz/corpus
mkdir -p "$corpus"
build-fuzz/fuzz/save_fuzz_seed "$corpus"
cd build-fuzz/fuzz
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
./fuzz_save_loader -max_total_time="$seconds" -malloc_limit_mb=256 -rss_limit_mb=2048 \
  -max_len=262144 -print_final_stats=1 corpus
