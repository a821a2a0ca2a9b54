#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test; then the same suite
# under AddressSanitizer and UBSan (the asan preset) and a short run of each fuzz target (the fuzz
# preset, clang). `scripts/test.sh --quick` stops after the first suite. With HH_DROP_BUILDS=1 (CI
# sets it: its disk is small) each build tree is deleted once its suite has passed.
set -euo pipefail
cd "$(dirname "$0")/.."
drop_build() {
  du -sh "build/$1" || true
  if [ "${HH_DROP_BUILDS:-}" = 1 ]; then rm -rf "build/$1"; fi
}
df -h . | tail -1
scripts/install-deps.sh
scripts/check-format.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
scripts/build.sh default
ctest --preset default
[ "${1:-}" = "--quick" ] && exit 0
drop_build default
scripts/build.sh asan
ctest --preset asan -j "$(nproc)"
drop_build asan
scripts/build.sh fuzz
ctest --preset fuzz -j "$(nproc)"
drop_build fuzz
