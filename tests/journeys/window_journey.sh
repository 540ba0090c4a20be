#!/usr/bin/env bash
# The app in a real window under a virtual X server, driven by keys and clicks as a pupil would:
# the back key brings the exit dialog, "取 消" keeps the app, "确 定" quits it; the window is resized
# to 4:3 and to 20:9 on the way; a click is heard. Pictures go to $GEOCOURSE_SHOTS when it is set.
# Skips (exit 77) where Xvfb or xdotool is missing.
set -u
build=${1:?usage: window_journey.sh BUILD_FOLDER}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77
work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "window journey: $*" >&2; cat "$work/app.log" >&2; exit 1; }

# A display number of our own: the first free one from 90.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 3200x1600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" \
  "$build/geocourse" --size 1600x1200 --data-dir "$work/data" >"$work/app.log" 2>&1 &
app=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --pid "$app" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window appeared"
sleep 2

shot() {
  [ -n "${GEOCOURSE_SHOTS:-}" ] && command -v import >/dev/null &&
    import -window "$window" "$GEOCOURSE_SHOTS/window-$1.png"
  return 0
}

# The dialog's buttons, in window pixels: the card is centred; the buttons sit 92 design units
# above its bottom, 185 to either side of its middle; the canvas follows the width on 4:3.
click_dialog() {  # left|right, width, height, design units per pixel
  local side=$1 width=$2 height=$3 scale=$4
  local x y
  x=$(awk -v w="$width" -v s="$scale" -v side="$side" \
    'BEGIN { printf "%d", w / 2 + (side == "left" ? -185 : 185) * s }')
  y=$(awk -v h="$height" -v s="$scale" 'BEGIN { printf "%d", h / 2 + (240 - 92) * s }')
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

shot 4x3-title
xdotool key --window "$window" Escape
sleep 0.7
shot 4x3-exit-dialog
click_dialog left 1600 1200 "$(awk 'BEGIN { print 1600 / 1920 }')"
sleep 0.7
kill -0 "$app" 2>/dev/null || fail "the cancel button quit the app"
grep -q "取消" "$work/app.log" || fail "the cancel button was not pressed"

xdotool windowsize "$window" 2400 1080
sleep 1.5
shot 20x9-title
xdotool key --window "$window" Escape
sleep 0.7
shot 20x9-exit-dialog
# On a screen wider than 16:9 the canvases follow the height.
click_dialog right 2400 1080 "$(awk 'BEGIN { print 1080 / 1080 }')"
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the OK button did not quit the app"
wait "$app"
status=$?
app=
[ "$status" = 0 ] || fail "the app quit with $status"

# The clicks were heard: the captured sound is not silence.
peak=$(od -An -v -t f4 -w4 "$work/audio.raw" 2>/dev/null |
  awk 'BEGIN { m = 0 } { v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m }')
awk -v p="${peak:-0}" 'BEGIN { exit !(p > 0.05) }' || fail "the clicks were silent (peak ${peak:-none})"
echo "window journey: passed (click peak $peak)"
