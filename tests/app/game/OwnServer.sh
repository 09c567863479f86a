#!/bin/sh
# Plays against a server of one's own as the README says, on fresh folders: the server in one folder, the game in
# another that holds a copy of the server's cipher.json and store.json. With no display, the game runs offscreen;
# once its start-up funnel reports the game loaded, which needs the server's player, it is closed as a desktop would.
# Usage: OwnServer.sh GAME SERVER.
set -u
game=$1
server=$2
work=$(mktemp -d)
serverPid=
gamePid=
trap 'kill $gamePid $serverPid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "failed: $1"; cat "$work/game.err" 2>/dev/null; exit 1; }

"$server" --data-dir "$work/server" --port 0 > "$work/server.out" 2>&1 &
serverPid=$!
for _ in $(seq 100); do grep -q '^listening on ' "$work/server.out" && break; sleep 0.1; done
address=$(sed -n 's/^listening on //p' "$work/server.out")
[ -n "$address" ] || fail "the server did not start: $(cat "$work/server.out")"

mkdir -p "$work/player"
cp -p "$work/server/cipher.json" "$work/server/store.json" "$work/player/" || fail "the keys cannot be copied"
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$game" --data-dir "$work/player" --server "$address" \
    > "$work/game.out" 2> "$work/game.err" &
gamePid=$!
loaded='"StepString":"GameLoaded'
for _ in $(seq 2400); do
    grep -qs "$loaded" "$work/player/analytics.jsonl" && break
    kill -0 "$gamePid" 2>/dev/null || fail "the game ended"
    sleep 0.1
done
grep -qs "$loaded" "$work/player/analytics.jsonl" || fail "the game did not load"
! grep -q "InvalidCrypting\|An error stopped the game" "$work/game.err" || fail "the game was stopped"
kill -TERM "$gamePid"
wait "$gamePid"
result=$?
gamePid=
[ "$result" -eq 0 ] || fail "the game ended with $result"
echo "played against $address"
