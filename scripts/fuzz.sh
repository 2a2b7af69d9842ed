#!/usr/bin/env bash
# Fuzzes with libFuzzer for SECONDS (default 60) each target, or only TARGET:
#   save       the save loader (whole files and payloads behind a checked frame)
#   tables     the table readers, one of the nine tables at a time
#   templates  the template reader, and what it reads built, laid out and drawn
# Builds with clang under AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, seeds
# each corpus with valid inputs (saves, the shipped tables, the shipped templates), and stops at
# the first crash, leak, allocation above 256 MB or resident memory above 2 GB; the input is then
# in build-fuzz/fuzz/TARGET-crash-* (or -leak-, -oom-, -timeout-). The corpora in
# build-fuzz/fuzz/corpus/TARGET grow across runs.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
all=(save tables templates)
if [ $# -ge 2 ]; then targets=("$2"); else targets=("${all[@]}"); fi
for target in "${targets[@]}"; do
  case "$target" in
    save | tables | templates) ;;
    *)
      echo "No fuzz target named '$target' (one of: ${all[*]})" >&2
      exit 2
      ;;
  esac
done

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DLINGXU_FUZZ=ON -DLINGXU_TESTS=OFF -DLINGXU_BENCH=OFF -DLINGXU_WERROR=ON
cmake --build build-fuzz -j4 --target fuzz_save_loader save_fuzz_seed fuzz_tables fuzz_templates

fuzz=build-fuzz/fuzz
seed() {
  local target="$1" corpus="$fuzz/corpus/$1"
  mkdir -p "$corpus"
  case "$target" in
    save) "$fuzz/save_fuzz_seed" "$corpus" ;;
    tables)
      # The first byte picks the table, in the order the game reads them.
      local i=0
      for name in 家 据点 道具 开局 尸潮分级 僵尸 npc 工作台等级 等级; do
        for dir in resources/XML tests/data/表格/fixtures/XML; do
          { printf "\\x$(printf %02x "$i")"; cat "$dir/$name.xml"; } \
            >"$corpus/seed-$i-$(basename "$(dirname "$dir")")"
        done
        i=$((i + 1))
      done
      ;;
    templates)
      local n=0
      while IFS= read -r -d '' file; do
        cp "$file" "$corpus/seed-$n"
        n=$((n + 1))
      done < <(find resources/预制体 resources/画布.xml -name '*.xml' -print0)
      ;;
  esac
}
binary() {
  case "$1" in
    save) echo fuzz_save_loader ;;
    tables) echo fuzz_tables ;;
    templates) echo fuzz_templates ;;
  esac
}

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for target in "${targets[@]}"; do
  echo "== $target"
  seed "$target"
  "$fuzz/$(binary "$target")" -max_total_time="$seconds" -malloc_limit_mb=256 -rss_limit_mb=2048 \
    -max_len=262144 -print_final_stats=1 -artifact_prefix="$fuzz/$target-" "$fuzz/corpus/$target"
done
