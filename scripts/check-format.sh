#!/usr/bin/env bash
# Fails naming every C++ file that clang-format (.clang-format) would change; run
# `clang-format -i FILE` on those.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.c')
out="$(clang-format --dry-run "${files[@]}" 2>&1 | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' |
    cut -d: -f1 | sort -u || true)"
if [ -n "$out" ]; then
    echo "[format] out of format (clang-format -i these):" >&2
    sed 's/^/  /' <<<"$out" >&2
    exit 1
fi
echo "[format] ${#files[@]} files in format"
