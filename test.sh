#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build and a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
status=0
for preset in default asan; do
  echo "== $preset build ==" >&2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if ! ctest --preset "$preset" -j "$jobs"; then
    status=1
  fi
done
exit $status
