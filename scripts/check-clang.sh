#!/usr/bin/env bash
# Checks that every source file under engine/ kits/ sdk/ game/ apps/ foundation/ is accepted by
# clang 14 with libc++ (the compiler and standard library of the WebAssembly build),
# as well as by g++ with libstdc++: a syntax-and-types pass (-fsyntax-only) with the
# project's warning flags (cmake/Warnings.cmake, warnings as errors).
#
# Include paths and definitions come from the compile_commands.json of a configured
# build (release preset by default):
#
#   scripts/check-clang.sh [BUILD_DIR]      e.g. scripts/check-clang.sh build-compat
#
# CHECK_CLANG_JOBS sets how many files are checked at once (default: nproc).
# CHECK_CLANG_WEB_BUILD names a web build folder (build-web) the caller has just brought
# up to date: the files it compiled with warnings as errors are left to it, since
# emscripten compiled them with the very clang 14 and libc++ 13 this check stands in for.
# A file no target of the build compiles gets the flags of a file in its own folder
# (or the nearest folder above that has one, else of the build's first file), and the
# repository root as one more include path.
#
# libc++ 14 already has a few things that the libc++ 13 of the WebAssembly build lacks,
# so the check also rejects their use in project code (foundation/coro.h alone picks
# the coroutine header).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
db="$build/compile_commands.json"
compiler="${CLANGXX:-clang++-14}"
jobs="${CHECK_CLANG_JOBS:-$(nproc)}"

web_db=""
if [ -n "${CHECK_CLANG_WEB_BUILD:-}" ] && [ -f "$CHECK_CLANG_WEB_BUILD/compile_commands.json" ]; then
  web_db="$CHECK_CLANG_WEB_BUILD/compile_commands.json"
fi

if [ ! -f "$db" ]; then
  echo "check-clang: $db not found; configure the build first (cmake --preset release)" >&2
  exit 2
fi
if ! command -v "$compiler" >/dev/null; then
  echo "check-clang: $compiler not found; run scripts/install-deps.sh --tests" >&2
  exit 2
fi
if [ ! -d /usr/lib/llvm-14/include/c++/v1 ]; then
  echo "check-clang: libc++ headers not found; run scripts/install-deps.sh --tests" >&2
  exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One response file per source: its include paths and definitions from the build,
# the warning flags, clang's standard library and a syntax-only pass.
python3 - "$db" "$work" "$web_db" engine kits sdk game apps foundation <<'PY'
import json, os, re, shlex, sys

db_path, work, web_db, *tops = sys.argv[1:]
with open("cmake/Warnings.cmake", encoding="utf-8") as f:
    block = re.search(r"target_compile_options\(\s*boomtown_warnings\s+INTERFACE(.*?)\)",
                      f.read(), re.S)
if block is None:
    sys.exit("check-clang: no warning flags found in cmake/Warnings.cmake")
# Warnings are errors here, as in every build of the test command (BOOMTOWN_WERROR).
warnings = [t for t in block.group(1).split() if t.startswith("-")] + ["-Werror"]

def kept_flags(entry):
    args = entry.get("arguments") or shlex.split(entry["command"])
    directory = entry.get("directory", ".")
    out, i = [], 1
    while i < len(args):
        a = args[i]
        if a in ("-I", "-isystem", "-iquote", "-include", "-D", "-U") and i + 1 < len(args):
            value = args[i + 1]
            if a in ("-I", "-isystem", "-iquote", "-include"):
                value = os.path.normpath(os.path.join(directory, value))
            out += [a, value]
            i += 2
            continue
        if a.startswith("-I") and len(a) > 2:
            out.append("-I" + os.path.normpath(os.path.join(directory, a[2:])))
        elif a.startswith(("-D", "-U")) or (a.startswith("-W") and not a.startswith("-Wl,")):
            out.append(a)
        i += 1
    return out

