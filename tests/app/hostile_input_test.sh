#!/usr/bin/env bash
# Runs the boomtown executable headless on hostile input: values that once crashed,
# hung or were taken silently. Each run must end, with the exit code and the lines
# a player or a script author needs.
set -u
exe="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/run_checks.sh"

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

# Blank lines of any whitespace are skipped; words split at any whitespace.
printf 'frames 1\n\f\n\v\npref set k int\v5\nframes 1\n' >"$work/ws.script"
run 60 --headless --data-dir "$work/data" --script "$work/ws.script"
check "form feed and vertical tab lines" 0 $?
printf 'expect pref k 5\n' >"$work/ws-read.script"
run 60 --headless --data-dir "$work/data" --script "$work/ws-read.script"
check "a value split off by a vertical tab" 0 $?

# Numbers out of range and NUL bytes are script errors naming the file and line.
n=0
for line in 'frames 99999999999999999999999' 'seconds 1e308' 'pref set k float 1e39' \
    'pref set k\0ey int 1'; do
    n=$((n + 1))
    printf "frames 1\n$line\n" >"$work/range$n.script"
    run 60 --headless --data-dir "$work/data" --script "$work/range$n.script"
    check "script line '$line'" 2 $?
    contains "error names file and line for '$line'" "$work/out" "range$n.script:2: "
done
run 60 --headless --data-dir "$work/data" --frames 99999999999999999999999
check "--frames out of range" 2 $?
contains "--frames error says the range" "$work/out" "--frames needs a whole number of frames from 0 to 5184000"

# Only regular files of bounded size are run as scripts.
run 60 --headless --data-dir "$work/data" --script "$work"
check "a directory as the script" 2 $?
contains "a folder is named as such" "$work/out" "the script is a folder, not a file"
run 60 --headless --data-dir "$work/data" --script /dev/zero
check "/dev/zero as the script" 2 $?
contains "/dev/zero is refused" "$work/out" "/dev/zero:0: the script is not a regular file"
head -c 5000000 /dev/zero | tr '\0' '\n' >"$work/huge.script"
run 60 --headless --data-dir "$work/data" --script "$work/huge.script"
check "a script over the size limit" 2 $?
contains "the size limit is named" "$work/out" "the script is larger than 4194304 bytes"

# A preference file with one entry out of range keeps the others (the player's points
# among them) and keeps the file as it was; a FIFO in its place does not block start-up.
mkdir -p "$work/range-prefs"
printf '{"version":1,"entries":{"score":{"int":4200},"big":{"int":2147483648}}}' \
    >"$work/range-prefs/prefs.json"
cp "$work/range-prefs/prefs.json" "$work/range-original.json"
printf 'expect pref score 4200\nframes 1\n' >"$work/range-prefs.script"
run 60 --headless --data-dir "$work/range-prefs" --script "$work/range-prefs.script"
check "an entry out of range keeps the others" 0 $?
count "one warning for the entry" "$work/out" "[warning] The preference" 1
contains "the warning names the entry" "$work/out" 'The preference "big" in '
kept="$(ls "$work/range-prefs"/prefs.json.*.corrupt 2>/dev/null | head -1)"
if [ -z "$kept" ] || ! cmp -s "$kept" "$work/range-original.json"; then
    echo "FAIL: the preference file with an entry out of range is not kept byte for byte"
    failures=$((failures + 1))
fi
run 60 --headless --data-dir "$work/range-prefs" --script "$work/range-prefs.script"
check "the next start after the entry was dropped" 0 $?
count "the file was saved without the unreadable entry" "$work/out" "[warning] The preference" 0
mkdir -p "$work/fifo-prefs"
mkfifo "$work/fifo-prefs/prefs.json"
run 60 --headless --data-dir "$work/fifo-prefs" --frames 1
check "a FIFO as the preference file" 0 $?
contains "the FIFO is refused like a broken file" "$work/out" "(it is not a regular file); it was moved to"

# Outside values reach the log escaped and cut: a 3 MB bridge value, control bytes and
# bytes that are not UTF-8 in bridge values, object names and preference keys.
python3 -c '
import sys
out = sys.stdout.buffer
out.write(b"frames 1\n")
out.write(b"send JSCallbacks OnInterstitialEvent " + b"v" * 3000000 + b"\n")
out.write(b"send JSCallbacks OnRewardedEvent a\x01b\x1b[2J\xff\rforged\n")
out.write(b"send No\x02body Hi\nframes 1\n")
' >"$work/bridge.script"
mkdir -p "$work/bridge"
printf '{"version":1,"entries":{"k\\u0007\\nforged":{"int":1e99}}}' >"$work/bridge/prefs.json"
run 60 --headless --data-dir "$work/bridge" --script "$work/bridge.script" --log "$work/bridge.log"
check "outside values in log lines" 0 $?
longest="$(awk '{ if (length($0) > n) n = length($0) } END { print n + 0 }' "$work/bridge.log")"
if [ "$longest" -gt 2000 ]; then
    echo "FAIL: a log line of $longest bytes"
    failures=$((failures + 1))
fi
controls="$(printf '[\001-\010\013-\037\177]')"
if LC_ALL=C grep -q "$controls" "$work/bridge.log"; then
    echo "FAIL: control bytes in the log:"
    LC_ALL=C grep -n "$controls" "$work/bridge.log" | cat -v | cut -c1-200
    failures=$((failures + 1))
fi
contains "the cut is said" "$work/bridge.log" "(2999800 more bytes cut)"
contains "bridge control bytes are escaped" "$work/bridge.log" 'a\x01b\x1b[2J\xff\rforged'
contains "object names are escaped" "$work/bridge.log" "no active object named 'No\x02body'"
contains "preference keys are escaped" "$work/bridge.log" 'The preference "k\x07\nforged"'

# A data folder too long for the temporary names of its saves is refused at start,
# before anything is made, instead of failing every save later.
long="$work/$(printf 'd%.0s' $(seq 200))"
for _ in $(seq 20); do long="$long/$(printf 'd%.0s' $(seq 200))"; done
run 60 --headless --frames 1 --data-dir "$long"
check "a data folder too long for its saves" 2 $?
contains "the too long folder is named" "$work/out" "bytes long; the files saved in it need a path of at most"
[ -e "$work/ddd" ] && { echo "FAIL: the too long folder was made"; failures=$((failures + 1)); }

# With neither HOME nor XDG_DATA_HOME there is no folder for the data: the run asks
# for one instead of writing into the current folder.
(absolute="$(realpath "$exe")" && cd "$work" && env -u HOME -u XDG_DATA_HOME timeout 60 "$absolute" --headless --frames 1 >"$work/out" 2>&1)
check "no HOME and no XDG_DATA_HOME" 2 $?
contains "the run asks for --data-dir" "$work/out" "give one with --data-dir DIR"
[ -e "$work/boomtown-data" ] && { echo "FAIL: wrote into the current folder"; failures=$((failures + 1)); }

# A log file that cannot be written warns once, on the terminal, and the run goes on.
if [ -w /dev/full ]; then
    run 60 --headless --frames 30 --data-dir "$work/full" --log /dev/full
    check "a log file on a full disk" 0 $?
    count "one warning about the log file" "$work/out" "The log file /dev/full cannot be written" 1
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures hostile-input checks failed"
    exit 1
fi
echo "hostile-input checks passed"
