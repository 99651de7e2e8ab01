# The checks of the executable's shell tests, sourced after `exe` and `work` are set:
# each failed check prints one FAIL line (with the output it looked at) and counts in
# `failures`.
failures=0
check() {  # check NAME EXPECTED_RC ACTUAL_RC
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: exit code $3, expected $2"
        [ -f "$work/out" ] && sed 's/^/    /' "$work/out" | cut -c1-300 | head -20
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
