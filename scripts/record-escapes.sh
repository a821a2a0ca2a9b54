#!/usr/bin/env bash
# Records the three committed escapes again: the autopilot plays the car escape of "game" and the
# canoe and bridge escapes of "game2" (Ghost mode, seed 1) and its input is written in the
# --input format to tests/fixtures/escapes/<route>.json, which the e2e test plays back without
# the autopilot. Run it after a change to the levels makes a recording miss; commit the files.
#   scripts/record-escapes.sh [preset]     (default: default; JOBS=n limits the build's jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
build="build/$preset"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${JOBS:-$(nproc)}" --target hollowhouse
out=tests/fixtures/escapes
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for route in car canoe bridge; do
  if ! "$build/src/hollowhouse" --headless --autoplay "$route" --mode 0 --seed 1 \
      --data-dir "$data/$route" --record "$data/$route.json" >"$data/$route.log"; then
    grep '^autoplay: ' "$data/$route.log" | tail -5 >&2
    echo "record-escapes: the $route escape failed; nothing written for it" >&2
    exit 1
  fi
  grep "^autoplay: $route escaped" "$data/$route.log"
  mv "$data/$route.json" "$out/$route.json"
done
git status --short -- "$out"
