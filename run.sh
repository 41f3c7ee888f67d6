#!/usr/bin/env bash
# Builds the command-line program and runs it. Arguments are passed to meltora-cli.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh >&2

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" --target meltora-cli >&2
exec build/default/src/meltora-cli "$@"
