#!/bin/sh
# ./play --help tells the options at once: with no build folder and with nothing to build or install with, it prints
# them, and neither builds nor installs.
# Usage: help.sh REPOSITORY.
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# A copy of the script without any build, and tools that only note that they were called.
mkdir -p "$folder/repo/scripts" "$folder/bin"
cp "$1/play" "$folder/repo/play"
cp "$1/scripts/common.sh" "$folder/repo/scripts/common.sh"
cp "$1/packages.txt" "$folder/repo/packages.txt"
for tool in cmake dpkg-query apt-get sudo; do
    printf '#!/bin/sh\necho %s >> "%s/called"\nexit 1\n' "$tool" "$folder" > "$folder/bin/$tool"
    chmod +x "$folder/bin/$tool"
done

for option in --help -h "--size 800x600 --help"; do
    # shellcheck disable=SC2086
    PATH="$folder/bin:/usr/bin:/bin" "$folder/repo/play" $option > "$folder/out" 2> "$folder/err" ||
        fail "'$option' exited with $?: $(cat "$folder/err")"
    [ ! -e "$folder/called" ] || fail "'$option' ran $(cat "$folder/called")"
    for word in --build-only --data-dir --size --preset --server; do
        grep -q -- "$word" "$folder/out" || fail "'$option' does not tell $word"
    done
done
echo ok
