#!/usr/bin/env bash
# Lays out a runtime folder from the installation sources and compiles its bases with the
# program itself.
# Usage: scripts/runtime.sh CLI [DIR]     (DIR defaults to runtime/)
#
#   DIR/Mel_Def.OPT    the default configuration (bases in bases/, studies in etudes/)
#   DIR/bases/         THERMO.txt, GAZ.txt, the material workbook and its three exported files,
#                      the templates
#   DIR/etudes/        the example studies (a study already there is kept)
#
# The program then does the compiling: its start-up compiles THERMO.txt and GAZ.txt into the
# compiled thermochemical file and deletes them, and "refresh" turns each exported material
# file into its compiled base and deletes it. Nothing compiled is kept in the repository.
# The layout is made again when a source in data/ is newer than the last layout, or when the
# last layout was made for an older form of the compiled files (the stamp holds that form).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
dir="${2:-$root/runtime}"
stamp="$dir/.laid-out"
compiled_form="checksummed"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$compiled_form" ] &&
  [ -z "$(find "$root/data" -newer "$stamp" -type f -print -quit)" ]; then
  exit 0
fi

mkdir -p "$dir/bases" "$dir/etudes"
cp "$root/data/Mel_Def.OPT" "$dir/"
# The workbook goes first: the exported files, copied after it, are newer, so the refresh takes
# them as they are and needs no spreadsheet.
cp "$root/data/MATIERES.fods" "$dir/bases/"
cp "$root/data/THERMO.txt" "$root/data/GAZ.txt" "$root/data/FERRAILLES.TXT" \
  "$root/data/FONTES.TXT" "$root/data/ADDITIONS.TXT" "$root/data/DONNEES.CAN" \
  "$root/data/SORTIES.CAN" "$dir/bases/"
for study in "$root"/examples/*.D; do
  [ -e "$dir/etudes/$(basename "$study")" ] || cp "$study" "$dir/etudes/"
done

echo "Compiling the bases in $dir" >&2
# Before the refresh the compiled bases do not exist yet, so start-up reports them missing:
# the messages are shown only when the compilation fails.
if ! (cd "$dir" && "$cli" refresh) >"$dir/.refresh.log" 2>&1; then
  cat "$dir/.refresh.log" >&2
  exit 1
fi
echo "$compiled_form" >"$stamp"
