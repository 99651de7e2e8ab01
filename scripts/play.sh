#!/usr/bin/env bash
# Builds the game alone (the play preset: no tests, benchmarks or fuzz replays, into
# build-play/) and starts it. Extra arguments go to the game, e.g.
# scripts/play.sh --scene SdkDemo
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset play >/dev/null
cmake --build --preset play -j"$(nproc)"
exec build-play/bin/boomtown "$@"
