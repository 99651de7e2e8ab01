#!/usr/bin/env bash
# Takes the settings panel's screenshots under Xvfb into docs/screenshots/: the panel
# from the menu in English and in Russian, the key bindings panel, and the gamepad's
# pictures (the settings panel driven by the pad with its focus frame, the level's
# and the sandbox's hints naming the pad's buttons). Pictures are quantized with
# pngquant to stay small.
#   docs/screenshots/take-settings.sh build/bin/boomtown
set -eu
exe="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shot() {  # name language script [scene]
    mkdir -p "$work/$1"
    local scene=()
    [ $# -ge 4 ] && scene=(--scene "$4")
    LANGUAGE="$2" LANG="$2.UTF-8" xvfb-run -a -s "-screen 0 1280x720x24" "$exe" "${scene[@]}" \
        --data-dir "$work/$1" --script "$here/$3" --screenshot "$here/$1.png" >"$work/$1.log" 2>&1 ||
        { cat "$work/$1.log" >&2; exit 1; }
    if command -v pngquant >/dev/null; then
        pngquant --force --skip-if-larger --output "$here/$1.png" "$here/$1.png" || true
        # Grass is noisy: fewer colours keep such a picture under 300 KB.
        if [ "$(stat -c %s "$here/$1.png")" -gt 300000 ]; then
            pngquant --force --output "$here/$1.png" 96 "$here/$1.png" || true
        fi
    fi
    echo "docs/screenshots/$1.png"
}
shot settings-en en_US settings.txt
shot settings-ru ru_RU settings.txt
shot bindings-en en_US bindings.txt
shot settings-pad en_US settings-pad.txt Level1
shot level1-pad-hints en_US level1-pad-hints.txt Level1
shot sandbox-pad en_US sandbox-pad.txt Game
