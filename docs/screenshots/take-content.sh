#!/usr/bin/env bash
# Takes the screenshots of longer content under Xvfb into docs/screenshots/: a copy of the
# resources whose catalogue is tests/game_levels/content/many.json (twenty levels, thirty
# bomb kinds), cut to the kinds each picture shows: the menu's scrolled level list
# (content-menu.txt) and the shop of 6, 12 and 30 kinds (content-shop.txt).
#   docs/screenshots/take-content.sh build/bin/boomtown
set -eu
exe="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shot() {  # name kinds scene script
    mkdir -p "$work/$1/data"
    cp -r "$root/resources" "$work/$1/resources"
    python3 - "$root/tests/game_levels/content/many.json" "$2" \
        >"$work/$1/resources/Game/catalogue.json" <<'PY'
import json, sys
catalogue = json.load(open(sys.argv[1], encoding="utf-8"))
catalogue["bombs"] = catalogue["bombs"][: int(sys.argv[2])]
print(json.dumps(catalogue, ensure_ascii=False))
PY
    xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene "$3" --resources "$work/$1/resources" \
        --data-dir "$work/$1/data" --script "$here/$4" --screenshot "$here/$1.png" \
        >"$work/$1.log" 2>&1 || { cat "$work/$1.log" >&2; exit 1; }
    pngquant --force --strip --skip-if-larger --quality 60-90 --speed 1 --output "$here/$1.png" \
        "$here/$1.png" || true
    echo "docs/screenshots/$1.png ($(( $(stat -c %s "$here/$1.png") / 1024 )) KB)"
}
shot menu-20-levels 30 Menu content-menu.txt
shot shop-6-kinds 6 Level1 content-shop.txt
shot shop-12-kinds 12 Level1 content-shop.txt
shot shop-30-kinds 30 Level1 content-shop.txt
