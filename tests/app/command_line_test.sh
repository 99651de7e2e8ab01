#!/usr/bin/env bash
# Runs the boomtown executable headless the way players, scripts and CI do, and
# checks exit codes and output.
set -u
exe="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/run_checks.sh"

"$exe" --headless --frames 3 --data-dir "$work/data" >"$work/out" 2>&1
check "three headless frames" 0 $?

# Without --headless and without a display: a clear error instead of a window-less run.
# A windowed start is quiet: the version and where its run log is, then the error.
env -u DISPLAY -u WAYLAND_DISPLAY XDG_STATE_HOME="$work/state" timeout 60 "$exe" --frames 3 \
    --data-dir "$work/data" >"$work/out" 2>&1
check "no display" 2 $?
contains "no display names the cause" "$work/out" "boomtown: no window could be opened ("
contains "no display suggests --headless" "$work/out" "start with --headless"
contains "a windowed start names the version and its log" "$work/out" \
    "Boomtown $("$exe" --version | cut -d' ' -f2); the log is $work/state/boomtown/boomtown-"
if grep -q "^\[info\]\|^\[warning\]" "$work/out"; then
    echo "FAIL: a windowed start printed info or warning lines:"; sed 's/^/    /' "$work/out" | head
    failures=$((failures + 1))
fi

"$exe" --version >"$work/version" 2>&1
check "version" 0 $?
if ! grep -qxE "Boomtown [0-9]+\.[0-9]+\.[0-9]+" "$work/version"; then
    echo "FAIL: --version printed: $(cat "$work/version")"; failures=$((failures + 1))
fi
# Headless runs are tools' and tests' runs: every line on the terminal, the version first.
"$exe" --headless --frames 1 --data-dir "$work/data" >"$work/out" 2>&1
check "headless run" 0 $?
if [ "$(head -n 1 "$work/out")" != "[info] $(cat "$work/version")" ]; then
    echo "FAIL: the first log line is not the version: $(head -n 1 "$work/out")"
    failures=$((failures + 1))
fi
contains "headless runs show every line" "$work/out" "[info] QuorviSDK: Version is 3.17.13."

"$exe" --help >"$work/help" 2>&1
check "help" 0 $?
for option in --headless --frames --script --log --data-dir --editor --scene --size --screenshot --phone --verbose --version --help; do
    contains "help lists $option" "$work/help" "$option"
done

for bad in "--bogus" "--frames" "--frames x" "--size 12" "--size 100x" "--scene"; do
    # shellcheck disable=SC2086
    "$exe" $bad >"$work/bad" 2>&1
    check "bad option $bad" 2 $?
    contains "usage after $bad" "$work/bad" "Usage: boomtown"
done

"$exe" --headless --scene NoSuchScene --data-dir "$work/data" >"$work/out" 2>&1
check "unknown scene" 2 $?

printf 'frames 1\n# a comment\nwobble 3\n' >"$work/bad.script"
"$exe" --headless --script "$work/bad.script" --data-dir "$work/data" >"$work/out" 2>&1
check "unknown script command" 2 $?
contains "script error names file and line" "$work/out" "bad.script:3"

"$exe" --headless --script "$work/missing.script" --data-dir "$work/data" >"$work/out" 2>&1
check "unreadable script" 2 $?

# A preference written by one process is read by the next.
printf 'pref set score int 350\npref set sensa float 2.5\npref set name text Ann Lee\nframes 2\n' >"$work/write.script"
"$exe" --headless --script "$work/write.script" --data-dir "$work/data" >"$work/out" 2>&1
check "writing preferences" 0 $?
printf 'expect pref score 350\nexpect pref sensa 2.5\nexpect pref name Ann Lee\npref delete score\nframes 1\n' >"$work/read.script"
"$exe" --headless --script "$work/read.script" --data-dir "$work/data" >"$work/out" 2>&1
check "reading preferences back" 0 $?
printf 'expect pref score 350\n' >"$work/gone.script"
"$exe" --headless --script "$work/gone.script" --data-dir "$work/data" >"$work/out" 2>&1
check "deleted preference stays deleted" 1 $?
contains "failed expect says what was expected" "$work/out" "expected pref score = 350"
contains "failed expect shows recent log lines" "$work/out" "Recent log lines"

# The log file holds the lines with their severity; the process works in its data directory.
printf 'send Nobody Hello there\nexpect log no active object named\nframes 1\n' >"$work/log.script"
"$exe" --headless --script "$work/log.script" --data-dir "$work/data" --log "$work/run.log" >"$work/out" 2>&1
check "log file run" 0 $?
contains "log file has the error line" "$work/run.log" "[error] SendMessage: no active object named 'Nobody'"
printf 'expect log this line was never written\n' >"$work/nolog.script"
"$exe" --headless --script "$work/nolog.script" --data-dir "$work/data" >"$work/out" 2>&1
check "missing log line fails" 1 $?

