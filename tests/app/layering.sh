#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a library under src/ includes a header of a library it does not
# link (a lower layer reaching up), or when protocol/ includes Qt.
#   layering.sh SOURCE_DIR LAYERS_FILE
# LAYERS_FILE is written by tests/CMakeLists.txt from the CMake targets: one
# line per library, its folder under src/ and the folders of the pttkeys
# libraries it links directly.
set -euo pipefail
src=$1/src
declare -A links
while read -r layer deps; do
  links[$layer]="$deps"
done <"$2"

# Everything a layer may include: itself and what it links, transitively.
reachable() {
  local -A seen=()
  local todo=("$1") next
  while ((${#todo[@]})); do
    next=${todo[0]}
    todo=("${todo[@]:1}")
    [[ -n ${seen[$next]:-} ]] && continue
    seen[$next]=1
    for dep in ${links[$next]:-}; do todo+=("$dep"); done
  done
  echo "${!seen[@]}"
}

failures=0
for layer in "${!links[@]}"; do
  allowed=" $(reachable "$layer") "
  while IFS=: read -r file line text; do
    target=${text#*\"}
    target=${target%%/*}
    # Only the folders that are libraries count ("support/..." and the like
    # are not layers).
    [[ -n ${links[$target]+set} ]] || continue
    if [[ $allowed != *" $target "* ]]; then
      echo "$file:$line: $layer includes $target, which it does not link: $text"
      failures=$((failures + 1))
    fi
  done < <(grep -rnE '^\s*#\s*include\s*"[a-z_]+/' "$src/$layer" || true)
done

# The protocol layer is plain C++: byte vectors in, values out.
if grep -rnE '^\s*#\s*include\s*<Q' "$src/protocol"; then
  echo "protocol/ includes Qt"
  failures=$((failures + 1))
fi

if ((failures)); then
  echo "$failures layering fault(s)"
  exit 1
fi
echo "layering ok: ${!links[*]}"
