#!/usr/bin/env bash
# Screenshots of the chapter-one house from the player's eyes: the bedroom, the upstairs hall,
# the basement, the attic and the yard. Each view is the scene with the player rig moved to the
# view point (a temporary copy; the committed scene stays as the builder wrote it).
#   scripts/screenshots-chapter1.sh [out_dir] [scene]    (defaults: screenshots, game)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-screenshots}"
scene="${2:-game}"
program="build/default/src/hollowhouse"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name  x  y  z  yaw(degrees)
views=(
  "bedroom -1.5 0 5.5 270"
  "upstairs_hall 6.5 3.3 -5 330"
  "basement 9.2 -3.3 7.2 250"
  "attic 6.5 6.6 7.2 235"
  "yard 6 0 -12 200"
)
for view in "${views[@]}"; do
  read -r name x y z yaw <<<"$view"
  python3 - "assets/scenes/$scene.json" "$work/$name.json" "$x" "$y" "$z" "$yaw" <<'PY'
import json, sys
src, dst, x, y, z, yaw = sys.argv[1], sys.argv[2], *map(float, sys.argv[3:])
doc = json.load(open(src))
for o in doc["objects"]:
    rig = o.get("template") == "Player/FPSController"
    if rig or o.get("name") == "SpawnPoint":
        o["position"] = [x, y, z]
    if rig:
        o["rotation"] = [0, yaw, 0]
json.dump(doc, open(dst, "w"))
PY
  SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy "$program" --scene "$work/$name.json" \
    --frames 30 --seed 1 --data-dir "$work/data" --no-ads --screenshot "$out/chapter1_$name.png" >/dev/null
  echo "$out/chapter1_$name.png"
done
