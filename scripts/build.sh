#!/usr/bin/env bash
# Configures and builds pttkeys into a build folder.
#   scripts/build.sh [build-dir] [extra cmake options...]
#
# Compiles through ccache when it is installed. The cache lives outside the
# clone and ignores the clone's folder, so a fresh clone elsewhere (as CI
# makes for every run) turns an unchanged file's compile into a look-up.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
shift || true

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/pttkeys-ccache}
  export CCACHE_BASEDIR=$root
  export CCACHE_NOHASHDIR=true
  # Precompiled headers are rebuilt in every clone: without these the cache
  # would refuse every file that includes one.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
