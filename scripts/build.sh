#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds pttkeys into a build folder.
#   scripts/build.sh [build-dir] [extra cmake options...]
#
# Compiles through ccache when it is installed (scripts/ccache-launcher.sh
# holds its settings). The cache lives outside the clone and ignores the
# clone's folder, so a fresh clone elsewhere (as CI makes for every run) turns
# an unchanged file's compile into a look-up.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
shift || true

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$root/scripts/ccache-launcher.sh")
fi

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
