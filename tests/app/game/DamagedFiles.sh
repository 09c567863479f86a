#!/bin/sh
# Every file that the game and its own server keep in the data folder, damaged in each of five ways before a start:
# each either stops the start with one clear error that names the file, leaving the whole folder as it was, or is
# recovered from with a warning that names it, while the player comes back whole (its level and currencies as the
# server keeps them, its payment granted once) and the files beside it stay as they were.
# Usage: DamagedFiles.sh DRIVER.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# A level 12 player whose notifications are saved, with a payment of a pop-up offer that the game has not confirmed
# yet (the game quit before the server's answer), so that the store's payments and the purchase under way are kept
# too, the offer's picture in the cache, and with the services' optional file of its own.
cat > "$work/make.journey" <<'EOF'
start level12
quit
clock 259200
start
see DynamicOfferMenu/Holder
away 5
tap Single/Buy
see "Test purchase"
tap "Pay"
quit
EOF
"$drive" --data-dir "$work/base" "$work/make.journey" > "$work/make.out" 2>&1 || fail "the folder: $(cat "$work/make.out")"
echo '{"remoteConfig": {"MusicOn": "1"}, "country": "CZ"}' > "$work/base/services.json"
rm -f "$work/base/.lock"
for file in preferences.json credentials.json notifications_data.txt store-payments.json Purchase.bin \
    ImageCache/TravellersRoad.png cipher.json store.json server.db; do
    [ -s "$work/base/$file" ] || fail "the folder holds no $file"
done

# The player as the server keeps it, and no error on the screen: the offer's gold, keys and coins once.
cat > "$work/play.journey" <<'EOF'
start
wait 5
expect /Progress/Level 12
expect /Currencies/0 {"Id":1,"Value":90}
expect /Currencies/7 {"Id":8,"Value":1165}
gone "An error stopped the game"
quit
EOF

# Without the record of the purchase under way, which a damaged Purchase.bin loses and a damaged credential store
# (which holds its key) too, the game cannot tell what the payment was for: it asks the server about the receipt
# alone. This one the server granted before the quit, so it is confirmed at the store with nothing granted twice.

# damage FILE HOW
damage() {
    size=$(stat -c %s "$1")
    case $2 in
    empty) : > "$1" ;;
    truncated) head -c $((size / 2)) "$1" > "$1.part" && mv "$1.part" "$1" ;;
    # Seven bytes spread over the file, each turned into one that no text holds.
    flipped) for k in 1 2 3 4 5 6 7; do
                 at=$((size * k / 8))
                 byte=$(od -An -tu1 -j "$at" -N1 "$1" | tr -d ' ')
                 printf "\\$(printf %o $((byte ^ 255)))" |
                     dd of="$1" bs=1 seek="$at" conv=notrunc status=none
             done ;;
    wrong-type) printf '[1, "two", {"three": null}]' > "$1" ;;
    # Beyond what any of these files could hold.
    huge) head -c 17000000 /dev/zero | tr '\0' ' ' > "$1" ;;
    esac
}

snapshot() { (cd "$1" && find . -type f ! -name .lock -exec md5sum {} + | sort) | md5sum; }
# What the game does not write as it plays: kept byte for byte through a recovery from the damage of another file.
kept() { (cd "$1" && md5sum cipher.json store.json); }

# FILE OUTCOME WORDS: OUTCOME is `recovers` (WORDS are the warning, or nothing) or `refuses` (WORDS are the error).
while read -r file outcome words; do
    for how in empty truncated flipped wrong-type huge; do
        rm -rf "$work/data"
        cp -a "$work/base" "$work/data"
        damage "$work/data/$file" "$how"
        before=$(snapshot "$work/data")
        keys=$(kept "$work/data")
        case=$(printf '%s %s' "$file" "$how")
        journey=$work/play.journey
        if [ "$file $how" = "server.db flipped" ]; then
            # Bytes changed inside a page, which the database's own checks may not see: then the player whose state
            # they fall in is refused, naming it, and the state is left as it is, for the others to play on.
            database=$(md5sum < "$work/data/server.db")
            if "$drive" --data-dir "$work/data" "$journey" > "$work/out" 2>&1; then fail "$case: started"; fi
            grep -Eq "^$journey:1: start: (an error was logged: The state of player 1 cannot be read|.*$work/data/$file$words)" "$work/out" ||
                fail "$case said: $(head -3 "$work/out")"
            [ "$(md5sum < "$work/data/server.db")" = "$database" ] || fail "$case: the database changed"
        elif [ "$outcome" = refuses ]; then
            if "$drive" --data-dir "$work/data" "$journey" > "$work/out" 2>&1; then fail "$case: started"; fi
            grep -q "^$journey:1: start: .*$work/data/$file.*$words" "$work/out" ||
                fail "$case said: $(head -3 "$work/out")"
            [ "$(snapshot "$work/data")" = "$before" ] || fail "$case: the folder changed"
        else
            "$drive" --data-dir "$work/data" "$journey" > "$work/out" 2>&1 ||
                fail "$case: $(grep -v '^ ' "$work/out" | head -5)"
            [ -z "$words" ] || grep -q "^warning: $work/data/$file $words" "$work/out" ||
                fail "$case warned: $(grep '^warning' "$work/out" | head -3)"
            [ "$(kept "$work/data")" = "$keys" ] || fail "$case: the keys beside it changed"
            # The server had granted the payment, so it is confirmed at the store, record or not.
            ! grep -qs transactionId "$work/data/store-payments.json" || fail "$case: the payment stays unconfirmed"
        fi
    done
done <<'EOF'
preferences.json recovers is damaged, so its values are back at their defaults
credentials.json recovers is damaged, so its values are back at their defaults
notifications_data.txt recovers is damaged, so the saved notifications are left out
store-payments.json recovers is damaged, so it was set aside as store-payments.json.damaged
Purchase.bin recovers is damaged, so it was removed
ImageCache/TravellersRoad.png recovers is damaged, so it was removed
services.json recovers
analytics.jsonl recovers
cipher.json refuses 
store.json refuses 
server.db refuses is damaged; it was left as it is
EOF
echo ok
