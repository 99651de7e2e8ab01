#!/usr/bin/env bash
# Builds the web version of Boomtown into build-web/ and serves it on 127.0.0.1.
#
#   scripts/web.sh                 build, then serve on http://127.0.0.1:8080/
#   scripts/web.sh --build-only    build only
#   scripts/web.sh --serve-only    serve what was built
#   scripts/web.sh --port 9000     another port (also BOOMTOWN_WEB_PORT)
#   scripts/web.sh --package       build, then write build-web/boomtown-web-VERSION.zip for
#                                  web game portals (index.html, index.js, index.wasm,
#                                  index.data, LICENSE, NOTICES; relative paths only)
#
# Needs Debian's emscripten (scripts/install-deps.sh --web). The Bullet and Dear ImGui
# sources are Debian's source packages, fetched once into .cache/web-deps/ (not in git)
# from the mirror apt is configured with, through a private apt state in that folder:
# the system's apt configuration is neither read for deb-src entries nor changed.
# BOOMTOWN_WEB_JOBS sets the build's parallel jobs (default: the cores, at most 6).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-web"
deps="$root/.cache/web-deps"
port="${BOOMTOWN_WEB_PORT:-8080}"
cores="$(nproc 2>/dev/null || echo 2)"
jobs="${BOOMTOWN_WEB_JOBS:-$(( cores < 6 ? cores : 6 ))}"
do_build=1
do_serve=1
do_package=0