# The script ends the run unless --frames asks for more; quit ends it at once: the
# expectation after it would fail the run if it were ever reached.
printf 'frames 2\nquit\nexpect log this line was never written\n' >"$work/quit.script"
timeout 60 "$exe" --headless --script "$work/quit.script" --data-dir "$work/data" >"$work/out" 2>&1
check "quit" 0 $?

# Two instances on one data directory: the second is refused, naming the directory and
# the first; once the first is gone, even killed, the directory is free again.
printf 'pref set score int 777\nframes 1\n' >"$work/shared.script"
"$exe" --headless --script "$work/shared.script" --data-dir "$work/shared" >"$work/out" 2>&1
check "preferences before the two instances" 0 $?
"$exe" --headless --frames 5184000 --data-dir "$work/shared" >"$work/first.out" 2>&1 &
first=$!
for _ in $(seq 1 600); do  # until it holds the lock
    [ "$(cat "$work/shared/boomtown.lock" 2>/dev/null)" = "$first" ] && break
    sleep 0.1
done
printf 'pref set score int 1\nframes 1\n' >"$work/second.script"
"$exe" --headless --script "$work/second.script" --data-dir "$work/shared" >"$work/second.out" 2>&1
check "a second instance on the same data directory" 2 $?
contains "the refusal names the directory and the first instance" "$work/second.out" \
    "boomtown: The data directory $work/shared is in use by process $first (boomtown)"
kill -9 "$first" 2>/dev/null
wait "$first" 2>/dev/null
printf 'expect pref score 777\nframes 1\n' >"$work/third.script"
"$exe" --headless --script "$work/third.script" --data-dir "$work/shared" >"$work/out" 2>&1
check "the directory is free after the first was killed, and kept its preferences" 0 $?

# A resources folder that does not exist is refused before anything runs.
"$exe" --headless --frames 1 --resources "$work/no-such-folder" --data-dir "$work/res" >"$work/out" 2>&1
check "a missing resources folder" 2 $?
contains "the refusal names the folder" "$work/out" "--resources: no such folder"

# Phone mode: the SDK sees an Android phone; the level keeps the cursor free and
# visible and takes fingers; desktop runs see a computer, start with the cursor free and
# visible under the tutorial panel and lock it once the tutorial is closed.
# A finger holding the joystick while another presses the bombs button (top right of
# the 540x960 screen, shown a second after the start) opens the inventory, which stops
# the game; pressing it again closes it.
printf 'frames 2\nexpect scene Level1\nexpect cursor free visible\ntap TutorialButton\nseconds 1.1\nexpect cursor free visible\nexpect timescale 1\ntouch down 1 100 800\nframes 1\ntouch move 1 140 760\nframes 1\ntouch down 0 463 38\nframes 1\ntouch up 0\nframes 1\nexpect active InventoryPanel true\nexpect timescale 0\ntouch down 0 463 38\nframes 1\ntouch up 0\ntouch up 1\nframes 1\nexpect active InventoryPanel false\nexpect timescale 1\n' >"$work/phone.script"
"$exe" --headless --phone --scene Level1 --script "$work/phone.script" --data-dir "$work/phone" >"$work/out" 2>&1
check "phone run" 0 $?
contains "phone mode reports an Android phone" "$work/out" "Device is Mobile_Android"
contains "phone mode is mobile" "$work/out" "Device mobile is True"
printf 'frames 2\nexpect cursor free visible\ntap TutorialButton\nframes 1\nexpect cursor locked hidden\n' >"$work/desktop.script"
"$exe" --headless --scene Level1 --script "$work/desktop.script" --data-dir "$work/desktop" >"$work/out" 2>&1
check "desktop run" 0 $?
contains "desktop runs report a computer" "$work/out" "Device is Computer_Linux"
printf 'touch up 4\n' >"$work/finger.script"
"$exe" --headless --phone --script "$work/finger.script" --data-dir "$work/phone" >"$work/out" 2>&1
check "lifting a finger that is not down" 1 $?
contains "finger failure names the finger" "$work/out" "touch up 4: that finger is not down"

# Dragging the menu's sensitivity slider stores the value; a wrong shown text fails.
printf 'frames 2\nslide SensitivitySlider 3.5\nframes 1\nexpect pref sensa 3.5\n' >"$work/slide.script"
"$exe" --headless --scene Menu --script "$work/slide.script" --data-dir "$work/menu" >"$work/out" 2>&1
check "slide the sensitivity slider" 0 $?
printf 'frames 1\nexpect text Score not a number\n' >"$work/text.script"
"$exe" --headless --scene Level1 --script "$work/text.script" --data-dir "$work/desktop" >"$work/out" 2>&1
check "wrong shown text" 1 $?
contains "text failure shows the text found" "$work/out" "expected text \"not a number\" on Score, found"

if [ "$failures" -ne 0 ]; then
    echo "$failures command-line checks failed"
    exit 1
fi
echo "command-line checks passed"
