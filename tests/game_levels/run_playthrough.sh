#!/usr/bin/env bash
# Plays a level through with a script, as a player would, in a fresh data directory
# (no points or keys left from an earlier run): run_playthrough.sh EXE SCENE SCRIPT [OPTION...]
set -u
exe="$1"
scene="$2"
script="$3"
shift 3
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$exe" --headless --scene "$scene" --data-dir "$data" --script "$script" "$@"
