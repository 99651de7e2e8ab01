#!/bin/sh
# Frames per second of each level at each graphics quality, in the real executable's
# window, side by side in one run, with each quality's ratio to High.
#
#   bench/settings/quality_fps.sh [BOOMTOWN] [SECONDS]
#
# Runs under its own Xvfb screen (1280 x 720, or $SIZE) with Mesa's software renderer
# on LP_NUM_THREADS threads (2 unless set). Each run starts the level with the quality
# stored as the player's choice, closes the tutorial, stands still for SECONDS (8) and
# takes the median of Mesa's frames-per-second figures after the first two seconds
# (GALLIUM_HUD dumps, one figure every half second).
set -eu
exe=${1:-build/bin/boomtown}
seconds=${2:-8}
size=${SIZE:-1280x720}
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() {  # level quality -> median fps
    level=$1
    quality=$2
    run="$work/$level-$quality"
    mkdir -p "$run/data" "$run/hud"
    scale=1
    [ "$quality" = Low ] && scale=0.6
    [ "$quality" = Medium ] && scale=0.85
    cat >"$run/script.txt" <<SCRIPT
pref set quality text $quality
pref set renderScale float $scale
seconds 1.2
tap TutorialButton
seconds $seconds
quit
SCRIPT
    GALLIUM_HUD=fps GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_PERIOD=0.5 \
        GALLIUM_HUD_DUMP_DIR="$run/hud" \
        xvfb-run -a -s "-screen 0 ${size}x24" \
        "$exe" --scene "Level$level" --size "$size" --data-dir "$run/data" \
        --script "$run/script.txt" >"$run/out.txt" 2>&1 || true
    # Skip the first two seconds (four figures): start-up and the tutorial.
    tail -n +5 "$run/hud/fps" 2>/dev/null | sort -n | awk '{v[NR]=$1} END {if (NR) printf "%.1f", v[int((NR+1)/2)]; else printf "n/a"}'
}

echo "Frames per second at $size, llvmpipe with LP_NUM_THREADS=$LP_NUM_THREADS (median; ratio to High)"
printf "%-8s %14s %14s %8s\n" level Low Medium High
for level in 1 2 3; do
    high=$(measure "$level" High)
    medium=$(measure "$level" Medium)
    low=$(measure "$level" Low)
    ratio() { awk -v a="$1" -v b="$high" 'BEGIN { if (b > 0) printf "%.1fx", a / b; else printf "-" }'; }
    printf "%-8s %7s (%5s) %7s (%5s) %8s\n" "Level$level" "$low" "$(ratio "$low")" "$medium" "$(ratio "$medium")" "$high"
done
