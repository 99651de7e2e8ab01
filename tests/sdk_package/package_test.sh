#!/usr/bin/env bash
# package_test.sh BUILD_DIR SOURCE_DIR CMAKE CXX [SANITIZERS]
#
# Installs QuorviSDK from BUILD_DIR (the component QuorviSDK) into a temporary prefix
# and checks, as a game outside the repository would meet it:
#   1. the install tree holds the public headers only, and each compiles alone;
#   2. the console sample (sdk/samples/console) configures with find_package(QuorviSDK
#      3.17), builds, and runs headless: the SDK's start-up lines in order, both
#      adverts, the pause and its end, and the reward;
#   3. an outside project that adds sdk/ with add_subdirectory builds and links.
# SANITIZERS (as BOOMTOWN_SANITIZE: address,undefined) builds the outside projects with
# the sanitizers the installed libraries were built with.
set -euo pipefail
build="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
cmake="$3"
cxx="$4"
sanitize="${5:-}"
jobs="${QUORVI_PACKAGE_JOBS:-4}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
outside=()
if command -v ccache >/dev/null; then outside=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
if [ -n "$sanitize" ]; then
  outside+=("-DCMAKE_CXX_FLAGS=-fsanitize=$sanitize -fno-omit-frame-pointer"
            "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=$sanitize")
fi
# Runs a step quietly; its output is shown when it fails.
quiet() {
  "$@" >"$work/step.log" 2>&1 || { cat "$work/step.log"; fail "failed: $*"; }
}
fail() { echo "package test: $*" >&2; exit 1; }

echo "== install"
"$cmake" --install "$build" --component QuorviSDK --prefix "$work/prefix" >/dev/null
include="$work/prefix/include/quorvi"
[ -f "$work/prefix/lib/cmake/QuorviSDK/QuorviSDKConfig.cmake" ] || fail "no package config"
[ -f "$work/prefix/lib/cmake/QuorviSDK/QuorviSDKConfigVersion.cmake" ] || fail "no version file"
[ -f "$work/prefix/share/QuorviSDK/resources/QuorviSDK/BootstrapSettings.json" ] ||
  fail "no settings assets installed"
[ -f "$work/prefix/share/QuorviSDK/resources/AdNetwork/TestNetwork.json" ] ||
  fail "no test network settings installed"

echo "== installed headers"
for private in sdk/modules sdk/overlay sdk/ads sdk/core/dependency_container.h \
               sdk/core/event_aggregator.h sdk/bootstrap/bootstrap_factory.h engine; do
  [ ! -e "$include/$private" ] || fail "a private header is installed: $private"
done
if grep -rn '#include "engine/' "$include" >/dev/null; then
  fail "an installed header includes the engine: $(grep -rln '#include "engine/' "$include" | head -1)"
fi
headers=$(cd "$include" && find . -name '*.h' | sed 's|^\./||' | sort)
count=$(echo "$headers" | wc -l)
echo "$headers" | xargs -P "$jobs" -I{} sh -c \
  'printf "#include \"%s\"\n" "$1" | "$2" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -x c++ -I"$3" - ||
   { echo "does not compile alone: $1" >&2; exit 255; }' _ {} "$cxx" "$include"
echo "$count headers compile alone"

echo "== console sample against the package"
"$cmake" -S "$source/sdk/samples/console" -B "$work/console" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_CXX_COMPILER="$cxx" "${outside[@]}" >/dev/null
quiet "$cmake" --build "$work/console" -j "$jobs"
"$work/console/quorvi_console" >"$work/console.log" 2>&1 || {
  cat "$work/console.log"
  fail "the console sample failed"
}
# The start-up lines in their order, then the adverts, the pause and the reward.
expected=(
  "[info] QuorviSDK: Logger by Engine."
  "[info] QuorviSDK: Version is 3.17.13."
  "[info] QuorviSDK: Audio by Engine."
  "[info] QuorviSDK: PauseEvents by Engine."
  "[info] QuorviSDK: Device is Computer_Linux."
  "[info] QuorviSDK: Language is English."
  "[info] QuorviSDK: Ads by Appodeal."
  "[info] QuorviSDK: Broadcasting constructor success."
  "[info] AppodealAds: Playing interstitial."
  "[info] DefaultPauseTemplate: Pause True by Interstitial, there are 1 sources."
  "[info] DefaultPauseTemplate: Pause False by Interstitial, there are 0 sources."
  "Interstitial closed."
  "[info] AppodealAds: Playing rewarded ."
  "Game paused by the SDK."
  "[info] AppodealAds: Platform rewarded success."
  "Reward granted: 500 coins (now 500)."
  "[info] AppodealAds: Platform rewarded close."
  "Game resumed by the SDK."
  "Rewarded advert closed."
)
line=0
for want in "${expected[@]}"; do
  found=$(tail -n +$((line + 1)) "$work/console.log" | grep -n -F -x -m1 -- "$want" | cut -d: -f1 || true)
  if [ -z "$found" ]; then
    cat "$work/console.log"
    fail "missing, or out of order: $want"
  fi
  line=$((line + found))
done
grep -q '^Done after [0-9]* frames with 500 coins\.$' "$work/console.log" || fail "no reward at the end"
echo "console sample: start-up lines, both adverts and the reward as expected"

echo "== add_subdirectory(sdk) from an outside project"
mkdir -p "$work/outside"
cat >"$work/outside/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(OutsideGame LANGUAGES CXX)
add_subdirectory("$source/sdk" quorvi-sdk)
add_executable(outside_game main.cpp)
target_link_libraries(outside_game PRIVATE Quorvi::SDK)
CMAKE
cat >"$work/outside/main.cpp" <<'CPP'
#include <iostream>

#include "sdk/bootstrap/quorvi_sdk.h"
#include "sdk/bootstrap/quorvi_version.h"

int main() {
    try {
        vendrik::QuorviGames::QuorviSDK::Ads();
    } catch (const std::exception& error) {
        std::cout << QUORVI_SDK_VERSION << ": " << error.what() << "\n";
    }
    return 0;
}
CPP
"$cmake" -S "$work/outside" -B "$work/outside/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER="$cxx" "${outside[@]}" >/dev/null
quiet "$cmake" --build "$work/outside/build" -j "$jobs"
out=$("$work/outside/build/outside_game")
[ "$out" = "3.17.13: QuorviSDK must be initialized before use." ] || fail "outside game printed: $out"
echo "outside project: built with add_subdirectory(sdk), printed: $out"
