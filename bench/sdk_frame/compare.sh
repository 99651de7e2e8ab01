#!/usr/bin/env bash
# compare.sh BEFORE_BIN_DIR AFTER_BIN_DIR [benchmark options]
#
# Runs bench_sdk_core and bench_sdk_frame of two builds (say the commit before the SDK's
# host interfaces, and this one) one after the other, each benchmark with the same
# options (default: 5 repetitions, medians only), and prints every figure's median time
# per iteration side by side with after / before: 1.00 means no difference.
set -euo pipefail
before="$1"
after="$2"
shift 2
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for bench in bench_sdk_core bench_sdk_frame; do
  for side in before after; do
    dir="$before"; [ "$side" = after ] && dir="$after"
    "$dir/$bench" "${options[@]}" --benchmark_format=json >"$work/$bench.$side.json" 2>/dev/null
  done
done
python3 - "$work" <<'PY'
import json, sys, os
work = sys.argv[1]
print(f"{'benchmark (median, ns per iteration)':48} {'before':>12} {'after':>12} {'after/before':>13}")
for bench in ("bench_sdk_core", "bench_sdk_frame"):
    runs = {}
    for side in ("before", "after"):
        for b in json.load(open(os.path.join(work, f"{bench}.{side}.json")))["benchmarks"]:
            if b.get("aggregate_name", "median") != "median":
                continue
            name = b["run_name"] if "run_name" in b else b["name"]
            runs.setdefault(name, {})[side] = b["real_time"]
    for name, t in runs.items():
        if "before" in t and "after" in t:
            print(f"{name:48} {t['before']:12.1f} {t['after']:12.1f} {t['after'] / t['before']:13.2f}")
PY
