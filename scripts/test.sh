#!/usr/bin/env bash
# Builds everything (release) and runs every test: the source format checked, the unit
# and scripted tests with ctest (window tests under Xvfb, the fuzz corpora replayed), the
# Debian package built, unpacked and played, the web version and its portal zip played in
# headless Chromium, the clang 14 / libc++ compile check, then the whole suite again
# under the address and undefined-behaviour sanitizers, then the advertising stress
# test under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
jobs="$(nproc)"
scripts/check-format.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs" --timeout 600

# The .deb as a player installs it (cpack -G DEB, dpkg-deb -x): desktop entry and
# AppStream metadata validated, the installed game played headless through level 1 from
# the unpacked root with the source tree out of reach (tests/package/deb_test.sh).
tests/package/deb_test.sh build

# The web version built with emscripten and played in headless Chromium (tests/web/);
# skipped, saying why, where Chromium or ChromeDriver cannot be found.
BOOMTOWN_WEB_JOBS="$jobs" tests/web/run.sh
# The portal zip (scripts/web.sh --package) unzipped elsewhere, checked to hold the very
# files just played, served from there as plain files and played as far as the unpacking
# can matter: start-up, level 1 from the menu, the stand-in host page (--package).
BOOMTOWN_WEB_JOBS="$jobs" tests/web/package_test.sh

# Every source also compiles with clang 14 and libc++ (the WebAssembly build's
# compiler and standard library), using the release build's compile commands. What the
# web build compiled with emscripten (the same clang and libc++ 13) is not checked
# twice: web.sh brings that build up to date first (seconds after the web step built it).
web_build=""
if BOOMTOWN_WEB_JOBS="$jobs" scripts/web.sh --build-only >/dev/null; then web_build=build-web; fi
CHECK_CLANG_JOBS="$jobs" CHECK_CLANG_WEB_BUILD="$web_build" scripts/check-clang.sh build

# The same suite with the address and undefined-behaviour sanitizers: a memory fault,
# a leak or undefined behaviour fails the test it happens in. UBSan only reports unless
# told to stop. The preset keeps plain includes and line tables (-g1), enough for the
# file and line of every frame of a report.
# Should it grow too long, `-L end_to_end` keeps the scripted runs and fuzz replays.
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" ctest --preset asan -j"$jobs" --timeout 600

# The stress test raises advertising callbacks from several threads at once; it runs
# in a ThreadSanitizer build, which fails it on any data race.
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs" --target test_sdk_ads_stress
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build-tsan/bin/test_sdk_ads_stress
