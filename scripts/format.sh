#!/usr/bin/env bash
# Formats every C++ file of the repository (tracked or new, not ignored) with its .clang-format;
# with --check it changes nothing and fails, naming each file and line, when one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -d '' files < <(git -c core.quotepath=off ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}" || {
    echo "Not formatted: run bash scripts/format.sh" >&2
    exit 1
  }
else
  clang-format -i "${files[@]}"
fi
