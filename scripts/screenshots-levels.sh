#!/usr/bin/env bash
# Screenshots of both chapters from the player's eyes: in the house of chapter one the bedroom,
# the upstairs hall, the basement, the attic and the yard; by the river of chapter two the
# boathouse (its powered door, the red lamp, the wires to the gate) and the broken footbridge.
# Each view is its scene with the player rig moved to the view point, in a temporary copy (the
# committed scene stays as the builder wrote it); chapter two's copy leaves out the fly-over at
# its start, so the first frames are the player's own view.
#   scripts/screenshots-levels.sh [out_dir]    (default: screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-screenshots}"
program="build/default/src/hollowhouse"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# file  scene  x  y  z  yaw(degrees, 0 = north, 90 = east)
views=(
  "chapter1_bedroom game -1.5 0 5.5 270"
  "chapter1_upstairs_hall game 6.5 3.3 -5 330"
  "chapter1_basement game 9.2 -3.3 7.2 250"
  "chapter1_attic game 6.5 6.6 7.2 235"
  "chapter1_yard game 6 0 -12 200"
  "chapter2_boathouse game2 -105.5 0 -39.2 330"
  "chapter2_footbridge game2 -70 0 -33.5 0"
)
for view in "${views[@]}"; do
  read -r name scene x y z yaw <<<"$view"
  scripts/shots/place-player.py "assets/scenes/$scene.json" "$work/$name.json" "$x" "$y" "$z" "$yaw" \
    --without PromoGame2
  SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy "$program" --scene "$work/$name.json" \
    --frames 30 --seed 1 --data-dir "$work/data" --no-ads --screenshot "$out/$name.png" >/dev/null
  echo "$out/$name.png"
done
