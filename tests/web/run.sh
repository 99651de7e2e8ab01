#!/usr/bin/env bash
# Runs the page API's test under node (tests/web/page_api_test.js), then the browser test of
# the web version (tests/web/browser_test.py, which builds it first) or, where Chromium or
# ChromeDriver cannot be found, says that it is skipped and why and exits 0. CHROMIUM and
# CHROMEDRIVER name other programs than those on PATH.
# Usage: tests/web/run.sh [browser_test.py options]
set -euo pipefail
cd "$(dirname "$0")/../.."
find_program() {
    local setting="$1"
    shift
    if [ -n "${!setting:-}" ]; then
        [ -x "${!setting}" ] && echo "${!setting}"
        return 0
    fi
    for name in "$@"; do
        if command -v "$name" >/dev/null 2>&1; then
            command -v "$name"
            return 0
        fi
    done
}
if ! command -v node >/dev/null 2>&1; then
    echo "[web test] FAILED: node not found (it comes with emscripten: scripts/install-deps.sh --tests)"
    exit 1
fi
echo "[web test] the page API under node"
node --no-experimental-fetch --test-reporter=dot tests/web/page_api_test.js
chromium="$(find_program CHROMIUM chromium chromium-browser google-chrome)"
chromedriver="$(find_program CHROMEDRIVER chromedriver)"
if [ -z "$chromium" ] || [ -z "$chromedriver" ]; then
    missing=()
    [ -z "$chromium" ] && missing+=("chromium (set CHROMIUM or put it on PATH)")
    [ -z "$chromedriver" ] && missing+=("chromedriver (set CHROMEDRIVER or put it on PATH)")
    echo "[web test] SKIPPED: not found: ${missing[*]}"
    exit 0
fi
if ! command -v python3 >/dev/null 2>&1; then
    echo "[web test] FAILED: python3 not found"
    exit 1
fi
CHROMIUM="$chromium" CHROMEDRIVER="$chromedriver" exec python3 -B tests/web/browser_test.py "$@"
