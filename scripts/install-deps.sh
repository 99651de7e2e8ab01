#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping those already present.
# Only Debian's own package archive is used.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libglfw3-dev libbullet-dev libimgui-dev libglm-dev nlohmann-json3-dev libstb-dev
  libopenal-dev libfontconfig-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-wqy-microhei fonts-lohit-deva xvfb xauth libgl1-mesa-dri
)
# --web: what the WebAssembly build needs (Debian's emscripten, and dpkg-dev for
# fetching the library source packages it compiles); --tests: everything the test
# command needs, the web build and the headless browser that runs it included.
case "${1:-}" in
  --web)
    packages+=(emscripten dpkg-dev zip)
    ;;
  --icons)
    # What packaging/icons/draw.sh and docs/screenshots/take.sh draw and shrink with.
    packages+=(librsvg2-bin pngquant)
    ;;
  --tests)
    packages+=(clang libclang-rt-14-dev libc++-14-dev libc++abi-14-dev python3)
    # The package test: dpkg-shlibdeps, the desktop entry and AppStream validators, and
    # zip for the web package.
    packages+=(dpkg-dev desktop-file-utils appstream zip unzip)
    packages+=(emscripten dpkg-dev chromium chromium-driver)
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
