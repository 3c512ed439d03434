#!/usr/bin/env bash
# The real program in a real X window, twice: under the openbox window manager and without any.
# The year prompt is answered; the window must be maximised with its frame on the screen (with a
# window manager: in the maximised state, title bar inside the screen) or fill the screen (without
# one); the caption, the window icon and a pixel of the background are checked, and "終　了" ends
# the program.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run xdotool xprop xwininfo import openbox; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 1; }
done
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
width=1280 height=1024

cat > "$work/session.sh" <<'SESSION'
set -u
program=$1 manager=$2 width=$3 height=$4 shot=$5
. "$6/start_program.sh"
fail() { echo "[$manager] $*"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }
if [ "$manager" = openbox ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  # Waits of up to a minute: a loaded machine (CI with two cores) can be slow to start it.
  for i in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"
fi
start_program "$program" 2012 || exit 1

# Until the window has settled (maximised under openbox, the screen's size without a window
# manager), up to half a minute on a loaded machine.
for i in $(seq 150); do
  if [ "$manager" = openbox ]; then
    xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_HORZ && break
  else
    xwininfo -id "$window" | grep -q "Width: $width" && break
  fi
  sleep 0.2
done
# Where the client area stands on the screen, and the frame around it.
info=$(xwininfo -id "$window")
field() { echo "$info" | sed -n "s/^ *$1: *\(-\?[0-9]*\).*/\1/p"; }
x=$(field 'Absolute upper-left X') y=$(field 'Absolute upper-left Y')
w=$(field 'Width') h=$(field 'Height')
state=$(xprop -id "$window" _NET_WM_STATE)
echo "[$manager] client ${w}x${h} at $x,$y; $state"
if [ "$manager" = openbox ]; then
  case "$state" in *_NET_WM_STATE_MAXIMIZED_VERT*) ;; *) fail "not maximised vertically";; esac
  case "$state" in *_NET_WM_STATE_MAXIMIZED_HORZ*) ;; *) fail "not maximised horizontally";; esac
  # _NET_FRAME_EXTENTS: left, right, top, bottom.
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,//g')
  read -r left right top bottom <<<"$extents"
  echo "[$manager] frame extents $left $right $top $bottom"
  [ "$top" -gt 0 ] || fail "no title bar"
  [ $((y - top)) -ge 0 ] || fail "title bar above the screen"
  [ $((x - left)) -ge 0 ] && [ $((x + w + right)) -le "$width" ] || fail "frame off the screen sideways"
  [ $((y + h + bottom)) -le "$height" ] || fail "frame below the screen"
  [ "$w" -ge $((width - left - right)) ] || fail "not the screen's width"
else
  [ "$x" -eq 0 ] && [ "$y" -eq 0 ] && [ "$w" -eq "$width" ] && [ "$h" -eq "$height" ] || \
    fail "does not fill the screen"
fi
xprop -id "$window" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = ' || fail "no window icon"

import -window root -depth 8 "$shot"
# Far from every drawing: the background of the day-time solar view.
pixel=$(convert "$shot" -format "%[pixel:p{$((x + 790)),$((y + 590))}]" info:)
echo "[$manager] background pixel: $pixel"
case "$pixel" in srgb\(0,255,255\)|cyan|"#00FFFF") ;; *) fail "unexpected background";; esac
# The exit button "終　了" at (176, 520) 49 x 33.
xdotool mousemove --window "$window" 200 536 click 1
for i in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$pid" 2>/dev/null && fail "program did not end"
wait "$pid"
SESSION

for manager in none openbox; do
  xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
    bash "$work/session.sh" "$program" "$manager" "$width" "$height" "$work/shot-$manager.png" "$here"
done
if [ -n "${MIRATO_SHOTS:-}" ]; then cp "$work"/shot-*.png "$MIRATO_SHOTS"/; fi
