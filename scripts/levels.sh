#!/usr/bin/env bash
# Rebuilds every scene from the level builder (tools/levelbuilder): the game's scenes into
# assets/scenes and the benchmark houses into bench/scenes; checks them with the scene validator
# and says what changed. Never edit those JSON files by hand: change the builder and run this.
#   scripts/levels.sh [preset]     (default: default; JOBS=n limits the build's parallel jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
build="build/$preset"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${JOBS:-$(nproc)}" --target levelbuilder hollowhouse
"$build/tools/levelbuilder/levelbuilder" assets/scenes bench/scenes
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/src/hollowhouse" --headless --validate-scenes
changes="$(git status --porcelain -- assets bench/scenes)"
if [ -z "$changes" ]; then
  echo "levels: the committed scenes are what the builder writes"
else
  echo "levels: changed by the builder (review, then commit):"
  git diff --stat -- assets bench/scenes
  git status --porcelain -- assets bench/scenes | grep '^??' || true
fi
