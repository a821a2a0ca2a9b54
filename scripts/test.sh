#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test; then the same suite
# under AddressSanitizer and UBSan (the asan preset) and a short run of each fuzz target (the fuzz
# preset, clang). `scripts/test.sh --quick` stops after the first suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
scripts/build.sh default
ctest --preset default
[ "${1:-}" = "--quick" ] && exit 0
scripts/build.sh asan
ctest --preset asan -j "$(nproc)"
scripts/build.sh fuzz
ctest --preset fuzz -j "$(nproc)"
