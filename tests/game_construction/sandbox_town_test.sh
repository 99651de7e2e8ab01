#!/usr/bin/env bash
# The sandbox end to end with the real executable: a town laid out with the mouse is
# saved to buildings.json; a second start with the same data directory finds the same
# town, walks in, blows a house up and tops the points up with a rewarded advert.
set -u
exe="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

"$exe" --headless --scene Game --data-dir "$work/data" --script "$scripts/build_town.txt" \
    >"$work/build.out" 2>&1 || { fail "laying out the town"; tail -30 "$work/build.out"; }
file="$work/data/buildings.json"
[ -f "$file" ] || fail "no buildings.json in the data directory"
# The records in placing order, each with its template's name, and the plate.
names="$(grep -o '"prefabName": "[^"]*"' "$file" | tr '\n' ' ')"
expected='"prefabName": "House1" "prefabName": "House2" "prefabName": "Road1" "prefabName": "Tree1" "prefabName": "Plane1" '
[ "$names" = "$expected" ] || fail "records in the file: $names"
grep -q '^    "buildings": \[$' "$file" || fail "the file is not indented as expected"
# The townhouse was turned a quarter by the wheel: y and w of its rotation are 0.7071068.
grep -c '"y": 0.7071068' "$file" | grep -qx 1 || fail "the turned townhouse's rotation"
cp "$file" "$work/saved.json"

"$exe" --headless --scene Game --data-dir "$work/data" --script "$scripts/walk_and_blast.txt" \
    >"$work/walk.out" 2>&1 || { fail "walking in and blowing up"; tail -30 "$work/walk.out"; }
# Walking and blasting placed nothing: the file is as it was saved.
cmp -s "$file" "$work/saved.json" || fail "the layout file changed without a placement"

"$exe" --headless --phone --scene Game --data-dir "$work/data" --script "$scripts/phone.txt" \
    >"$work/phone.out" 2>&1 || { fail "the phone layout"; tail -30 "$work/phone.out"; }

# A layout file that is not a layout: kept aside with one warning, the town starts
# empty, and the first placement writes a fresh file.
mkdir -p "$work/junk"
printf '\x00\x01{"buildings": [' >"$work/junk/buildings.json"
"$exe" --headless --scene Game --data-dir "$work/junk" --script "$scripts/build_town.txt" \
    >"$work/junk.out" 2>&1 || { fail "laying out a town over an unusable file"; tail -30 "$work/junk.out"; }
kept="$(ls "$work/junk" | grep -c '^buildings\.json\..*\.corrupt$')"
[ "$kept" = 1 ] || fail "the unusable file was not kept aside once ($kept)"
[ "$(grep -c 'The layout file buildings.json is unusable' "$work/junk.out")" = 1 ] ||
    fail "not one warning line for the unusable file"
grep -q "kept it as buildings.json.*.corrupt" "$work/junk.out" || fail "the warning names the kept file"
cmp -s "$work/junk/buildings.json" "$work/saved.json" || fail "the fresh file differs from a fresh town"

# Records the game cannot use (numbers past a float's range, a rotation of no length):
# one error line each, the rest of the town loads, and the file as it was is kept
# aside before any save could leave them out.
mkdir -p "$work/refused"
cp "$scripts/../fixtures/refused_records.json" "$work/refused/buildings.json"
"$exe" --headless --scene Game --data-dir "$work/refused" --frames 5 >"$work/refused.out" 2>&1 ||
    { fail "starting over a file with refused records"; tail -30 "$work/refused.out"; }
[ "$(grep -c '\[error\] The layout file buildings.json: the building' "$work/refused.out")" = 2 ] ||
    fail "not one error line for each refused record"
kept="$(ls "$work/refused"/buildings.json.*.corrupt 2>/dev/null)"
[ "$(echo "$kept" | grep -c .)" = 1 ] && cmp -s "$kept" "$scripts/../fixtures/refused_records.json" ||
    fail "the file with refused records was not kept aside as it was"
grep -q "the file as it was is kept as buildings.json.*.corrupt" "$work/refused.out" ||
    fail "the error lines name the kept file"

if [ "$failures" -ne 0 ]; then
    echo "$failures sandbox checks failed"
    exit 1
fi
echo "sandbox checks passed"
