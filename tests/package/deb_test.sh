#!/usr/bin/env bash
# The Debian package as a player gets it: built with cpack from a release build,
# checked (dependencies, desktop entry, AppStream metadata, icons, no build path inside),
# unpacked with dpkg-deb into a temporary root and its game run headless through
# level 1 from that root, with the source tree hidden (a private mount namespace puts
# an empty folder over it) where the system allows one.
# Usage: tests/package/deb_test.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:?usage: deb_test.sh BUILD_DIR}" && pwd)"
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "[package test] FAILED: $*" >&2; exit 1; }

echo "[package test] cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1) ||
    { tail -n 30 "$work/cpack.log" >&2; fail "cpack"; }
deb="$(ls "$work"/cpack/*.deb)"
echo "[package test] $(basename "$deb"): $(du -h "$deb" | cut -f1)"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libbullet libglfw3 libopenal libfontconfig1 fonts-dejavu-core; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$work/root"
share="$work/root/usr/share"
desktop-file-validate "$share/applications/org.boomtown.Boomtown.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/org.boomtown.Boomtown.metainfo.xml" \
    >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
for size in 16 24 32 48 64 128 256 512; do
    [ -s "$share/icons/hicolor/${size}x${size}/apps/org.boomtown.Boomtown.png" ] ||
        fail "no ${size}x${size} icon"
done
[ -s "$share/icons/hicolor/scalable/apps/org.boomtown.Boomtown.svg" ] || fail "no scalable icon"
[ -s "$share/doc/boomtown/LICENSE" ] && [ -s "$share/doc/boomtown/NOTICES" ] ||
    fail "no LICENSE or NOTICES"
exe="$work/root/usr/bin/boomtown"
if grep -aq -e "$source_root" -e "$build" "$exe"; then
    fail "the installed executable holds the source or build path"
fi
[ "$("$exe" --version)" = "Boomtown $(dpkg-deb -f "$deb" Version)" ] || fail "--version"

# The run: the level script copied out, the source tree out of reach.
cp "$source_root/tests/game_levels/scripts/level1_desktop.txt" "$work/level1.txt"
run=("$exe" --headless --scene Level1 --data-dir "$work/data" --script "$work/level1.txt")
if unshare -rm true 2>/dev/null; then
    echo "[package test] level 1 from the unpacked root, the source tree hidden"
    unshare -rm sh -c 'mount -t tmpfs none "$0" && cd / && exec "$@"' "$source_root" "${run[@]}" \
        >"$work/run.log" 2>&1 || { tail -n 30 "$work/run.log" >&2; fail "the level run"; }
else
    echo "[package test] level 1 from the unpacked root (no mount namespace here to hide the source tree)"
    (cd / && "${run[@]}") >"$work/run.log" 2>&1 || { tail -n 30 "$work/run.log" >&2; fail "the level run"; }
fi
grep -q "^\[info\] Boomtown " "$work/run.log" || fail "no version line in the log"
if grep -q "^\[error\]" "$work/run.log"; then grep "^\[error\]" "$work/run.log" >&2; fail "errors in the run"; fi
echo "[package test] the run: $(grep -c . "$work/run.log") log lines, the last: $(tail -n 1 "$work/run.log")"
echo "[package test] passed: built, checked, unpacked and played"
