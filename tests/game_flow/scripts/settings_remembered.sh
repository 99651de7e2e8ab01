#!/bin/sh
# Two runs of the game with one data directory: what the first changes, the second finds.
# Usage: settings_remembered.sh BOOMTOWN DATA_DIR
set -e
here=$(dirname "$0")
rm -rf "$2"
"$1" --headless --data-dir "$2" --script "$here/settings_first_run.txt"
"$1" --headless --data-dir "$2" --script "$here/settings_second_run.txt"
