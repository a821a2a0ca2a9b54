#!/usr/bin/env bash
# The long soak under AddressSanitizer and UBSan: every play scene, SEEDS seeded runs of FRAMES
# frames each, the game's invariants checked every frame (tests/soak).
#   scripts/soak.sh [FRAMES] [SEEDS]      (default: 100000 frames, 5 seeds; JOBS=n for the build)
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-100000}"
seeds="${2:-5}"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "${JOBS:-$(nproc)}" --target test_soak
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
HH_SOAK_FRAMES="$frames" HH_SOAK_SEEDS="$seeds" build/asan/tests/test_soak
