#!/bin/sh
# Shows the city in a real window under Xvfb and drives its camera with the real mouse: the ground that a drag grabs
# must end under the pointer, and the wheel must zoom. After each act it widens the window by 20 pixels, for which the
# journey waits; with the height kept, that moves every point of the view 10 pixels to the right.
# Usage: CameraInWindow.sh DRIVER JOURNEY LANDMARK, where LANDMARK ends the path of what is dragged (Landmarks/Fountain).
# Exits 77, which the test counts as skipped, where Xvfb cannot start.
set -u
landmark=$3
. "$(dirname "$0")/Window.sh"

place=$(awaitLine 1 "$landmark \\[") || fail "the city did not show $landmark"
awaitWindow
set -- $(rectOf "$place")
fromX=$(($1 + $3 / 2))
fromY=$(($2 + $4 / 2))
toX=$((fromX + 160))
toY=$((fromY - 100))

# A drag over half a second, in twelve steps, as a hand would.
xdotool mousemove --window "$window" $fromX $fromY mousedown 1
for step in $(seq 12); do
    sleep 0.04
    xdotool mousemove --window "$window" $((fromX + (toX - fromX) * step / 12)) $((fromY + (toY - fromY) * step / 12))
done
sleep 0.6
xdotool mouseup 1
xdotool windowsize "$window" 820 600

place=$(awaitLine 2 "$landmark \\[") || fail "$landmark was not seen after the drag"
set -- $(rectOf "$place")
middleX=$(($1 + $3 / 2))
middleY=$(($2 + $4 / 2))
offX=$((middleX - toX - 10))
offY=$((middleY - toY))
[ ${offX#-} -le 12 ] && [ ${offY#-} -le 12 ] ||
    fail "$landmark that the drag took from $fromX,$fromY to $toX,$toY is at $middleX,$middleY"
before=$3

xdotool mousemove --window "$window" 410 300 click --repeat 8 --delay 50 4
xdotool windowsize "$window" 840 600
place=$(awaitLine 3 "$landmark \\[") || fail "$landmark was not seen after the wheel"
set -- $(rectOf "$place")
[ $3 -gt $((before + before / 10)) ] || fail "the wheel did not zoom in: $landmark is $3 wide, and was $before"

awaitEnd
echo "the ground stayed under the dragging pointer, and the wheel zoomed"
