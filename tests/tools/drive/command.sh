#!/bin/sh
# Runs brinmoor-drive as a developer would: bad input and a data folder in use are refused with one clear line on
# stderr before anything runs, and `state /` prints the whole state.
set -eu
driver=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

"$driver" --version | grep -Eqx 'brinmoor-drive [0-9]+\.[0-9]+\.[0-9]+' || fail "--version"

# refuses WORDS JOURNEY ARGUMENTS: the journey's text on standard input is refused with one line that says WORDS.
refuses() {
    words=$1
    journey=$2
    shift 2
    if printf '%s\n' "$journey" | "$driver" "$@" - > "$folder/out" 2> "$folder/err"; then fail "took '$*'"; fi
    [ "$(wc -l < "$folder/err")" -eq 1 ] || fail "not one line on stderr for '$*': $(cat "$folder/err")"
    grep -qF -- "$words" "$folder/err" || fail "'$*' said: $(cat "$folder/err")"
}

refuses "--seed: 99999999999999999999 is out of range" start --seed 99999999999999999999
refuses "--seed: '12abc' is no whole number" start --seed 12abc
refuses "--at: 'soon' is no whole number" start --at soon
refuses "journey:1: there is no preset 'level9999'; the presets are new, tutorial-skipped, level5, level6, level8, level12" "start level9999"

# A folder that the game holds: here the shell holds its lock, as a running game would.
mkdir -p "$folder/data"
exec 9> "$folder/data/.lock"
flock 9
refuses "the game or a server is using the data folder '$folder/data' already" start --data-dir "$folder/data"
exec 9>&-
[ ! -e "$folder/data/server.db" ] || fail "played on a folder in use"

printf 'start\nstate /\n' | "$driver" --data-dir "$folder/data" - > "$folder/out" 2> "$folder/err" ||
    fail "state / failed: $(cat "$folder/err")"
grep -q '"Progress"' "$folder/out" || fail "state / printed no whole state: $(head -c 300 "$folder/out")"
echo ok
