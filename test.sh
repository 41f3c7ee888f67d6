#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build and a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# The workbook's tests need a headless LibreOffice; without it they say they were skipped. A
# LibreOffice already there is kept (the -nogui packages replace the full ones).
command -v soffice >/dev/null || scripts/deps.sh libreoffice-calc-nogui ||
  echo "LibreOffice is not installed: the tests labelled libreoffice will be skipped" >&2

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
