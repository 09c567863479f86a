#!/bin/sh
# Writes the seeds of the fuzz run: a few sound frames of each kind, ciphered by the openssl command with the strings
# that ProtocolFuzz.cpp uses, and, given the fuzzers (build/test/bin/protocol_fuzz and server_fuzz), a frame of every
# message that they know, for the side that reads it, and every request as the server's handlers take it. Run once,
# and again when messages come or go; the output is committed.
# Usage: make-corpus.sh [PROTOCOL_FUZZ [SERVER_FUZZ]]
set -eu
fuzzer=${1:+$(realpath "$1")}
serverFuzzer=${2:+$(realpath "$2")}
cd "$(dirname "$0")"
rm -rf corpus && mkdir corpus
hex() { printf %s "$1" | od -An -tx1 | tr -d ' \n'; }
r1='k3Y8pQ2wZ7nR4tV6bM1cX9dF0gH5jL2s' r2='Iv0123456789abcd' r3='sfx9' r4='T9rE4wQ1yU7iO3pA5sD8fG2h'

# seed NAME MODE ID COMPRESSED: the payload comes on standard input.
seed() {
    python3 -c '
import struct, sys
mode, hit, compressed = (int(value) for value in sys.argv[1:4])
payload = sys.stdin.buffer.read()
sys.stdout.buffer.write(bytes([mode]) + struct.pack("<iiiB", len(payload) + 13, 1, hit, compressed) + payload)
' "$2" "$3" "$4" > "corpus/$1"
}
aes() { { printf %s "$1"; head -c $(( (16 - ${#1} % 16) % 16 )) /dev/zero; } |
    openssl enc -aes-256-cbc -nopad -K "$(hex "$r1")" -iv "$(hex "$r2")" | base64 -w0; printf %s "$r3"; }
des() { printf %s "$1" | openssl enc -des-ede3 -K "$(hex "$r4")" | base64 -w0; printf %s "$r1"; }

answer='{"Hit": 53, "Error": 1, "CommunicationToken": "abc"}'
request='{"Hit": 52, "DeviceId": "d", "AuthToken": null, "CommunicationToken": "t"}'
connect='{"Hit": 4, "ConnectionData": {"DeviceId": "d", "RemoteConfig": {"Records": [{"Key": 11, "Value": "1"}]}}}'

printf %s "$answer" | seed answer 0 53 0
printf %s '{"Hit": 3, "Error": 2}' | seed bare-in-pieces 4 3 0
printf %s "$answer" | gzip -c | seed answer-gzip 0 53 1
des "$answer" | seed answer-ciphered 2 53 0
printf %s "$request" | seed request 1 52 0
printf %s "$connect" | seed connect-in-pieces 13 4 0
aes "$connect" | seed connect-ciphered 3 4 0
aes "$request" | gzip -c | seed request-ciphered-gzip 3 52 1
[ -z "$fuzzer" ] || BRINMOOR_FUZZ_SEEDS=corpus "$fuzzer"
# The server's folder also keeps what longer searches found that reaches further into the handlers (merged in with
# `server_fuzz -merge=1 tests/fuzz/server-corpus FOUND`), so it is written over, not emptied.
if [ -n "$serverFuzzer" ]; then
    mkdir -p server-corpus
    BRINMOOR_FUZZ_SEEDS=server-corpus "$serverFuzzer"
fi