with open(db_path, encoding="utf-8") as f:
    entries = json.load(f)
by_file, by_dir = {}, {}
for e in entries:
    path = os.path.realpath(os.path.join(e.get("directory", "."), e["file"]))
    flags = kept_flags(e)
    by_file.setdefault(path, flags)
    by_dir.setdefault(os.path.dirname(path), flags)

def flags_for(path):
    if path in by_file:
        return by_file[path]
    d = os.path.dirname(path)
    while d not in by_dir and os.path.dirname(d) != d:
        d = os.path.dirname(d)
    # Nothing nearby is built: the flags of the first file of the build. A file that no
    # target compiles (the SDK's console sample, built against the installed package)
    # also sees the repository root, where its includes name the headers.
    return by_dir.get(d, next(iter(by_file.values()), [])) + ["-I", os.getcwd()]

# The browser-only files (browser_*.cpp, *_browser.cpp) need emscripten's headers; the
# web build (scripts/web.sh) compiles them with emscripten's clang 14 and libc++ 13.
def browser_only(name):
    return name.startswith("browser_") or name.endswith("_browser.cpp")

sources = sorted(os.path.join(root, name)
                 for top in tops for root, _, names in os.walk(top)
                 for name in names if name.endswith(".cpp") and not browser_only(name))
if not sources:
    sys.exit("check-clang: no .cpp files found under " + " ".join(tops))
if web_db:
    with open(web_db, encoding="utf-8") as f:
        web_entries = json.load(f)
    compiled = {os.path.realpath(os.path.join(e.get("directory", "."), e["file"]))
                for e in web_entries
                if "-Werror" in (e.get("arguments") or shlex.split(e["command"]))}
    kept = [s for s in sources if os.path.realpath(s) not in compiled]
    print(f"check-clang: {len(sources) - len(kept)} files left to the up-to-date web build")
    sources = kept
for n, source in enumerate(sources):
    args = flags_for(os.path.realpath(source)) + warnings
    args += ["-std=c++20", "-stdlib=libc++", "-fexceptions", "-fsyntax-only", source]
    with open(os.path.join(work, f"{n:05d}.rsp"), "w", encoding="utf-8") as f:
        f.write("\n".join(shlex.quote(a) for a in args) + "\n")
print(f"check-clang: {len(sources)} files, ", end="")
PY
echo "$jobs at once with $compiler"

# Each file's messages go next to its response file; a file that fails leaves a
# .failed mark.
find "$work" -name '*.rsp' -print0 | sort -z |
  xargs -0 -r -n 1 -P "$jobs" sh -c \
    '"$0" @"$1" >"${1%.rsp}.log" 2>&1 || touch "${1%.rsp}.failed"' "$compiler"

status=0
for rsp in "$work"/*.rsp; do
  [ -e "$rsp" ] || continue
  log="${rsp%.rsp}.log"
  source="$(tail -n 1 "$rsp")"
  if [ ! -e "$log" ]; then
    echo "check-clang: $source: not checked" >&2
    status=1
  elif [ -e "${rsp%.rsp}.failed" ]; then
    echo "check-clang: $source: rejected by clang 14 / libc++:" >&2
    cat "$log" >&2
    status=1
  fi
done

# What libc++ 13 lacks but libc++ 14 has.
lacking='std::format\b|std::ranges::|std::views::|std::bit_cast|std::jthread|std::stop_token|std::source_location|#[[:space:]]*include[[:space:]]*<(format|ranges|source_location|stop_token|coroutine)>'
if found="$(grep -rnE --include='*.cpp' --include='*.h' "$lacking" engine kits sdk game apps foundation |
  grep -v '^foundation/coro\.h:')"; then
  echo "check-clang: uses what libc++ 13 (the WebAssembly build) lacks:" >&2
  echo "$found" >&2
  status=1
fi

if [ "$status" -eq 0 ]; then echo "check-clang: every file accepted"; fi
exit "$status"
