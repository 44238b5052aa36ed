#!/usr/bin/env bash
# Instructions per corner of one batch run of each shipped example, at each end, counted by callgrind.
# The probe opens the example, runs its first batch run (the specs loaded) and then RUNS later batch
# runs at 1 in of dive and 1.5 degrees of roll; the figure is what callgrind counts inside the
# analysis run (kv::Analysis::CalculateSuspension) over those later runs, divided by the runs and by
# the two corners (wheels) each run solves. Callgrind counts the same instructions on every run, so
# the figure depends on neither the machine nor its load, only on the code and the compiler: compare
# figures from the same build type (the default, RelWithDebInfo). Needs valgrind and a built probe
# (the target kestrova_batch_run_probe).
#
#   bash bench/run_instructions.sh [BUILD_DIR]        BUILD_DIR defaults to build; RUNS to 10
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-10}
probe=$build/bench/kestrova_batch_run_probe
if [ ! -x "$probe" ]; then
  echo "no probe at $probe: build the target kestrova_batch_run_probe first" >&2
  exit 1
fi
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-30s %-5s %s\n' "example" "end" "instructions per corner"
for file in data/3D-Data/EXAMPLES/*; do
  [ -f "$file" ] || continue
  name=$(basename "$file")
  for end in 0 1; do
    out=$work/callgrind.out
    # Costs are zeroed where the measured runs begin, and counted only inside the analysis run.
    valgrind --tool=callgrind --callgrind-out-file="$out" --zero-before=kv_measured_batch_runs \
      '--toggle-collect=kv::Analysis::CalculateSuspension(*' "$probe" "$name" "$end" "$runs" \
      >"$work/stdout" 2>"$work/log" || {
      cat "$work/log" >&2
      exit 1
    }
    ir=$(awk '/^summary: / { print $2 }' "$out")
    [ -n "$ir" ] || { echo "no count for $name, end $end" >&2; exit 1; }
    status=$(awk '/^status / { print $2 }' "$work/stdout")
    note=""
    [ "$status" = 0 ] || note="  (the run did not solve: status $status)"
    printf '%-30s %-5s %d%s\n' "$name" "$([ "$end" = 0 ] && echo front || echo rear)" \
      $(((ir + runs) / (2 * runs))) "$note"
  done
done
