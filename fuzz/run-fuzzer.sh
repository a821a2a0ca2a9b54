#!/usr/bin/env bash
# Runs one fuzz target for SECONDS from its seeds without changing them:
#   fuzz/run-fuzzer.sh TARGET_BINARY SEED_DIR SECONDS [WORK_DIR]
# New inputs go to WORK_DIR (a scratch folder, removed after, unless given); a crashing input is
# kept as WORK_DIR/crash-* and named on the last line. FUZZ_FLAGS adds libFuzzer flags, e.g.
# "-fork=1 -ignore_crashes=1" to go on past a crash and collect every kind.
set -euo pipefail
binary="$1" seeds="$2" seconds="$3"
work="${4:-}"
if [ -z "$work" ]; then
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/corpus"
status=0
"$binary" "$work/corpus" "$seeds" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
  -max_len=16384 -dict="$(dirname "$0")/json.dict" -print_final_stats=1 -artifact_prefix="$work/" ${FUZZ_FLAGS:-} 2>"$work/log" || status=$?
grep -E "^#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss|NEW_FUNC|ERROR|SUMMARY" \
  "$work/log" | tail -6 || true
if [ "$status" -ne 0 ]; then
  tail -40 "$work/log"
  ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null || true
fi
exit "$status"
