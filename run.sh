#!/usr/bin/env bash
# Builds the command-line program, lays out runtime/ from data/ and examples/ (the bases are
# compiled there by the program itself, scripts/runtime.sh), and runs the program in runtime/.
# Without arguments it computes the optimal charge bed of the cold-blast example and prints it;
# arguments are passed to meltora-cli, e.g. ./run.sh pivot etudes/GS_VC_O2.D
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh >&2

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" --target meltora-cli >&2
cli="$PWD/build/default/src/meltora-cli"
scripts/runtime.sh "$cli" runtime >&2
cd runtime
if [ $# -eq 0 ]; then
  set -- bed etudes/GRISE_VF.D
fi
exec "$cli" "$@"
