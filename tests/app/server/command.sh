#!/bin/sh
# Runs brinmoor-server as a user would: its version, its refusals of bad input, and a start and stop.
set -eu
server=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

"$server" --version | grep -Eqx 'brinmoor-server [0-9]+\.[0-9]+\.[0-9]+' || fail "--version"
"$server" --help | grep -q -- '--develop' || fail "--help"
for arguments in "" "--data-dir $folder/x --port 70000" "--data-dir $folder/x --port no" "--data-dir $folder/x --what"; do
    # shellcheck disable=SC2086
    if "$server" $arguments > "$folder/out" 2> "$folder/err"; then fail "took '$arguments'"; fi
    [ "$(wc -l < "$folder/err")" -eq 1 ] || fail "not one line on stderr for '$arguments'"
done

"$server" --data-dir "$folder/data" --port 0 > "$folder/out" 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q '^listening on 127\.0\.0\.1:[0-9]\+$' "$folder/out" && break; sleep 0.1; done
grep -q '^listening on 127\.0\.0\.1:[0-9]\+$' "$folder/out" || fail "no 'listening on' line"
[ "$(stat -c %a "$folder/data/cipher.json")" = 600 ] || fail "cipher.json is not private"
kill -TERM "$pid"
wait "$pid" || fail "did not stop cleanly"

head -c 4096 /dev/urandom > "$folder/data/server.db"
rm -f "$folder/data/server.db-wal" "$folder/data/server.db-shm"
before=$(md5sum < "$folder/data/server.db")
if "$server" --data-dir "$folder/data" > "$folder/out" 2> "$folder/err"; then fail "served a damaged database"; fi
grep -q 'is damaged' "$folder/err" || fail "no clear message for a damaged database"
[ "$(md5sum < "$folder/data/server.db")" = "$before" ] || fail "changed the damaged database"
echo ok
