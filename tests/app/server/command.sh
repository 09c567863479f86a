#!/bin/sh
# Runs brinmoor-server as a user would: its version, its refusals of bad input, of a folder that is in use and of a
# damaged database or keys, and a start and stop.
set -eu
server=$1
folder=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true; rm -rf "$folder"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

"$server" --version | grep -Eqx 'brinmoor-server [0-9]+\.[0-9]+\.[0-9]+' || fail "--version"
"$server" --help | grep -q -- '--develop' || fail "--help"
# The prepared players, one a line, as the monkey's runner reads them: the new player first, and no blank name.
"$server" --presets > "$folder/presets"
[ "$(head -n 1 "$folder/presets")" = new ] || fail "--presets: $(head -n 3 "$folder/presets")"
grep -qx level350 "$folder/presets" || fail "--presets lacks level350"
! grep -q '^$' "$folder/presets" || fail "--presets printed a blank name"

# refuses WORDS ARGUMENTS: one line on stderr that says WORDS, and a non-zero exit.
refuses() {
    words=$1
    shift
    if "$server" "$@" > "$folder/out" 2> "$folder/err"; then fail "took '$*'"; fi
    [ "$(wc -l < "$folder/err")" -eq 1 ] || fail "not one line on stderr for '$*': $(cat "$folder/err")"
    grep -qF -- "$words" "$folder/err" || fail "'$*' said: $(cat "$folder/err")"
}

refuses "--data-dir is required"
refuses "--port takes a number from 0 to 65535, not 70000" --data-dir "$folder/x" --port 70000
refuses "--port: 'no' is no whole number" --data-dir "$folder/x" --port no
refuses "--port: 99999999999999999999 is out of range" --data-dir "$folder/x" --port 99999999999999999999
refuses "--what" --data-dir "$folder/x" --what

"$server" --data-dir "$folder/data" --port 0 > "$folder/out" 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q '^listening on 127\.0\.0\.1:[0-9]\+$' "$folder/out" && break; sleep 0.1; done
grep -q '^listening on 127\.0\.0\.1:[0-9]\+$' "$folder/out" || fail "no 'listening on' line"
[ "$(stat -c %a "$folder/data/cipher.json")" = 600 ] || fail "cipher.json is not private"
[ "$(stat -c %a "$folder/data/store.json")" = 600 ] || fail "store.json is not private"
# A second server on the same database.
mv "$folder/out" "$folder/first.out"
refuses "the game or a server is using the data folder '$folder/data' already" --data-dir "$folder/data" --port 0
kill -TERM "$pid"
wait "$pid" || fail "did not stop cleanly"
pid=

# A folder that the game holds: here the shell holds its lock, as a running game would.
exec 9> "$folder/data/.lock"
flock 9
refuses "the game or a server is using the data folder '$folder/data' already" --data-dir "$folder/data"
exec 9>&-

# Damaged databases, each refused with its name and left as it is: bytes that are no database, an empty file, and
# the first half of a sound one.
cp "$folder/data/server.db" "$folder/sound.db"
size=$(stat -c %s "$folder/sound.db")
for damage in "head -c 4096 /dev/urandom" "true" "head -c $((size / 2)) $folder/sound.db"; do
    $damage > "$folder/data/server.db"
    rm -f "$folder/data/server.db-wal" "$folder/data/server.db-shm"
    before=$(md5sum < "$folder/data/server.db")
    refuses "$folder/data/server.db is damaged; it was left as it is" --data-dir "$folder/data"
    [ "$(md5sum < "$folder/data/server.db")" = "$before" ] || fail "changed the damaged database ($damage)"
done
cp "$folder/sound.db" "$folder/data/server.db"

# The keys that the players' folders share, each damaged: refused with the file's name and left as it is, so that no
# new key parts the server from its players. Wrong in type, cut short, bytes that are no text, and far too large.
for file in cipher.json store.json; do
    cp -p "$folder/data/$file" "$folder/sound.json"
    for damage in "printf []" "true" "head -c 20 $folder/sound.json" "head -c 64 /dev/urandom" \
        "head -c 17000000 /dev/zero"; do
        $damage > "$folder/data/$file"
        before=$(md5sum < "$folder/data/$file")
        refuses "$folder/data/$file" --data-dir "$folder/data"
        grep -qE "is damaged|File too large" "$folder/err" || fail "$file ($damage) said: $(cat "$folder/err")"
        [ "$(md5sum < "$folder/data/$file")" = "$before" ] || fail "changed the damaged $file ($damage)"
    done
    cp -p "$folder/sound.json" "$folder/data/$file"
done
echo ok
