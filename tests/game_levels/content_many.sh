#!/usr/bin/env bash
# A catalogue of twenty levels and thirty bomb kinds, through data alone: a copy of the
# resources with tests/game_levels/content/many.json as its catalogue (levels 4 to 20
# reuse the three level files and carry their own title texts). One run scrolls the
# menu's level list and starts the nineteenth level; another scrolls Level1's shop and
# buys the thirtieth kind.
#   content_many.sh EXE RESOURCES
set -eu
exe="$1"
resources="$2"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
cp -r "$resources" "$root/resources"
cp "$here/content/many.json" "$root/resources/Game/catalogue.json"
mkdir "$root/menu" "$root/shop"
"$exe" --headless --scene Menu --resources "$root/resources" --data-dir "$root/menu" \
    --script "$here/scripts/content_many_menu.txt"
"$exe" --headless --scene Level1 --resources "$root/resources" --data-dir "$root/shop" \
    --script "$here/scripts/content_many_shop.txt"
