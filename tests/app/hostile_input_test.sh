#!/usr/bin/env bash
# Runs the boomtown executable headless on hostile input: values that once crashed,
# hung or were taken silently. Each run must end, with the exit code and the lines
# a player or a script author needs.
set -u
exe="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check NAME EXPECTED_RC ACTUAL_RC
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: exit code $3, expected $2"
        sed 's/^/    /' "$work/out" | cut -c1-300 | head -20
        failures=$((failures + 1))
    fi
}
contains() {  # contains NAME FILE TEXT
    if ! grep -qF -- "$3" "$2"; then
        echo "FAIL: $1: '$3' not in output:"; sed 's/^/    /' "$2" | cut -c1-300 | head -20
        failures=$((failures + 1))
    fi
}
count() {  # count NAME FILE TEXT EXPECTED
    local n
    n="$(grep -cF -- "$3" "$2")"
    if [ "$n" != "$4" ]; then
        echo "FAIL: $1: '$3' appears $n times, expected $4"
        failures=$((failures + 1))
    fi
}
run() {  # run SECONDS ARGS...: the executable with a time limit, output in $work/out
    local limit="$1"
    shift
    timeout "$limit" "$exe" "$@" >"$work/out" 2>&1
}

# A saved SDK value nested 100,000 deep: saved by one run, read by the next, which
# starts normally with one line about the unreadable value.
python3 -c '
import sys
d = 100000
sys.stdout.write("pref set json-data text {\"a\": " + "[" * d + "]" * d + "}\nframes 1\n")
' >"$work/deep.script"
run 120 --headless --data-dir "$work/deep" --script "$work/deep.script"
check "saving a deeply nested value" 0 $?
run 120 --headless --data-dir "$work/deep" --frames 2 --log "$work/deep.log"
check "starting after a deeply nested value was saved" 0 $?
count "one line about the deep value" "$work/deep.log" "IsValidJSON catched an exception" 1
contains "the line says why" "$work/deep.log" "nested deeper than 256 levels fallback for default."

if [ "$failures" -ne 0 ]; then
    echo "$failures hostile-input checks failed"
    exit 1
fi
echo "hostile-input checks passed"
