#!/usr/bin/env bash
# Builds the fuzz harnesses of fuzz/ with clang, libFuzzer and the address and
# undefined-behaviour sanitizers (in build-fuzz), then runs each harness for SECONDS
# (default 180) starting from its corpus in fuzz/<name>/corpus, and prints one line per
# harness: executions, executions per second, inputs found that reach new code, and
# findings (crashes, timeouts, leaks, out-of-memory). Exits 1 on any finding; the
# input that caused it is kept under build-fuzz/fuzz-runs/<name>/ and named in the line.
#
#   scripts/fuzz.sh [SECONDS] [NAME...]      (NAME: only these harnesses)
#
# FUZZ_JOBS (default: the number of cores) harnesses run at once; FUZZ_BUILD_JOBS
# (default: the number of cores) compile jobs. New inputs are written to
# build-fuzz/fuzz-runs/<name>/corpus; copy the useful ones, and every input that
# crashed once it is fixed, into fuzz/<name>/corpus so that the test suite replays them.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-180}"
shift || true
cores="$(nproc)"
jobs="${FUZZ_JOBS:-$cores}"
build_jobs="${FUZZ_BUILD_JOBS:-$cores}"
build=build-fuzz

scripts/install-deps.sh --tests
# Against libstdc++, like the release build: the machine need not have libc++. The
# undefined-behaviour checks are the "undefined" group without "function" (calls
# through mistyped function pointers): with coverage instrumentation, clang 14 cannot
# assemble some files with that check ("Cannot represent a difference across sections").
undefined=alignment,bool,builtin,bounds,enum,float-cast-overflow,integer-divide-by-zero
undefined+=,nonnull-attribute,null,object-size,pointer-overflow,return
undefined+=,returns-nonnull-attribute,shift,signed-integer-overflow,unreachable,vla-bound,vptr
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DBOOMTOWN_SANITIZE="fuzzer-no-link,address,$undefined" -DBOOMTOWN_FUZZ=ON \
    -DBOOMTOWN_BENCH=OFF >/dev/null
cmake --build "$build" -j"$build_jobs" --target fuzz_harnesses

# Any undefined behaviour is a finding, not a message.
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"

harnesses=()
for folder in fuzz/*/; do
    name="$(basename "$folder")"
    [ -f "$folder/fuzz_$name.cpp" ] || continue
    if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then continue; fi
    harnesses+=("$name")
done
if [ ${#harnesses[@]} -eq 0 ]; then
    echo "No harness named $*; the harnesses are the folders of fuzz/." >&2
    exit 2
fi

# Runs one harness; writes its summary line to <run>/summary.
run_harness() {
    local name="$1" run="$build/fuzz-runs/$1"
    rm -rf "$run"
    mkdir -p "$run/corpus"
    local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384
                   -print_final_stats=1 -artifact_prefix="$run/")
    [ -f "fuzz/$name/dictionary" ] && options+=(-dict="fuzz/$name/dictionary")
    local status=0
    "$build/bin/fuzz_$name" "${options[@]}" "$run/corpus" "fuzz/$name/corpus" \
        >"$run/output.txt" 2>&1 || status=$?
    local runs rate found findings
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/output.txt" | tail -1)"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$run/output.txt" | tail -1)"
    found="$(find "$run/corpus" -type f | wc -l)"
    findings="$(find "$run" -maxdepth 1 -type f \
        \( -name 'crash-*' -o -name 'timeout-*' -o -name 'leak-*' -o -name 'oom-*' \) | sort)"
    local count=0
    [ -n "$findings" ] && count="$(printf '%s\n' "$findings" | wc -l)"
    if [ "$count" -eq 0 ] && [ "$status" -ne 0 ]; then
        count=1
        findings="exit status $status, see $run/output.txt"
    fi
    printf '%-16s %12s runs %8s exec/s %6s new inputs  %s finding(s)%s\n' \
        "$name" "${runs:-0}" "${rate:-0}" "$found" "$count" \
        "$([ "$count" -gt 0 ] && printf ': %s' "$(echo $findings)")" >"$run/summary"
}

echo "Fuzzing ${#harnesses[@]} harnesses for ${seconds} s each, ${jobs} at a time..."
running=0
for name in "${harnesses[@]}"; do
    run_harness "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

failed=0
for name in "${harnesses[@]}"; do
    summary="$build/fuzz-runs/$name/summary"
    cat "$summary"
    grep -q ' 0 finding(s)$' "$summary" || failed=1
done
exit "$failed"
