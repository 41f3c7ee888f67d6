#!/usr/bin/env bash
# The installed program for a new user: cmake --install into a fresh prefix, then the window
# started without a parameter in an empty home lays out the per-user folder, in which the
# cold-blast example computes.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/usr local"
home="$work/home"
mkdir -p "$home"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/meltora bin/meltora-cli share/applications/meltora.desktop \
         share/icons/hicolor/scalable/apps/meltora.svg share/meltora/Mel_Def.OPT \
         share/meltora/THERMO.txt share/meltora/examples/GRISE_VF.D \
         share/man/man1/meltora-cli.1 share/doc/Meltora/GUIDE.md; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
grep -q '^Exec=meltora$' "$prefix/share/applications/meltora.desktop"

# The window stays open until it is closed: a run that is still there after a few seconds
# started well.
status=0
(cd "$work" && env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
   timeout 5 "$prefix/bin/meltora") || status=$?
[ "$status" -eq 124 ] || { echo "meltora ended with status $status" >&2; exit 1; }

user="$home/.local/share/meltora"
for f in Mel_Def.OPT bases/THERMO.DAT bases/FERRAILLES.BAS etudes/GRISE_VF.D; do
  [ -e "$user/$f" ] || { echo "not laid out: $f" >&2; exit 1; }
done
(cd "$user" && "$prefix/bin/meltora-cli" --quiet bed etudes/GRISE_VF.D)
[ -s "$user/etudes/GRISE_VF.LIT" ] || { echo "no results" >&2; exit 1; }
echo "installed program OK"
