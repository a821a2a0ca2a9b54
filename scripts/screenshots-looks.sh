#!/usr/bin/env bash
# Screenshots of how the house looks: the bedroom, the kitchen, the house from the yard, the
# grandpa and the granny close up, and the hand holding the axe and the key (each taken with a
# tap, the frame before and the frame after). Each view is a temporary copy of the scene with
# the player rig moved to its view point (the committed scene stays as the builder wrote it);
# the looks and taps come from the --input files in scripts/shots/, the pictures from
# --screenshot-at. The close-ups run in Ghost mode, so the pursuers hold still and do not chase.
#   scripts/screenshots-looks.sh [out_dir] [scene]    (defaults: screenshots, game)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-screenshots}"
scene="${2:-game}"
program="build/default/src/hollowhouse"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name  x  y  z  yaw(degrees)  input(scripts/shots/, - for none)  mode  frame:picture ...
views=(
  "bedroom -1.5 0 5.5 270 - 1 30:looks_bedroom"
  "kitchen 3.8 0 -0.8 135 - 1 30:looks_kitchen"
  "yard -16 0 -24 40 look_up.json 1 30:looks_house_from_yard"
  "grandpa -3.85 0 -16.65 325 - 0 20:looks_grandpa"
  "granny -7.3 0 -5.35 220 - 0 20:looks_granny"
  "axe -18.4 0 -27.5 270 take_axe.json 1 20:looks_axe_on_block 90:looks_hand_axe"
  "key 5.7 0 -3.0 180 take_key.json 1 20:looks_key_on_table 90:looks_hand_key"
)
for view in "${views[@]}"; do
  read -r name x y z yaw input mode shots <<<"$view"
  scripts/shots/place-player.py "assets/scenes/$scene.json" "$work/$name.json" "$x" "$y" "$z" "$yaw"
  args=(--scene "$work/$name.json" --seed 1 --mode "$mode" --data-dir "$work/data" --no-ads)
  [ "$input" != "-" ] && args+=(--input "scripts/shots/$input")
  last=0
  for shot in $shots; do
    frame="${shot%%:*}"
    args+=(--screenshot-at "$frame:$out/${shot#*:}.png")
    last="$frame"
  done
  SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy "$program" --headless \
    "${args[@]}" --frames "$last" >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; exit 1; }
  for shot in $shots; do echo "$out/${shot#*:}.png"; done
done
