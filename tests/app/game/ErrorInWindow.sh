#!/bin/sh
# Starts brinmoor under Xvfb on a folder whose database is damaged, as a player who started it from a desktop menu
# would: the refusal is shown in a window too, and the game ends, with its line on stderr, once that is closed.
# Usage: ErrorInWindow.sh GAME CLOSEWINDOW. Exits 77, which the test counts as skipped, where Xvfb cannot start.
set -u
game=$1
closeWindow=$2
findWindow="$(dirname "$0")/FindWindow.py"
work=$(mktemp -d)
gamePid=
xvfbPid=
trap 'kill $gamePid $xvfbPid 2>/dev/null; rm -rf "$work"' EXIT
skip() { echo "skipped: $1"; exit 77; }
fail() { echo "failed: $1"; cat "$work/err" 2>/dev/null; exit 1; }
command -v python3 >/dev/null || skip "there is no python3"
. "$(dirname "$0")/../../support/StartDisplay.sh"

mkdir -p "$work/data"
: > "$work/data/server.db"
"$game" --data-dir "$work/data" >"$work/out" 2>"$work/err" &
gamePid=$!
window=$(python3 "$findWindow" "Brinmoor cannot start" 60)
[ -n "$window" ] || fail "no window tells the refusal"
grep -qF "$work/data/server.db is damaged; it was left as it is" "$work/err" || fail "stderr did not tell it first"
kill -0 "$gamePid" 2>/dev/null || fail "the game did not wait for the window to be closed"
python3 "$closeWindow" "$window" || fail "the close request was not sent"
wait "$gamePid"
result=$?
gamePid=
[ "$result" -eq 1 ] || fail "the game ended with $result"
[ ! -s "$work/data/server.db" ] || fail "the damaged database was replaced"
echo "the refusal was shown in a window"
