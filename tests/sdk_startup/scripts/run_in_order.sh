#!/bin/sh
# Runs the game with a script and then checks that its log holds the lines of ORDER in
# that order: each somewhere after the one before it, other lines in between allowed.
# A line of ORDER matches a log line that contains it; blank lines and lines starting
# with "#" are skipped.
# Usage: run_in_order.sh ORDER WORK_DIR BOOMTOWN ARGUMENTS...
set -u
order=$1
work=$2
shift 2
rm -rf "$work"
mkdir -p "$work"
"$@" --data-dir "$work/data" --log "$work/run.log"
rc=$?
if [ "$rc" -ne 0 ]; then
    echo "the scripted run failed with exit code $rc" >&2
    exit "$rc"
fi
awk -v order="$order" '
    BEGIN {
        n = 0
        while ((getline line < order) > 0) {
            if (line == "" || substr(line, 1, 1) == "#") continue
            wanted[n++] = line
        }
        next_wanted = 0
    }
    next_wanted < n && index($0, wanted[next_wanted]) > 0 {
        printf "line %d: %s\n", NR, $0
        next_wanted++
    }
    END {
        if (next_wanted < n) {
            printf "not in the log after the lines above: \"%s\"\n", wanted[next_wanted] > "/dev/stderr"
            exit 1
        }
        printf "all %d lines in order\n", n
    }' "$work/run.log"
