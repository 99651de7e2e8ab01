#!/usr/bin/env bash
# Takes the level screenshots under Xvfb into docs/screenshots/: each levelN-*.txt
# script here drives level N and leaves the picture in the .png of the same name;
# scripts whose name holds "phone" run with --phone (portrait 540 x 960).
#   docs/screenshots/take.sh build/bin/boomtown [NAME...]
# Each picture is quantized with pngquant (scripts/install-deps.sh --icons) to stay under
# 300 KB. Retake and commit a picture only when what it shows has visibly changed.
set -eu
exe="$(realpath "$1")"
shift
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Quantizes a PNG in place (at most 256 colours, dithered); the 300 KB limit is checked.
shrink() {
    command -v pngquant >/dev/null || { echo "pngquant is missing: scripts/install-deps.sh --icons" >&2; exit 1; }
    pngquant --force --strip --skip-if-larger --quality 60-90 --speed 1 --output "$1" "$1" || true
    if [ "$(stat -c %s "$1")" -gt 307200 ]; then echo "$1 is over 300 KB" >&2; exit 1; fi
}
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for f in "$here"/level*.txt; do names+=("$(basename "$f" .txt)"); done
fi
for name in "${names[@]}"; do
    level="Level${name:5:1}"
    args=(--scene "$level" --data-dir "$work/$name" --script "$here/$name.txt")
    screen=1280x720
    case "$name" in *phone*) args+=(--phone); screen=1280x1024 ;; esac
    mkdir -p "$work/$name"
    if ! xvfb-run -a -s "-screen 0 ${screen}x24" "$exe" --verbose "${args[@]}" \
        --screenshot "$here/$name.png" >"$work/$name.log" 2>&1; then
        echo "$name failed:" >&2
        cat "$work/$name.log" >&2
        exit 1
    fi
    shrink "$here/$name.png"
    echo "docs/screenshots/$name.png ($(( $(stat -c %s "$here/$name.png") / 1024 )) KB)"
done
