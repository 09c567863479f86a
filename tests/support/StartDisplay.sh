# Shared by the scripts that run a program under Xvfb: sourced with `work` naming a scratch folder and `skip` defined,
# it starts a display on a free number, exports DISPLAY and sets `xvfbPid`, or skips where Xvfb cannot start.
command -v Xvfb >/dev/null || skip "there is no Xvfb"

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfbPid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || skip "Xvfb did not start"
DISPLAY=:$(cat "$work/display")
export DISPLAY
