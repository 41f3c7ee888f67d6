#!/usr/bin/env bash
# Builds the command-line program, lays out runtime/ from data/ and examples/ (the bases are
# compiled there by the program itself, scripts/runtime.sh), and runs the program in runtime/.
# Without arguments it computes the optimal charge bed of the cold-blast example and prints it;
# arguments are passed to meltora-cli, e.g. ./run.sh pivot etudes/GS_VC_O2.D
# ./run.sh window [STUDY] builds the desktop program and opens its window in runtime/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh >&2

window=false
if [ "${1:-}" = window ]; then
  window=true
  shift
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh window: the window needs a display (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
    echo "  Start it from a desktop session, or through Xvfb: xvfb-run ./run.sh window" >&2
    exit 1
  fi
fi

cmake --preset default >/dev/null
targets=(meltora-cli)
$window && targets+=(meltora)
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)" --target "${targets[@]}" >&2
cli="$PWD/build/default/src/meltora-cli"
scripts/runtime.sh "$cli" runtime >&2
cd runtime
if $window; then
  exec "$OLDPWD/build/default/src/meltora" Mel_Def.OPT "$@"
fi
if [ $# -eq 0 ]; then
  set -- bed etudes/GRISE_VF.D
fi
exec "$cli" "$@"
