#!/bin/sh
# Runs the advert scripts with the test network's adverts shown until their Close button
# is clicked or pressed with the pad: a resources folder searched first holds the shipped
# test network settings with "AutoClose" set to "Never" (every other resource comes from
# the shipped folder).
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
run() {  # run SCENE SCRIPT [OPTION...]
    scene="$1"
    name="$2"
    shift 2
    mkdir -p "$work/$name.data"
    if ! "$exe" --headless --scene "$scene" --resources "$work/resources" \
        --data-dir "$work/$name.data" --script "$scripts/$name.txt" "$@" >"$work/$name.out" 2>&1; then
        echo "FAIL: $name"
        tail -20 "$work/$name.out"
        failed=1
    fi
}
run Level1 advert_shop_reward
run Game advert_sandbox_topup
run Level1 advert_pause_interstitial
run Level1 advert_pad_close
# The SDK's own pop-ups, which the editor flag shows in place of the network's adverts.
run Level1 sdk_popups_pad --editor
exit $failed
