#!/bin/sh
# Shows the gallery in a real window under Xvfb and checks that it answers a real mouse click and a resize.
# Usage: InWindow.sh DRIVER JOURNEY. Exits 77, which the test counts as skipped, where Xvfb cannot start.
set -u
. "$(dirname "$0")/Window.sh"

box=$(awaitLine 1 'Kit/Music \[') || fail "the gallery did not show the music box"
awaitWindow

# The box's middle, from "path [x,y wxh] taps".
set -- $(rectOf "$box")
xdotool mousemove --window "$window" $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
awaitLine 1 'Kit/Music/Check' >/dev/null || fail "the click did not tick the music box"

xdotool windowsize "$window" 1024 768
awaitEnd
echo "the window answered the click and the resize"
