#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# g++ 12 miscompiles two coroutine forms that look harmless and crash only
# at run time (seen under AddressSanitizer):
#   - awaiting a task temporary inside an if/while condition:
#       if (!co_await writeKeyMode())        -> auto written = writeKeyMode();
#                                               if (!co_await written)
#   - a lambda temporary inside the awaited expression:
#       co_await io.run([=] { ... })         -> auto job = io.run([=] { ... });
#                                               co_await job;
# This check keeps both out of the tree.
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
status=0
hits=$(grep -rnE '(if|while) \(.*co_await[[:space:]]+[A-Za-z_][A-Za-z0-9_:.>-]*\(' \
         "$root/src" "$root/tests" --include='*.cpp' --include='*.h')
if [ -n "$hits" ]; then
  echo "Await a named task, not a temporary, in a condition:"
  echo "$hits"
  status=1
fi
hits=$(grep -rnE 'co_await[^;]*\(\[[^]]*\]' "$root/src" "$root/tests" \
         --include='*.cpp' --include='*.h' | grep -v 'coroutine_lint')
if [ -n "$hits" ]; then
  echo "Bind the task before awaiting it; a lambda temporary sits in this co_await:"
  echo "$hits"
  status=1
fi
exit $status
