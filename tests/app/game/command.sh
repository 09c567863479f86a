#!/bin/sh
# Runs brinmoor as a player would with bad input and with damaged or shared folders: each is refused with one clear
# line on stderr and a non-zero exit, before any window opens, and leaves the data folder as it was.
# Usage: command.sh GAME SERVER.
set -eu
game=$1
server=$2
folder=$(mktemp -d)
serverPid=
trap '[ -z "$serverPid" ] || kill $serverPid 2>/dev/null || true; rm -rf "$folder"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
# With no display a refusal is told on stderr alone; ErrorInWindow.sh shows the window that a display gets.
unset DISPLAY WAYLAND_DISPLAY

"$game" --version | grep -Eqx 'brinmoor [0-9]+\.[0-9]+\.[0-9]+' || fail "--version"
"$game" --help | grep -q -- '--server' || fail "--help"

# What a folder holds, names, modes and contents.
snapshot() { (cd "$1" && ls -lA && find . -type f -exec md5sum {} + | sort) | md5sum; }

# A folder with something in it, which no refusal may change.
mkdir -p "$folder/data"
echo '{"kept": true}' > "$folder/data/settings.json"

# refuses WORDS ARGUMENTS: the one line on stderr says WORDS, and the data folder stays as it was.
refuses() {
    words=$1
    shift
    before=$(snapshot "$folder/data")
    if "$game" "$@" > "$folder/out" 2> "$folder/err"; then fail "took '$*'"; fi
    [ "$(wc -l < "$folder/err")" -eq 1 ] || fail "not one line on stderr for '$*': $(cat "$folder/err")"
    grep -qF -- "$words" "$folder/err" || fail "'$*' said: $(cat "$folder/err")"
    [ "$(snapshot "$folder/data")" = "$before" ] || fail "'$*' changed the data folder"
}

refuses "no window size" --data-dir "$folder/data" --size big
refuses "no notification id" --data-dir "$folder/data" --notification 4294967296
refuses "--notification: 99999999999999999999 is out of range" --data-dir "$folder/data" \
    --notification 99999999999999999999
refuses "there is no preset 'level9999'; the presets are new, tutorial-skipped, level5, level6, level8, level12" --data-dir "$folder/data" \
    --preset level9999
refuses "no server address" --data-dir "$folder/data" --server nowhere
# A port on which nobody listens: the one that a server had a moment ago.
refuses "cannot reach the game server at 127.0.0.1:1" --data-dir "$folder/data" --server 127.0.0.1:1
refuses "cannot find the server" --data-dir "$folder/data" --server no-such-host.invalid:4000
# /proc takes no new folders, whoever runs this.
refuses "cannot make the data folder" --data-dir /proc/brinmoor-test
# A folder that is there but takes no files, whoever runs this.
refuses "cannot write to the data folder" --data-dir /sys/kernel

# Another copy holds the folder's lock: here the shell holds it, as a running game would.
exec 9> "$folder/data/.lock"
flock 9
refuses "the game or a server is using the data folder '$folder/data' already" --data-dir "$folder/data"
exec 9>&-

# A server of one's own, whose folder the game may not use as well, and whose cipher strings the game must share.
"$server" --data-dir "$folder/server" --port 0 > "$folder/server.out" 2>&1 &
serverPid=$!
for _ in $(seq 100); do grep -q '^listening on ' "$folder/server.out" && break; sleep 0.1; done
address=$(sed -n 's/^listening on //p' "$folder/server.out")
[ -n "$address" ] || fail "the server did not start: $(cat "$folder/server.out")"
if "$game" --data-dir "$folder/server" > "$folder/out" 2> "$folder/err"; then fail "shared the server's folder"; fi
grep -qF "the game or a server is using the data folder '$folder/server' already" "$folder/err" ||
    fail "sharing the server's folder said: $(cat "$folder/err")"

copy="copy the cipher.json of the server's data folder to '$folder/data/cipher.json'"
refuses "the game server at $address enciphers with the strings of its cipher.json, and the game has none: $copy" \
    --data-dir "$folder/data" --server "$address"
printf '{"r1": "%s", "r2": "%s", "r3": "other", "r4": "%s"}' \
    AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA BBBBBBBBBBBBBBBB CCCCCCCCCCCCCCCCCCCCCCCC > "$folder/data/cipher.json"
refuses "the game server at $address enciphers with other strings than '$folder/data/cipher.json': $copy" \
    --data-dir "$folder/data" --server "$address"
echo '{"r1": "short"}' > "$folder/data/cipher.json"
refuses "$folder/data/cipher.json is damaged" --data-dir "$folder/data" --server "$address"
kill -TERM "$serverPid"
wait "$serverPid" || fail "the server did not stop cleanly"
serverPid=

# Damaged files of the game's own server: each is refused with its name, at every start, and left as it is, so that
# the player's progress is never replaced by a new player.
refuses "$folder/data/cipher.json is damaged" --data-dir "$folder/data"
cp -p "$folder/server/cipher.json" "$folder/data/cipher.json"
: > "$folder/data/server.db"
refuses "$folder/data/server.db is damaged; it was left as it is" --data-dir "$folder/data"
refuses "$folder/data/server.db is damaged; it was left as it is" --data-dir "$folder/data"
size=$(stat -c %s "$folder/server/server.db")
head -c $((size / 2)) "$folder/server/server.db" > "$folder/data/server.db"
refuses "$folder/data/server.db is damaged; it was left as it is" --data-dir "$folder/data"
echo ok
