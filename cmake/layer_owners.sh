#!/usr/bin/env bash
# Usage: layer_owners.sh LIBRARY... (the layers' static libraries, lowest first)
#
# A class or namespace belongs to the layer that defines its functions: a layer above may call
# them, never define one. Otherwise the lower layer cannot link without the higher one, and what
# its functions do depends on who links it. Fails, naming the function's owner, when a library
# defines a function whose class or namespace has functions defined in a library listed before it.
set -euo pipefail

# The class or namespace of every function a library defines for others to link (nm type T),
# demangled: "面板::wj() const" gives "面板".
qualifiers() {
  nm -C --defined-only "$1" | awk '$2 == "T"' | cut -d' ' -f3- | sed -E 's/\(.*$//' |
    awk -F'::' 'NF > 1 { $NF = ""; print }' OFS='::' | sed 's/::$//' | grep -v '^std\b' | sort -u ||
    true
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
libraries=("$@")
for i in "${!libraries[@]}"; do qualifiers "${libraries[$i]}" >"$work/$i"; done

status=0
for i in "${!libraries[@]}"; do
  for ((j = 0; j < i; ++j)); do
    while IFS= read -r owner; do
      echo "$(basename "${libraries[$i]}") defines a function of $owner, which" \
        "$(basename "${libraries[$j]}") defines" >&2
      status=1
    done < <(comm -12 "$work/$j" "$work/$i")
  done
done
exit $status
