#!/bin/sh
# Runs the advert scripts with the test network's adverts shown until their Close button
# is clicked: a resources folder searched first holds the shipped test network settings
# with "AutoClose" set to "Never" (every other resource comes from the shipped folder).
#   adverts_closed_by_hand.sh EXE SHIPPED_RESOURCES SCRIPTS WORK
set -u
exe="$1"
shipped="$2"
scripts="$3"
work="$4"
rm -rf "$work"
mkdir -p "$work/resources/AdNetwork"
sed 's/"AutoClose": *"[A-Za-z]*"/"AutoClose": "Never"/' "$shipped/AdNetwork/TestNetwork.json" \
    >"$work/resources/AdNetwork/TestNetwork.json"
grep -q '"AutoClose": "Never"' "$work/resources/AdNetwork/TestNetwork.json" || {
    echo "FAIL: the test network settings have no AutoClose to set"
    exit 1
}
failed=0
run() {  # run SCENE SCRIPT
    mkdir -p "$work/$2.data"
    if ! "$exe" --headless --scene "$1" --resources "$work/resources" --data-dir "$work/$2.data" \
        --script "$scripts/$2.txt" >"$work/$2.out" 2>&1; then
        echo "FAIL: $2"
        tail -20 "$work/$2.out"
        failed=1
    fi
}
run Level1 advert_shop_reward
run Game advert_sandbox_topup
run Level1 advert_pause_interstitial
exit $failed
