#!/bin/sh
# Runs the game headless for five frames and checks that its log holds the SDK's
# start-up lines ("[info] QuorviSDK: ...") exactly in the expected order.
# Usage: check_startup_lines.sh BOOMTOWN WORK_DIR
set -eu
boomtown=$1
work=$2
here=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work"
"$boomtown" --headless --frames 5 --log "$work/run.log" --data-dir "$work/data" 2>/dev/null
sed -n 's/^\[info\] \(QuorviSDK: .*\)$/\1/p' "$work/run.log" >"$work/startup_lines.txt"
if ! diff -u "$here/expected_startup_lines.txt" "$work/startup_lines.txt"; then
    echo "start-up lines differ from the expected ones (diff above)" >&2
    exit 1
fi
echo "all $(wc -l <"$work/startup_lines.txt") start-up lines in order"
