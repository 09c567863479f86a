#!/bin/sh
# Runs brinmoor as a player would with bad input: each is refused with one clear line on stderr and a non-zero exit,
# before any window opens, and leaves the data folder as it was.
set -eu
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

"$game" --version | grep -Eqx 'brinmoor [0-9]+\.[0-9]+\.[0-9]+' || fail "--version"
"$game" --help | grep -q -- '--server' || fail "--help"

# A folder with something in it, which no refusal may change.
mkdir -p "$folder/data"
echo '{"kept": true}' > "$folder/data/settings.json"
before=$(ls -la "$folder/data" | md5sum)

# refuses ARGUMENTS WORDS: the one line on stderr says WORDS.
refuses() {
    words=$1
    shift
    if "$game" "$@" > "$folder/out" 2> "$folder/err"; then fail "took '$*'"; fi
    [ "$(wc -l < "$folder/err")" -eq 1 ] || fail "not one line on stderr for '$*': $(cat "$folder/err")"
    grep -q "$words" "$folder/err" || fail "'$*' said: $(cat "$folder/err")"
    [ "$(ls -la "$folder/data" | md5sum)" = "$before" ] || fail "'$*' changed the data folder"
}

refuses "no window size" --data-dir "$folder/data" --size big
refuses "no notification id" --data-dir "$folder/data" --notification 4294967296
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
before=$(ls -la "$folder/data" | md5sum)
refuses "another copy of the game is using the data folder" --data-dir "$folder/data"
exec 9>&-
echo ok