while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) do_serve=0 ;;
    --serve-only) do_build=0 ;;
    --package) do_package=1; do_serve=0 ;;
    --port)
      [ $# -ge 2 ] || { echo "web.sh: --port needs a number" >&2; exit 2; }
      port="$2"
      shift
      ;;
    -h|--help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option '$1' (--build-only, --serve-only, --package, --port N)" >&2; exit 2 ;;
  esac
  shift
done
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "web.sh: the port must be a number from 1 to 65535, not '$port'" >&2
  exit 2
fi

stage=0
stages=$(( do_build * 4 + do_serve + do_package ))
step() {
  stage=$((stage + 1))
  echo "[$stage/$stages] $*"
}
seconds_since() { echo $(( $(date +%s) - $1 )); }

# The first "deb" entry of Debian's main archive that apt is configured with, as
# "URI SUITE KEYRING" (one-line .list files and deb822 .sources files).
configured_mirror() {
  local codename
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  python3 - "$codename" <<'PY'
import glob, sys
codename = sys.argv[1]
entries = []
files = ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list"))
for name in files:
    try:
        lines = open(name).read().splitlines()
    except OSError:
        continue
    for line in lines:
        words = line.split("#", 1)[0].split()
        if len(words) < 4 or words[0] != "deb":
            continue
        words = words[1:]
        keyring = ""
        if words[0].startswith("["):
            options = []
            while words and not words[0].endswith("]"):
                options.append(words.pop(0))
            options.append(words.pop(0))
            for o in " ".join(options).strip("[]").split():
                if o.startswith("signed-by="):
                    keyring = o.split("=", 1)[1]
        if len(words) >= 3:
            entries.append((words[0], [words[1]], words[2:], keyring))
for name in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    try:
        stanzas = open(name).read().split("\n\n")
    except OSError:
        continue
    for stanza in stanzas:
        fields = {}
        for line in stanza.splitlines():
            if line.startswith("#") or ":" not in line or line[0].isspace():
                continue
            key, value = line.split(":", 1)
            fields[key.strip().lower()] = value.split()
        if "deb" not in fields.get("types", []) or fields.get("enabled", ["yes"]) == ["no"]:
            continue
        for uri in fields.get("uris", []):
            entries.append((uri, fields.get("suites", []), fields.get("components", []),
                            " ".join(fields.get("signed-by", []))))
for uri, suites, components, keyring in entries:
    if "main" not in components or "security" in uri:
        continue
    for suite in suites:
        if suite == codename or not codename:
            print(uri, suite, keyring or "/usr/share/keyrings/debian-archive-keyring.gpg")
            sys.exit(0)
sys.exit(1)
PY
}

have_sources() {
  compgen -G "$deps/bullet-*/src/btBulletCollisionAll.cpp" >/dev/null &&
    compgen -G "$deps/imgui-*/imgui.h" >/dev/null
}

fetch_sources() {
  if have_sources; then
    step "Library sources: reusing Bullet and Dear ImGui in ${deps#"$root"/}"
    return
  fi
  local start mirror uri suite keyring apt_dir
  start=$(date +%s)
  command -v dpkg-source >/dev/null || {
    echo "web.sh: dpkg-source is missing (package dpkg-dev): scripts/install-deps.sh --web" >&2
    exit 1
  }
  mirror="$(configured_mirror)" || {
    echo "web.sh: no Debian main archive found in /etc/apt/sources.list(.d)" >&2
    exit 1
  }
  read -r uri suite keyring <<<"$mirror"
  apt_dir="$deps/apt"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
    "$uri" "$suite" "$keyring" >"$apt_dir/sources.list.d/debian-src.sources"
  local apt=(apt-get -q -o "Dir::Etc::SourceList=$apt_dir/none.list"
             -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
  step "Library sources: fetching Debian's bullet and imgui source packages from $uri ($suite)"
  if ! "${apt[@]}" update >"$deps/fetch.log" 2>&1 ||
     ! (cd "$deps" && "${apt[@]}" source bullet imgui >>"$deps/fetch.log" 2>&1); then
    tail -n 20 "$deps/fetch.log" >&2
    echo "web.sh: fetching the library sources failed (log: ${deps#"$root"/}/fetch.log)" >&2
    exit 1
  fi
  rm -f "$deps"/*.tar.* "$deps"/*.dsc
  have_sources || { echo "web.sh: the fetched packages hold no usable sources" >&2; exit 1; }
  echo "      fetched and unpacked in $(seconds_since "$start") s"
}

build_web() {
  command -v emcmake >/dev/null || {
    echo "web.sh: emscripten is missing: scripts/install-deps.sh --web" >&2
    exit 1
  }
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
  mkdir -p "$deps"
  fetch_sources
  local start log="$build/web-build.log"
  mkdir -p "$build"
  start=$(date +%s)
  step "Configure: emscripten build in build-web/"
  if ! emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DBOOMTOWN_WERROR=ON -DBOOMTOWN_WEB_DEPS="$deps" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "web.sh: configuring failed (log: build-web/web-build.log)" >&2
    exit 1
  fi
  step "Compile and link with $jobs jobs (log: build-web/web-build.log)"
  if ! cmake --build "$build" -j "$jobs" >>"$log" 2>&1; then
    grep -E "error:|FAILED:|undefined symbol" "$log" | grep -v "failed (returned" | cut -c1-400 |
      head -n 30 >&2 || true
    echo "web.sh: the build failed (log: build-web/web-build.log)" >&2
    exit 1
  fi
  echo "      configured and built in $(seconds_since "$start") s"
  step "Sizes (gzip -9):"
  local total=0 raw compressed f
  for f in index.wasm index.data index.js; do
    raw=$(stat -c %s "$build/$f")
    compressed=$(gzip -9 -c "$build/$f" | wc -c)
    total=$((total + compressed))
    awk -v f="$f" -v r="$raw" -v c="$compressed" \
      'BEGIN { printf "      %-10s %6.2f MB, %6.2f MB compressed\n", f, r / 1048576, c / 1048576 }'
  done
  awk -v t="$total" 'BEGIN { printf "      together %.2f MB compressed\n", t / 1048576 }'
}

serve_web() {
  [ -f "$build/index.html" ] || {
    echo "web.sh: nothing built in build-web/ yet: run scripts/web.sh --build-only first" >&2
    exit 1
  }
  step "Serving Boomtown at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build"
}

# The release files of the web build, the one list the package and its test use.
web_release_files=(index.html index.js index.wasm index.data LICENSE NOTICES)

# One zip for a web games portal: the page, its script, the wasm and the data, with the
# licence and the notices of what they bundle, in one folder, addressed relatively.
package_web() {
  local version name staging zip f
  version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
  [ -n "$version" ] || { echo "web.sh: no project version in build-web/CMakeCache.txt" >&2; exit 1; }
  command -v zip >/dev/null || { echo "web.sh: zip is missing: scripts/install-deps.sh --web" >&2; exit 1; }
  name="boomtown-web-$version"
  zip="$build/$name.zip"
  step "Package: ${zip#"$root"/}"
  staging="$(mktemp -d)"
  mkdir "$staging/$name"
  for f in "${web_release_files[@]}"; do
    [ -f "$build/$f" ] || { rm -rf "$staging"; echo "web.sh: build-web/$f is missing" >&2; exit 1; }
    cp "$build/$f" "$staging/$name/"
  done
  rm -f "$zip"
  (cd "$staging" && zip -q -X -9 -r "$zip" "$name")
  rm -rf "$staging"
  echo "      $(du -h "$zip" | cut -f1) with ${#web_release_files[@]} files in $name/"
}

if [ "$do_build" -eq 1 ]; then build_web; fi
if [ "$do_package" -eq 1 ]; then package_web; fi
if [ "$do_serve" -eq 1 ]; then serve_web; fi
