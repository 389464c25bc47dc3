# Runs the fuzz targets of build/fuzz one after another and prints a table a person can read:
# target, inputs run, seconds, inputs per second, result. Sourced by run-short.sh and
# run-long.sh. The targets talk only to the in-memory network of the headless client, so a
# run opens no socket at all; each input gets a fresh fake system folder under TMPDIR.
set -euo pipefail

# Unless TMPDIR names a place, those folders go to memory when the machine has a tmpfs for
# it: creating and removing one per input on a disk costs more than most inputs themselves.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# AddressSanitizer still catches every overflow and use after free within an input; it only
# stops filling new blocks with a pattern, keeps a smaller pool of freed blocks (16 MB, far
# more than one input frees) and records five frames of where a block was allocated. A
# failing input runs again with the full defaults when started by hand.
export ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:quarantine_size_mb=16:malloc_context_size=5}

fuzz_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
fuzz_build=${TAVIMO_FUZZ_BUILD:-$fuzz_root/build/fuzz}
fuzz_corpus=$fuzz_root/tests/fuzz/corpus

row_format='%-24s %12s %9s %10s  %s\n'

# run_target TARGET WORK RUNS SECONDS TIMEOUT LOG ARTIFACTS: one target's run, printed as its
# row of the table.
run_target() {
  local target=$1 work=$2 runs=$3 seconds=$4 timeout=$5 log=$6 artifacts=$7
  local program=$fuzz_build/tests/fuzz/fuzz-$target
  if [ ! -x "$program" ]; then
    printf "$row_format" "$target" - - - "FAILED: not built ($program)"
    return
  fi
  mkdir -p "$work"
  local start end status=0
  start=$(date +%s.%N)
  "$program" -runs="$runs" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$work" "$fuzz_corpus/$target" >"$log" 2>&1 || status=$?
  end=$(date +%s.%N)
  local elapsed inputs rate result
  elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }')
  inputs=$(awk '/^stat::number_of_executed_units:/ { print $2 }' "$log" | tail -1)
  inputs=${inputs:-?}
  rate=$(awk -v n="$inputs" -v s="$elapsed" 'BEGIN { if (n ~ /^[0-9]+$/ && s > 0) printf "%.0f", n / s; else print "?" }')
  if [ "$status" -eq 0 ]; then
    result=ok
  else
    local what written
    what=$(grep -m1 -oE 'ERROR: (libFuzzer|AddressSanitizer|UndefinedBehaviorSanitizer): [a-zA-Z-]+|runtime error: .*|ALARM: .*|out-of-memory.*' "$log" || true)
    written=$(grep -m1 -oE "Test unit written to [^ ]+" "$log" | sed 's/Test unit written to //' || true)
    result="FAILED (exit $status) ${what:-see $log}${written:+; input: $written}"
  fi
  printf "$row_format" "$target" "$inputs" "$elapsed" "$rate" "$result"
}

# run_targets KIND WORK RUNS SECONDS TIMEOUT [TARGET...]: each target until RUNS inputs or
# SECONDS have passed, an input slower than TIMEOUT seconds counting as a hang, from its seed
# corpus and what earlier runs left in WORK/<target>. New inputs go there, never to the seed
# corpus in the tree; the logs go to build/fuzz/logs/KIND, and a crash leaves its input in
# build/fuzz/artifacts. TAVIMO_FUZZ_JOBS targets run side by side, one per processor unless
# it says otherwise; the table keeps the targets' order. Returns non-zero when any target failed.
run_targets() {
  local kind=$1 work_base=$2 runs=$3 seconds=$4 timeout=$5
  shift 5
  local targets=("$@")
  if [ ${#targets[@]} -eq 0 ]; then
    for dir in "$fuzz_corpus"/*/; do targets+=("$(basename "$dir")"); done
  fi
  local logs=$fuzz_build/logs/$kind artifacts=$fuzz_build/artifacts jobs=${TAVIMO_FUZZ_JOBS:-$(nproc)}
  mkdir -p "$logs" "$artifacts"
  local rows
  rows=$(mktemp -d "${TMPDIR:-/tmp}/tavimo-fuzz-rows.XXXXXX")
  printf "$row_format" target inputs seconds inputs/s result
  # A row shows once its target and every one before it have finished.
  local started=0 shown=0
  show_finished() {
    while [ "$shown" -lt "$started" ] && [ -f "$rows/$shown.done" ]; do
      cat "$rows/$shown.done"
      shown=$((shown + 1))
    done
  }
  for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
      wait -n || true
      show_finished
    done
    (run_target "$target" "$work_base/$target" "$runs" "$seconds" "$timeout" "$logs/$target.log" "$artifacts" \
      >"$rows/$started" && mv "$rows/$started" "$rows/$started.done") &
    started=$((started + 1))
  done
  wait
  show_finished
  local failed=0
  if grep -q FAILED "$rows"/*.done; then failed=1; fi
  rm -rf "$rows"
  echo "Logs: $logs"
  return $failed
}
