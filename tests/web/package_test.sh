#!/usr/bin/env bash
# The web package as a portal gets it: scripts/web.sh --package writes the zip, which is
# unzipped into a folder of its own outside the build, checked (the release files and
# nothing else, in one folder, no absolute addresses in the page) and served from there,
# as plain files, to the browser test's --package run: the start-up, level 1 from the
# menu and the stand-in host page (web/host.html, the portal's part, put beside it),
# which is what unpacking the zip elsewhere can break; the rest of the browser test has
# played the same files in build-web/. Skipped like the browser test where Chromium or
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
# The very files the full browser test played in build-web/.
for f in index.data index.html index.js index.wasm; do
    cmp -s "$folder/$f" "build-web/$f" || fail "$f in the zip differs from build-web/$f"
done
cp web/host.html "$folder/"
echo "[web package test] $(basename "$zip") ($(du -h "$zip" | cut -f1)) unzipped in $folder"
# The page library itself was tested under node on the build by the browser test step.
tests/web/run.sh --no-page-api --build-dir "$folder" --no-build --package
