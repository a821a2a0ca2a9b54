#!/usr/bin/env bash
# Installs what is missing, builds and starts the game at the splash screen (the first scene of
# assets/build.json). Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh default
exec build/default/src/hollowhouse "$@"
