#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source, test, fuzz, benchmark, script and build file of the
# project its licence line as the first line (after a `#!` line or an XML
# declaration, which must stay first): `// SPDX-...` in C++, `# SPDX-...` in
# shell, CMake and similar files, an XML comment in XML. Running it again
# changes nothing.
#   scripts/add-spdx.sh           add the line where it is missing
#   scripts/add-spdx.sh --check   only list the files without it; exit 1 if any
# The fuzzers' seed inputs are data, not source, and are left alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
licence='SPDX-License-Identifier: GPL-3.0-or-later'
check=false
[ "${1-}" = --check ] && check=true

# The line a file gets, by its kind; nothing for a kind this script does
# not know (which fails: a new kind of file needs a decision here).
line_for() {
  case $(basename "$1") in
    *.cpp | *.h | *.h.in | *.cpp.in) echo "// $licence" ;;
    *.sh | *.cmake | CMakeLists.txt | *.py | *.dict | *.supp | postinst) echo "# $licence" ;;
    *.ts | *.xml) echo "<!-- $licence -->" ;;
    *) head -c 2 "$1" | grep -q '^#!' && echo "# $licence" ;;
  esac
}

files() {
  cd "$root"
  find src tests fuzz bench scripts -type f -not -path 'fuzz/corpus/*'
  echo CMakeLists.txt
  find packaging -type f \( -name CMakeLists.txt -o -name '*.cmake' -o -name postinst \)
}

missing=0
while IFS= read -r file; do
  path=$root/$file
  want=$(line_for "$path") || true
  if [ -z "$want" ]; then
    echo "add-spdx: no licence line known for the kind of $file" >&2
    missing=1
    continue
  fi
  # The line goes after a first line that must stay first.
  at=1
  first=$(head -n 1 "$path")
  [[ $first == '#!'* || $first == '<?xml'* ]] && at=2
  current=$(sed -n "${at}p" "$path")
  [ "$current" = "$want" ] && continue
  if [[ $current == *SPDX-License-Identifier:* ]]; then
    echo "add-spdx: $file has another licence line: $current" >&2
    missing=1
    continue
  fi
  if $check; then
    echo "add-spdx: $file does not start with: $want" >&2
    missing=1
    continue
  fi
  # Rewritten in place, so the file keeps its mode.
  tmp=$(mktemp)
  if [ "$at" -eq 2 ]; then
    { head -n 1 "$path"; echo "$want"; tail -n +2 "$path"; } >"$tmp"
  else
    { echo "$want"; cat "$path"; } >"$tmp"
  fi
  cat "$tmp" >"$path"
  rm -f "$tmp"
  echo "add-spdx: $file"
done < <(files)
exit $missing
