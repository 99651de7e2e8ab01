#!/usr/bin/env bash
# Takes the sandbox's screenshots under Xvfb into docs/screenshots/ from a town laid out
# in town.json: the construction view, the player view, a blast, and the phone layout of
# both views. Each picture is quantized with pngquant to stay under 300 KB; retake and
# commit one only when what it shows has visibly changed.
#   tests/game_construction/screenshots/take.sh build/bin/boomtown
set -eu
exe="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
out="$(cd "$here/../../.." && pwd)/docs/screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shot() {  # shot NAME SCREEN [ARGS...]
    local name="$1" screen="$2"
    shift 2
    mkdir -p "$work/$name"
    cp "$here/town.json" "$work/$name/buildings.json"
    xvfb-run -a -s "-screen 0 ${screen}x24" "$exe" --verbose --scene Game --data-dir "$work/$name" \
        --screenshot "$out/sandbox-$name.png" "$@" >"$work/$name.log" 2>&1
    pngquant --force --strip --skip-if-larger --quality 60-90 --speed 1 \
        --output "$out/sandbox-$name.png" "$out/sandbox-$name.png" || true
    echo "docs/screenshots/sandbox-$name.png"
}
shot construct 1280x720 --frames 40
shot player 1280x720 --script "$here/player.txt"
shot blast 1280x720 --script "$here/blast.txt"
shot phone 1280x1024 --phone --script "$here/phone.txt"
shot phone-player 1280x1024 --phone --script "$here/phone-player.txt"
