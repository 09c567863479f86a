#!/bin/sh
# Plays close.journey in a real window under Xvfb over a player who reached level 2 elsewhere, and closes the window
# with its close request right after the claim's tap; the journey then starts the game again and expects the claim.
# Usage: CloseInWindow.sh DRIVER JOURNEY. Exits 77, which the test counts as skipped, where Xvfb cannot start.
set -u
driver=$1
data=$(mktemp -d)
ownFolder=$data
trap 'rm -rf "$data"' EXIT
command -v sqlite3 >/dev/null || { echo "skipped: there is no sqlite3"; exit 77; }
# A player of this folder, whose level the server then raises, as if it had been reached on another device.
printf 'start\nquit\n' | "$driver" --data-dir "$data" - >/dev/null || { echo "failed: the first start"; exit 1; }
sqlite3 "$data/server.db" "UPDATE player_states SET state = json_set(state, '\$.Progress.Level', 2)" ||
    { echo "failed: the level was not raised"; exit 1; }

driverOptions="--data-dir $data"
. "$(dirname "$0")/Window.sh"

awaitLine 1 'Bottom/Settings' >/dev/null || fail "the claim's tree was not printed"
awaitWindow
"$(dirname "$0")/CloseWindow.py" "$window" || fail "the close request was not sent"
awaitEnd
echo "the claim made right before the window closed was kept"
