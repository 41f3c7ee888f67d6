#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every target for SECONDS (default 600), FUZZ_JOBS of them at a time (default 6).
#   ./fuzz.sh [SECONDS]
# Each target starts from its corpus fuzz/corpus/<target>/ and from seeds made of the
# installation data, the examples and compiled files made by the program itself. At the end the
# new inputs are merged (minimised) into fuzz/corpus/<target>/, and every crash reproducer is
# copied there too, so that ./test.sh replays it from then on. Exit status 1 when a target
# found a crash, a leak or a timeout.
set -euo pipefail
cd "$(dirname "$0")"
root="$PWD"
seconds="${1:-600}"
jobs="${FUZZ_JOBS:-6}"
scripts/deps.sh clang libclang-rt-dev >&2

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" >&2
build="$root/build/fuzz"
work="$build/work"
seeds="$build/seeds"
rm -rf "$work" "$seeds"
mkdir -p "$work" "$seeds"

# Compiled seeds, made by the program in a scratch runtime folder.
scripts/runtime.sh "$build/src/meltora-cli" "$build/runtime" >&2
seed() {  # seed TARGET FILE...
  mkdir -p "$seeds/$1"
  local target="$1"
  shift
  cp "$@" "$seeds/$target/"
}
seed fuzz_config data/Mel_Def.OPT
seed fuzz_mat_text data/FERRAILLES.TXT data/FONTES.TXT data/ADDITIONS.TXT
seed fuzz_new_study data/DONNEES.CAN
seed fuzz_output_template data/SORTIES.CAN
for t in fuzz_study_file fuzz_study_run fuzz_study_text; do seed "$t" examples/*.D; done
for t in fuzz_mat_base fuzz_object_file; do seed "$t" "$build"/runtime/bases/*.BAS; done
for t in fuzz_thermo_compiled fuzz_function_models; do seed "$t" "$build/runtime/bases/THERMO.DAT"; done
mkdir -p "$seeds/fuzz_thermo_text"
{ cat data/THERMO.txt; printf '\0'; cat data/GAZ.txt; } >"$seeds/fuzz_thermo_text/sources"
mkdir -p "$seeds/fuzz_cli_options"
printf 'bed\0etudes/GRISE_VF.D\0--detail\0003' >"$seeds/fuzz_cli_options/bed"

run_target() {
  local exe="$1" name
  name="$(basename "$exe")"
  mkdir -p "$work/$name" "$root/fuzz/corpus/$name" "$seeds/$name"
  "$exe" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 \
    -artifact_prefix="$work/$name-" "$work/$name" "$root/fuzz/corpus/$name" "$seeds/$name" \
    >"$work/$name.log" 2>&1
  echo "$?" >"$work/$name.status"
}
export -f run_target
export seconds work root seeds
echo "Fuzzing every target for $seconds s, $jobs at a time; logs in $work" >&2
ls "$build"/fuzz/fuzz_* | xargs -P "$jobs" -I{} bash -c 'run_target {}'

status=0
for exe in "$build"/fuzz/fuzz_*; do
  name="$(basename "$exe")"
  execs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$' || true)"
  # Keep what the run found: the new inputs, minimised, and every reproducer.
  "$exe" -merge=1 "$root/fuzz/corpus/$name" "$work/$name" >"$work/$name.merge.log" 2>&1 || true
  found=0
  for artifact in "$work/$name"-*; do
    [ -e "$artifact" ] || continue
    cp "$artifact" "$root/fuzz/corpus/$name/"
    found=1
  done
  if [ "$(cat "$work/$name.status")" != 0 ] || [ "$found" = 1 ]; then
    echo "$name: FAILED after ${execs:-?} runs (see $work/$name.log)" >&2
    status=1
  else
    echo "$name: clean, ${execs:-?} runs" >&2
  fi
done
exit $status
