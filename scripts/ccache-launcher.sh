#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler launcher of every build folder: the compiler through ccache
# with this clone's settings, so `cmake --build` by hand shares the cache
# with scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/pttkeys-ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# A fresh clone in another folder (as CI makes for every run) still hits.
export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=true
# Precompiled headers are rebuilt in every clone: without these the cache
# would refuse every file that includes one.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Each cache hit hashes every file its source included, the precompiled
# header too: hundreds of megabytes with the sanitizers on, 1.5 s per hit.
# The inode cache hashes each file once per build and reuses the result
# while the file stays the same (same inode, size and times).
export CCACHE_INODECACHE=true

exec ccache "$@"
