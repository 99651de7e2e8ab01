#!/usr/bin/env bash
# A fourth level and a sixth bomb kind added through data alone: a copy of the
# executable beside a copy of the resources whose catalogue lists Level4 (a level file
# of its own, unlocked by finishing Level3) and a sixth kind without a description.
# The first run plays Level3 through (its script as shipped), which now stores the key
# "Level3"; the second plays the menu into Level4, buys
# and sets off the sixth kind, and finishes the level.
#   content_playthrough.sh EXE RESOURCES
set -eu
exe="$1"
resources="$2"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
mkdir "$root/bin" "$root/data"
cp "$exe" "$root/bin/boomtown"
cp -r "$resources" "$root/bin/resources"
cp "$here/content/catalogue.json" "$root/bin/resources/Game/catalogue.json"
cp "$here/content/Level4.json" "$root/bin/resources/Levels/Level4.json"
"$root/bin/boomtown" --headless --scene Level3 --data-dir "$root/data" \
    --script "$here/scripts/level3_desktop.txt" >/dev/null
"$root/bin/boomtown" --headless --scene Menu --data-dir "$root/data" \
    --script "$here/scripts/content_level4.txt"
