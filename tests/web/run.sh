#!/usr/bin/env bash
# Builds the web version (scripts/web.sh --build-only, unless --no-build), runs the page API's
# test under node (tests/web/page_api_test.js) on the page and the page library that build
# was made from, then the browser test of it (tests/web/browser_test.py) or, where Chromium or
# ChromeDriver cannot be found, says that it is skipped and why and exits 0. CHROMIUM and
# CHROMEDRIVER name other programs than those on PATH. --no-page-api leaves out the node
# test: a folder of release files alone (the portal zip) holds no copy of the page library
# to test.
# Usage: tests/web/run.sh [--no-page-api] [browser_test.py options]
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
build_dir="build-web"
build=1
page_api=1
args=()
for arg in "$@"; do
    if [ "$arg" = "--no-page-api" ]; then page_api=0; else args+=("$arg"); fi
done
set -- "${args[@]}"
for ((i = 0; i < ${#args[@]}; ++i)); do
    case "${args[i]}" in
        --no-build) build=0 ;;
        --build-dir) build_dir="${args[i + 1]:-}" ;;
        --build-dir=*) build_dir="${args[i]#--build-dir=}" ;;
    esac
done
build_dir="$(mkdir -p "$build_dir" && cd "$build_dir" && pwd)"
if [ "$build" -eq 1 ]; then
    echo "[web test] building the web version: scripts/web.sh --build-only"
    BOOMTOWN_WEB_BUILD="$build_dir" scripts/web.sh --build-only
fi
if [ "$page_api" -eq 1 ]; then
    echo "[web test] the page API under node (the page and page library of ${build_dir#"$PWD"/})"
    node --no-experimental-fetch --test-reporter=dot tests/web/page_api_test.js --build-dir "$build_dir"
fi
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
CHROMIUM="$chromium" CHROMEDRIVER="$chromedriver" exec python3 -B tests/web/browser_test.py "$@" --no-build
