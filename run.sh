#!/usr/bin/env bash
# Builds the command-line program, lays out runtime/ from data/ and examples/ (the bases are
# compiled there by the program itself, scripts/runtime.sh), and runs the program in runtime/.
# Arguments are passed to meltora-cli; studies are in etudes/, e.g. ./run.sh bed etudes/GRISE_VF.D
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh >&2

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" --target meltora-cli >&2
cli="$PWD/build/default/src/meltora-cli"
scripts/runtime.sh "$cli" runtime >&2 || echo "run.sh: the bases in runtime/ are not compiled yet" >&2
cd runtime
exec "$cli" "$@"
