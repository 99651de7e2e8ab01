#!/usr/bin/env bash
# Fonts on a system that keeps them elsewhere than Debian does: in a private mount
# namespace the Debian font folder is empty, and fontconfig (a configuration of this
# test's own) knows only a copy of DejaVu Sans in another folder. The game, started in
# a window under Xvfb, draws its menu with that copy, and names each missing script
# (Chinese, Japanese and Korean; Devanagari) with the package that brings its font.
# Skipped where xvfb-run or unprivileged mount namespaces are not available.
set -u
exe="$1"
if ! command -v xvfb-run >/dev/null || ! unshare -rm true 2>/dev/null; then
    echo "SKIPPED: needs xvfb-run and unshare -rm"
    exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
    "$work/fonts/"
printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$work/fonts" "$work/cache" >"$work/fonts.conf"
# Under the address sanitizer the GL driver's own allocations read as leaks in any
# windowed run (as in the display test); leak checking stays on everywhere else.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ALSOFT_DRIVERS=null  # the real audio path, without a sound card
FONTCONFIG_FILE="$work/fonts.conf" unshare -rm sh -c \
    'mount -t tmpfs none /usr/share/fonts/truetype && exec "$@"' sh \
    xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --verbose --scene Menu --frames 10 \
    --data-dir "$work/data" --screenshot "$work/menu.png" >"$work/out" 2>&1
rc=$?
failures=0
fail() { echo "FAIL: $*"; sed 's/^/    /' "$work/out" | grep -i "font\|error" | head; failures=$((failures + 1)); }
[ "$rc" -eq 0 ] || fail "the run exited with $rc"
[ -s "$work/menu.png" ] || fail "no screenshot"
grep -q "No font for Latin" "$work/out" && fail "DejaVu Sans was not found through fontconfig"
grep -q "Cannot read the font\|Cannot read the interface font" "$work/out" && fail "a font was not found"
grep -q "No font for Devanagari (Hindi) found: .*(install fonts-lohit-deva)" "$work/out" ||
    fail "no warning naming Devanagari and its package"
grep -q "No font for Chinese, Japanese and Korean found: .*(install fonts-wqy-microhei)" "$work/out" ||
    fail "no warning naming Chinese, Japanese and Korean and their package"
[ "$failures" -eq 0 ] || exit 1
echo "font lookup checks passed"
