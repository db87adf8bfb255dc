#!/usr/bin/env bash
# The compiler launcher of every build folder: runs the compiler through
# ccache with this clone's settings, so `cmake --build` by hand shares the
# cache with scripts/build.sh.
#
# A precompiled header is hundreds of megabytes with the sanitizers on, and
# ccache hashes it again for every source that uses it: about 1.5 s per cache
# hit. So once a header is precompiled, its checksum goes into a small file
# beside it ("cmake_pch.hxx.gch.sum"), and ccache hashes that instead
# (pch_external_checksum). The file is removed before the header is rebuilt
# and written only after a successful build, so it never describes an older
# header.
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
export CCACHE_PCH_EXTSUM=true

output=
previous=
for argument in "$@"; do
  [ "$previous" = -o ] && output=$argument
  previous=$argument
done

case $output in
  *.gch | *.pch)
    rm -f "$output.sum"
    ccache "$@"
    ccache --checksum-file "$output" >"$output.sum.tmp"
    mv "$output.sum.tmp" "$output.sum"
    ;;
  *) exec ccache "$@" ;;
esac
