#!/usr/bin/env bash
# Takes the settings panel's screenshots under Xvfb into docs/screenshots/: the panel
# from the menu in English and in Russian, and the key bindings panel.
#   docs/screenshots/take-settings.sh build/bin/boomtown
set -eu
exe="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shot() {  # name language script
    mkdir -p "$work/$1"
    LANGUAGE="$2" LANG="$2.UTF-8" xvfb-run -a -s "-screen 0 1280x720x24" "$exe" \
        --data-dir "$work/$1" --script "$here/$3" --screenshot "$here/$1.png" >"$work/$1.log" 2>&1 ||
        { cat "$work/$1.log" >&2; exit 1; }
    echo "docs/screenshots/$1.png"
}
shot settings-en en_US settings.txt
shot settings-ru ru_RU settings.txt
shot bindings-en en_US bindings.txt
