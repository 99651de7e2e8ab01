#!/bin/sh
# The settings panel's settings across a restart: two runs with one data directory.
# Usage: player_settings_remembered.sh BOOMTOWN DATA_DIR
set -e
here=$(dirname "$0")
rm -rf "$2"
"$1" --headless --data-dir "$2" --script "$here/player_settings_first_run.txt"
"$1" --headless --data-dir "$2" --script "$here/player_settings_second_run.txt"
