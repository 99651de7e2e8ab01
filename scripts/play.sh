#!/usr/bin/env bash
# Builds the game (release) and starts it. Extra arguments go to the game,
# e.g. scripts/play.sh --scene SdkDemo
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/bin/boomtown "$@"
