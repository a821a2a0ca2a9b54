#!/usr/bin/env bash
# Installs what is missing, builds, checks the formatting and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh default
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset default
