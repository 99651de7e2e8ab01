#!/usr/bin/env bash
# The web package as a portal gets it: scripts/web.sh --package writes the zip, which is
# unzipped into a folder of its own outside the build, checked (the release files and
# nothing else, in one folder, no absolute addresses in the page) and served from there
# to the browser test. The stand-in host page (web/host.html, the portal's part) is put
# beside it for the test's host step. Skipped like the browser test where Chromium or
# ChromeDriver cannot be found.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
fail() { echo "[web package test] FAILED: $*" >&2; exit 1; }
scripts/web.sh --package
zip="$(ls -t build-web/boomtown-web-*.zip | head -n 1)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
folder="$work/$(basename "$zip" .zip)"
[ -d "$folder" ] || fail "the zip has no folder $(basename "$folder")"
listed="$(cd "$work" && find . -type f | sort | tr '\n' ' ')"
expected=""
for f in LICENSE NOTICES index.data index.html index.js index.wasm; do
    expected+="./$(basename "$folder")/$f "
done
[ "$listed" = "$expected" ] || fail "the zip holds: $listed; expected: $expected"
if grep -Eq "(src|href)=\"/|url\(/" "$folder/index.html"; then fail "index.html has absolute addresses"; fi
grep -q "DejaVu" "$folder/NOTICES" || fail "NOTICES lacks the fonts"
cp web/host.html "$folder/"
echo "[web package test] $(basename "$zip") ($(du -h "$zip" | cut -f1)) unzipped in $folder"
# The page library itself was tested under node on the build by the browser test step.
tests/web/run.sh --no-page-api --build-dir "$folder" --no-build
