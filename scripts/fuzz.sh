#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset, clang) and runs each for SECONDS, JOBS at a time:
#   scripts/fuzz.sh [SECONDS] [TARGET...]      (default: 60 s each, every target; JOBS=2)
# Each target keeps what it found in build/fuzz/work/<target>/ (its corpus and any crash-* input,
# replayed with `build/fuzz/fuzz/<target> build/fuzz/work/<target>/crash-...`); the committed
# seeds in fuzz/corpus/ are only read. Scratch files go to TMPDIR (/dev/shm is faster).
# FUZZ_FLAGS="-fork=1 -ignore_crashes=1" goes on past a crash and collects every kind.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_save fuzz_prefs fuzz_settings fuzz_scene fuzz_template fuzz_input)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"
run() {
  local t="$1" work="build/fuzz/work/$1"
  mkdir -p "$work"
  if fuzz/run-fuzzer.sh "build/fuzz/fuzz/$t" "fuzz/corpus/$t" "$seconds" "$work" >"$work/summary" 2>&1; then
    echo "$t: no crash; $(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/log" | tail -1)"
  else
    echo "$t: FOUND A CRASH, see $work/log"
  fi
}
status=0
running=0
for t in "${targets[@]}"; do
  run "$t" &
  running=$((running + 1))
  if [ "$running" -ge "${JOBS:-2}" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
wait || status=1
grep -l "ERROR\|fuzz:" build/fuzz/work/*/log 2>/dev/null && status=1
exit "$status"
