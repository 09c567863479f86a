# Shared by the scripts that play a journey in a real window under Xvfb: sourced with the driver and the journey as
# $1 and $2, it starts a display and the driver on it, and gives `awaitLine` to follow what the driver prints. A
# script exits 77, which the test counts as skipped, where Xvfb cannot start. A script may set `driverOptions` for the
# driver, and `ownFolder` for a folder of its own to remove at the end.
driver=$1
journey=$2
work=$(mktemp -d)
trap 'kill $driverPid $xvfbPid 2>/dev/null; rm -rf "$work" ${ownFolder:+"$ownFolder"}' EXIT
driverPid=
xvfbPid=

skip() { echo "skipped: $1"; exit 77; }
fail() { echo "failed: $1"; cat "$work/err" 2>/dev/null; exit 1; }
command -v xdotool >/dev/null || skip "there is no xdotool"
. "$(dirname "$0")/../../support/StartDisplay.sh"

LSAN_OPTIONS="suppressions=$(dirname "$0")/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    "$driver" --window --size 800x600 ${driverOptions:-} "$journey" >"$work/out" 2>"$work/err" &
driverPid=$!

# Waits until the driver's output holds the line $1 times; prints the last such line.
awaitLine() {
    for _ in $(seq 600); do
        count=$(grep -c -- "$2" "$work/out")
        if [ "$count" -ge "$1" ]; then
            grep -- "$2" "$work/out" | tail -n 1
            return 0
        fi
        kill -0 $driverPid 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The window of the driver.
awaitWindow() {
    window=$(timeout 20 xdotool search --sync --name '^Brinmoor$' | head -n 1)
    [ -n "$window" ] || fail "there is no window"
}

# The numbers of a "path [x,y wxh]" line: x y w h.
rectOf() {
    echo "$1" | sed 's/.*\[\([0-9]*\),\([0-9]*\) \([0-9]*\)x\([0-9]*\)\].*/\1 \2 \3 \4/'
}

# Waits for the driver to end, and fails unless it ended well.
awaitEnd() {
    wait $driverPid
    result=$?
    driverPid=
    [ $result -eq 0 ] || fail "the journey ended with $result"
}
