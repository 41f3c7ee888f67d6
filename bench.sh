#!/usr/bin/env bash
# Builds and runs the benchmarks (bench/). Arguments are passed to each benchmark program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# The optimisation level the program is built with (the default preset); GCC 12 at -O3 also
# reports a false -Wrestrict in std::string concatenation.
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMELTORA_BENCH=ON \
  -DMELTORA_TESTS=OFF >/dev/null
cmake --build build/bench -j "$(nproc 2>/dev/null || echo 2)"
for program in build/bench/bench/*; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  echo "== $(basename "$program") =="
  "$program" "$@"
done
